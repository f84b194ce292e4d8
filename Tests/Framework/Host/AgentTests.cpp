/*
 * Follows single-instance agents through their life: made on demand on the shared service object,
 * refused as duplicates, destroyed and made again. Keeper is a minimal agent that counts how often
 * it was truly awakened. CheckAgent and CheckUIAgent create it, from nothing or from a template,
 * and Instance reports the live one or null. The service object and its canvas are shared by the
 * agents and outlast them.
 */
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Framework/Host/AgentObject.h"
#include "Framework/Host/ServiceContainer.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace Probe {
class Keeper : public Qel::AgentObject<Keeper> {
    ENGINE_COMPONENT(Keeper, Qel::AgentObject<Keeper>)
public:
    static inline int awakened = 0;

protected:
    void AgentAwake() override { ++awakened; }
};
// The template text further down names this component by its tag, Keeper.
ENGINE_REGISTER_COMPONENT(Keeper);
}  // namespace Probe

using Probe::Keeper;
using Qel::ServiceContainer;

class AgentTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // The counter is static and would carry over from one test to the next.
        Keeper::awakened = 0;
    }
};

TEST_F(AgentTest, ASecondInstanceRemovesItselfAndAGoneAgentIsMadeAfresh)
{
    Keeper::CheckAgent();
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->gameObject(), &ServiceContainer::ServiceObject());
    // The service object lives in the persistent scene and not in the active scene Test.
    EXPECT_EQ(ServiceContainer::ServiceObject().GetScene(), &Engine::SceneManager::PersistentScene());

    auto& elsewhere = Engine::GameObject::Create("Elsewhere");
    auto& second = elsewhere.AddComponent<Keeper>();
    // The duplicate is already gone when AddComponent returns, so nothing but Alive is asked of
    // it.
    EXPECT_FALSE(second.Alive());
    EXPECT_TRUE(elsewhere.Alive());  // only the component goes
    EXPECT_EQ(Keeper::Instance(), first);
    // Still 1: the rejected duplicate did not run AgentAwake.
    EXPECT_EQ(Keeper::awakened, 1);

    Engine::Destroy(first);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    Frames(1);
    Keeper::CheckAgent();
    ASSERT_NE(Keeper::Instance(), nullptr);
    EXPECT_EQ(Keeper::awakened, 2);
}

TEST_F(AgentTest, TheServiceObjectCannotBeDestroyedThroughAnAgent)
{
    auto& service = ServiceContainer::ServiceObject();
    // This is the agent's own Destroy, which refuses the service object with an error; the call to
    // Engine::Destroy above has no such check.
    Keeper::Destroy(service);
    Frames(1);
    EXPECT_TRUE(service.Alive());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "It is impossible to destroy a service container!"));

    auto& other = Engine::GameObject::Create("Other");
    Keeper::Destroy(other);
    EXPECT_FALSE(other.Alive());
}

TEST_F(AgentTest, AgentsFromTemplatesAndTheCanvas)
{
    // A missing template yields false and a warning, and no bare agent is made in its place.
    EXPECT_FALSE(Keeper::CheckAgent("Templates/Nowhere"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Probe::Keeper: template not found at path Templates/Nowhere"));
    EXPECT_EQ(Keeper::Instance(), nullptr);

    auto& canvas = ServiceContainer::Canvas();
    EXPECT_EQ(canvas.Name(), ServiceContainer::canvasName);
    EXPECT_EQ(canvas.Parent(), &ServiceContainer::ServiceObject());
    auto* overlay = canvas.GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->sortingOrder, ServiceContainer::canvasSortingOrder);
    EXPECT_TRUE(overlay->IsRootCanvas());
    auto& sceneCanvas = Engine::GameObject::Create("SceneCanvas");
    sceneCanvas.AddComponent<Engine::UI::RectTransform>();
    // A high order for a scene canvas, yet the service canvas must still be drawn last, on top of
    // it.
    sceneCanvas.AddComponent<Engine::UI::Canvas>().sortingOrder = 100;
    EXPECT_EQ(Engine::UI::Canvas::DrawOrder().back(), overlay);
    // Placed before the panel exists, so finding the panel at index 0 shows it was moved to the
    // front.
    Engine::GameObject::Create("Toast", &canvas);

    WriteContent("Templates/KeeperPanel.xml", "<template><object name=\"KeeperPanel\"><Keeper/></object></template>");
    // The bare name is enough to find the file in the Templates folder.
    EXPECT_TRUE(Keeper::CheckUIAgent("KeeperPanel", true));
    ASSERT_NE(Keeper::Instance(), nullptr);
    EXPECT_EQ(&canvas.Child(0), &Keeper::Instance()->gameObject());
    EXPECT_EQ(canvas.Child(1).Name(), "Toast");
    // With an agent in place the template is not read again.
    EXPECT_TRUE(Keeper::CheckUIAgent("Templates/Nowhere"));
    // Still the panel and Toast, so the second call added nothing.
    EXPECT_EQ(canvas.ChildCount(), 2u);
}
