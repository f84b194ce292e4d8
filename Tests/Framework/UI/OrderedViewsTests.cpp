/*
 * Checks how OrderedViewsManager decides which registered views are shown. Views join with an
 * order, those holding the highest order are visible, and adding or removing one makes the manager
 * tell the others of any change. A full-screen advert overrides this and hides them all until it
 * closes. The manager's state is static and shared, and it holds plain pointers, so views normally
 * have to leave before they die; the last tests cover those that vanish or throw instead.
 */
#include <vector>

#include <cstdint>

#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/UI/IOrderedView.h"
#include "Framework/UI/OrderedSceneObject.h"
#include "Framework/UI/OrderedViewsManager.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Qel::OrderedViewsManager;

// Keeps the last state it was told and counts the calls. The count matters because visible starts
// as false, so a view that was never told would look the same as one told to hide.
struct View : Qel::IOrderedView {
    bool visible = false;
    int told = 0;
    void OnVisibilityChanged(bool v) override
    {
        visible = v;
        ++told;
    }
};

using OrderedViewsTest = FrameworkTest;

// Order 0 is a request for the next free place on top, not an order itself. On an empty list it
// gives 1, then 2, and GetNextOrder then answers 3. Removing the top must show the view below
// without a further call.
TEST_F(OrderedViewsTest, OrderZeroStacksAboveAndRemovingTheTopRevealsTheOneBelow)
{
    View first, second;
    OrderedViewsManager::AddView(&first, 0);
    EXPECT_EQ(OrderedViewsManager::OrderOf(&first), 1);
    EXPECT_TRUE(first.visible);
    OrderedViewsManager::AddView(&second, 0);
    EXPECT_EQ(OrderedViewsManager::OrderOf(&second), 2);
    EXPECT_TRUE(second.visible);
    EXPECT_FALSE(first.visible);
    EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 3);
    OrderedViewsManager::RemoveView(&second);
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(OrderedViewsManager::ViewCount(), 1u);
}

TEST_F(OrderedViewsTest, EqualOrdersShareTheTopAndALowerOneIsHiddenAtOnce)
{
    View a, b, low;
    OrderedViewsManager::AddView(&a, 5);
    OrderedViewsManager::AddView(&b, 5);
    EXPECT_TRUE(a.visible && b.visible);
    // A view that joins below the top is told to hide straight away, exactly once, and the log
    // says why.
    OrderedViewsManager::AddView(&low, 2);
    EXPECT_FALSE(low.visible);
    EXPECT_EQ(low.told, 1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Your order: 2 < top order: 5"));
}

// Adding a listed view again changes its order instead of listing it twice. Order 0 leaves a view
// that already shares the top where it is, so a stays at 3. After b drops to 1, order 0 lifts it
// to 3 + 1 = 4, which hides a.
TEST_F(OrderedViewsTest, ReAddingWithOrderZeroMovesOnlyAViewBelowTheTop)
{
    View a, b;
    OrderedViewsManager::AddView(&a, 3);
    OrderedViewsManager::AddView(&b, 3);
    OrderedViewsManager::AddView(&a, 0);
    EXPECT_EQ(OrderedViewsManager::OrderOf(&a), 3);
    OrderedViewsManager::AddView(&b, 1);
    EXPECT_FALSE(b.visible);
    OrderedViewsManager::AddView(&b, 0);
    EXPECT_EQ(OrderedViewsManager::OrderOf(&b), 4);
    EXPECT_TRUE(b.visible);
    EXPECT_FALSE(a.visible);
}

TEST_F(OrderedViewsTest, AFullScreenAdvertHidesEveryViewUntilItCloses)
{
    View a, b;
    OrderedViewsManager::AddView(&a, 1);
    OrderedViewsManager::AddView(&b, 2);
    OrderedViewsManager::SetVisibility(false);
    EXPECT_FALSE(a.visible || b.visible);
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
    // Ending the advert does not show everything again: only the top order returns, so a stays
    // hidden under b.
    OrderedViewsManager::SetVisibility(true);
    EXPECT_TRUE(b.visible);
    EXPECT_FALSE(a.visible);
}

TEST_F(OrderedViewsTest, TheManagerFollowsTheAdvertStateEvenForAViewAddedDuringAnAdvert)
{
    View lowest, dialog;
    // The smallest possible order must still count as the top when it is the only one, so the
    // search for the highest order cannot start from zero.
    OrderedViewsManager::AddView(&lowest, INT32_MIN);
    EXPECT_TRUE(OrderedViewsManager::IsRegistered(&lowest));  // a negative order is still listed
    EXPECT_TRUE(lowest.visible);
    Qel::ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_FALSE(lowest.visible);
    OrderedViewsManager::RemoveView(&lowest);
    EXPECT_FALSE(OrderedViewsManager::IsRegistered(&lowest));

    Engine::RunStatics::ResetAll();  // a new run: the advert comes up before any view
    Qel::ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
    // Nothing was listed when the advert began, so the manager has to know of the advert by the
    // time this view joins, or the view would appear over it.
    OrderedViewsManager::AddView(&dialog, 0);
    EXPECT_FALSE(dialog.visible);
    Qel::ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_TRUE(dialog.visible);
}

// The component joins the list by itself. The manager hides it by deactivating its object, which
// must not be taken for the game closing it: the first keeps it listed so that it can return, the
// second removes it.
TEST_F(OrderedViewsTest, SceneObjectHiddenByTheManagerStaysRegisteredAndAGoneOneIsDropped)
{
    auto& dialog = Engine::GameObject::Create("Dialog");
    auto& ordered = dialog.AddComponent<Qel::OrderedSceneObject>();
    int hidden = 0;
    ordered.OnHide.AddListener([&] { ++hidden; });
    View above;
    OrderedViewsManager::AddView(&above, 0);
    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(OrderedViewsManager::ViewCount(), 2u);
    OrderedViewsManager::RemoveView(&above);
    EXPECT_TRUE(dialog.ActiveSelf());

    dialog.SetActive(false);  // the game closes it: it leaves
    EXPECT_EQ(OrderedViewsManager::ViewCount(), 0u);

    // A view that vanishes without leaving is dropped with a warning when met.
    struct Leaky : Engine::Component, Qel::IOrderedView {
        void OnVisibilityChanged(bool) override {}
    };
    auto& other = Engine::GameObject::Create("Leaky");
    auto& leaky = other.AddComponent<Leaky>();
    OrderedViewsManager::AddView(&leaky, 0);
    // This component never leaves the list when destroyed, so the manager meets it only at the
    // next refresh, caused by the view added below.
    Engine::Destroy(other);
    View next;
    OrderedViewsManager::AddView(&next, 0);
    EXPECT_TRUE(next.visible);
    EXPECT_EQ(OrderedViewsManager::ViewCount(), 1u);
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "was removed from memory before"));
}

TEST_F(OrderedViewsTest, AViewThatThrowsIsRemovedAndTheOthersStillRefresh)
{
    struct Broken : Qel::IOrderedView {
        void OnVisibilityChanged(bool) override { throw std::runtime_error("no"); }
    } broken;
    View below;
    OrderedViewsManager::AddView(&below, 1);
    OrderedViewsManager::AddView(&broken, 2);
    // The broken view threw when it was told to show, so it was dropped, and -1 is the answer for
    // an unlisted view. The one below then becomes the top.
    EXPECT_EQ(OrderedViewsManager::OrderOf(&broken), -1);
    EXPECT_TRUE(below.visible);
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "Ordered View"));
}

}  // namespace
