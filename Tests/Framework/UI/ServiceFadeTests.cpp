/*
 * Exercises the full-screen fade, both as a plain change of alpha and as a curtain that fills or
 * empties. A fade tells the registered receivers that the screen is getting dark or has become
 * visible, and calls its own callback when it ends. Most tests first write a small cover template,
 * since without one there is nothing to animate and the events come at once. Receivers sit in one
 * static list, where equality, order and failures decide who hears what. Frame lengths are chosen
 * by hand, so that timing and the limit on growth per frame can be measured.
 */
#include <vector>

#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/Time.h"
#include "Framework/UI/ServiceFade.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

// Writes down what it hears in order. The dark event is recorded before the optional throw, so a
// test can still prove that a failing receiver was told.
struct Recorder : Qel::IFadeCallbackReceiver {
    std::vector<std::string> heard;
    bool throwOnDark = false;
    void OnScreenBeganToGetDark() override
    {
        heard.emplace_back("dark");
        if (throwOnDark) throw std::runtime_error("listener broke");
    }
    void OnScreenBecameFullyVisible() override { heard.emplace_back("visible"); }
};

class ServiceFadeTest : public FrameworkTest {
protected:
    // Must run before the first fade of a test. The odd background colour makes it possible to
    // tell the template's colour from one passed in, and the percent object starts inactive so
    // that its activation can be seen.
    void WriteCover()
    {
        WriteContent("Templates/FadeScreen.xml", R"(<template><object name="FadeScreen">
  <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
  <CanvasGroup alpha="0"/><Image color="0.2 0.1 0.3 1"/><ServiceFade/>
  <object name="Curtain"><RectTransform/><Image type="Filled" fillAmount="0"/></object>
  <object name="Percent" active="false"><RectTransform/></object>
</object></template>)");
    }
    // Dereferences the instance directly, so the tests call it only after a fade has brought the
    // cover up.
    Qel::ServiceFade& Cover() { return *Qel::ServiceFade::Instance(); }
    Recorder receiver;
};

// With no template the handle is empty, but callers waiting for the callback or the events must
// not be left hanging, so all three calls finish at once. The target picks the event: 1 gives
// dark, while 0.05 is near enough to clear to give visible.
TEST_F(ServiceFadeTest, WithoutTheTemplateEventsAndCallbacksComeAtOnce)
{
    Qel::ServiceFade::AddReceiver(&receiver);
    int calls = 0;
    EXPECT_FALSE(Qel::ServiceFade::FadeScreen(1, 0.5f, [&] { ++calls; }));
    Qel::ServiceFade::FadeScreen(0.05f, 0.5f, [&] { ++calls; });
    Qel::ServiceFade::FadeScreenFillAmount(
        1, 0.5f, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"dark", "visible", "dark"}));
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "FadeScreen"));
}

TEST_F(ServiceFadeTest, PlainFadeUsesTheTemplateColourUnlessGivenOneAndRunsOnRealTime)
{
    WriteCover();
    // Game time stands still here, so the fade can finish only if it runs on real time.
    Engine::Time::SetTimeScale(0);
    bool done = false;
    auto handle = Qel::ServiceFade::FadeScreen(1, 0.5f, [&] { done = true; });
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(Cover().IsCovering());
    EXPECT_EQ(Cover().Curtain()->gameObject().ActiveSelf(), false);
    auto* background = Cover().gameObject().GetComponent<Engine::UI::Image>();
    EXPECT_FLOAT_EQ(background->color.r, 0.2f);
    RunFor(0.6f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Cover().FadeGroup()->alpha, 1);

    // A duration of 0 applies the target within the call, which is why the colour can be checked
    // without running a frame.
    Qel::ServiceFade::FadeScreen(1, 0, nullptr, Engine::Color{0.9f, 0.8f, 0.7f, 1});
    EXPECT_FLOAT_EQ(background->color.r, 0.9f);
    Qel::ServiceFade::FadeScreen(0, 0, nullptr);
    EXPECT_FALSE(Cover().IsCovering());
}

// Reaching half alpha from a hidden state does not count as covering, although the alpha itself is
// set.
TEST_F(ServiceFadeTest, AHalfFadeFromHiddenStaysHidden)
{
    WriteCover();
    Qel::ServiceFade::FadeScreen(0.5f, 0, nullptr);
    EXPECT_FALSE(Cover().IsCovering());
    EXPECT_FLOAT_EQ(Cover().FadeGroup()->alpha, 0.5f);
}

TEST_F(ServiceFadeTest, ANewFadeFinishesTheRunningOneFirst)
{
    WriteCover();
    std::vector<std::string> order;
    Qel::ServiceFade::FadeScreen(1, 1, [&] { order.emplace_back("first"); });
    Frames(3);
    // The running fade is ended and its callback called before the new one begins, so whoever
    // waited for it is not forgotten, and one warning is logged.
    Qel::ServiceFade::FadeScreen(0, 0, [&] { order.emplace_back("second"); });
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(LinesAt(Engine::LogLevel::Warning).size(), 1u);
    // 80 frames outlast the first fade's full second, so a leftover of it would show up as a third
    // entry.
    Frames(80);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(ServiceFadeTest, CurtainGrowsAtMostAFiftiethAFrameThenHolds)
{
    WriteCover();
    Qel::ServiceFade::AddReceiver(&receiver);
    bool done = false;
    Qel::ServiceFade::FadeScreenFillAmount(
        1, 0.5f, [&] { done = true; }, true);
    EXPECT_EQ(receiver.heard, std::vector<std::string>{"dark"});
    auto* curtain = Cover().Curtain();
    int frames = 0;
    // At 0.1 s a frame, a half-second fade would grow by 0.2 each time, but the limit is 0.02, so
    // filling takes about 50 frames; 49 allows for float rounding. The cap of 200 ends the loop if
    // the curtain never fills.
    while (curtain->fillAmount < 1 && frames < 200) {
        float before = curtain->fillAmount;
        Frames(1, 0.1f);
        EXPECT_LE(curtain->fillAmount - before, 0.02f + 1e-5f);
        ++frames;
    }
    EXPECT_GE(frames, 49);
    EXPECT_FALSE(done);
    // A full curtain is held before the callback: not yet after 0.2 s, but done after 0.3 s in
    // all.
    RunFor(0.2f);
    EXPECT_FALSE(done);
    EXPECT_TRUE(Cover().gameObject().Find("Percent")->ActiveSelf());
    RunFor(0.1f);
    EXPECT_TRUE(done);
}

TEST_F(ServiceFadeTest, CurtainToClearUncoversWithoutHoldEvenWithNoDuration)
{
    WriteCover();
    Qel::ServiceFade::AddReceiver(&receiver);
    Qel::ServiceFade::FadeScreenFillAmount(1, 0, nullptr, false);
    EXPECT_TRUE(Cover().IsCovering());
    Qel::ServiceFade::FadeScreenFillAmount(0, 0, nullptr, false);
    EXPECT_FALSE(Cover().IsCovering());

    Qel::ServiceFade::FadeScreenFillAmount(1, 0, nullptr, false);
    // Filled by hand so that the way down starts from a full curtain. At 0.02 a frame it needs 50
    // frames: still running after 45, finished by 55.
    Cover().Curtain()->fillAmount = 1;
    bool done = false;
    Qel::ServiceFade::FadeScreenFillAmount(
        0, 0.2f, [&] { done = true; }, false);
    Frames(45, 0.1f);
    EXPECT_FALSE(done);
    Frames(10, 0.1f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Cover().IsCovering());
    EXPECT_EQ(receiver.heard.back(), "visible");
}

// Adding the same receiver twice lists it once, as its single entries show. Its exception is
// logged, the next receiver is still told, and the failing one stays listed and hears the later
// event. Searching by type returns the first match; removing by type takes out both recorders.
TEST_F(ServiceFadeTest, ReceiversAreListedOnceAndSurviveTheirOwnFailure)
{
    Recorder other;
    receiver.throwOnDark = true;
    Qel::ServiceFade::AddReceiver(&receiver);
    Qel::ServiceFade::AddReceiver(&receiver);
    Qel::ServiceFade::AddReceiver(&other);
    Qel::ServiceFade::FadeScreen(1, 0, nullptr);
    Qel::ServiceFade::FadeScreen(0, 0, nullptr);
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"dark", "visible"}));
    EXPECT_EQ(other.heard, (std::vector<std::string>{"dark", "visible"}));
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "ServiceFade"));
    EXPECT_EQ(Qel::ServiceFade::FindReceiver<Recorder>(), &receiver);
    Qel::ServiceFade::RemoveReceiver<Recorder>();
    EXPECT_EQ(Qel::ServiceFade::FindReceiver<Recorder>(), nullptr);
}

// Equal by class, as the banner lifecycles are; it may also take another receiver off the list.
struct OnePerClass : Recorder {
    Qel::IFadeCallbackReceiver* removeOnDark = nullptr;
    // Any two objects of this class count as equal, which lets one instance stand for another in
    // the list.
    bool Equals(const Qel::IFadeCallbackReceiver& other) const override
    {
        return dynamic_cast<const OnePerClass*>(&other) != nullptr;
    }
    void OnScreenBeganToGetDark() override
    {
        Recorder::OnScreenBeganToGetDark();
        if (removeOnDark) Qel::ServiceFade::RemoveReceiver(removeOnDark);
    }
};

TEST_F(ServiceFadeTest, EqualReceiversCountAsOneAndMayRemoveEachOtherWhileTold)
{
    OnePerClass first, second;
    Qel::ServiceFade::AddReceiver(&first);
    Qel::ServiceFade::AddReceiver(&second);  // equal to the first: ignored
    EXPECT_TRUE(Qel::ServiceFade::HasReceiver(&first));
    // Adding and removing go by Equals, but HasReceiver looks for this very object, so the ignored
    // twin is reported as absent.
    EXPECT_FALSE(Qel::ServiceFade::HasReceiver(&second));
    Qel::ServiceFade::RemoveReceiver(&second);  // takes the equal one away
    EXPECT_FALSE(Qel::ServiceFade::HasReceiver(&first));

    // The first told removes the next one, which then hears nothing.
    Recorder plain;
    Qel::ServiceFade::AddReceiver(&first);
    Qel::ServiceFade::AddReceiver(&plain);
    Qel::ServiceFade::AddReceiver(&receiver);
    // The list changes while it is being told. The removed receiver must be skipped, and the one
    // after it must still be reached.
    first.removeOnDark = &plain;
    Qel::ServiceFade::FadeScreen(1, 0, nullptr);
    EXPECT_TRUE(plain.heard.empty());
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"dark"}));
    EXPECT_FALSE(Qel::ServiceFade::HasReceiver(&plain));
}

}  // namespace
