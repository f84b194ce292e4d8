// The pulsing and restarting components: when they start, what they log, and that switching one
// off ends its loop and leaves its object at rest.

#include <gtest/gtest.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonFile.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Framework/Application/PauseManager.h"
#include "Game/Scripts/Interface/CharacterAnimationsController.h"
#include "Game/Scripts/Interface/PulseComponents.h"
#include "Game/Scripts/Interface/PulsePauseManager.h"
#include "Game/Scripts/Interface/SmallPieces.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Engine::GameObject;
using Game::CharacterAnimationsController;
using Game::PulsePauseManager;

class PulseTest : public FrameworkTest {
protected:
    void TearDown() override
    {
        // The pause state is global and would carry over into the next test, so it is lifted here
        // before the base teardown.
        if (Qel::PauseManager::IsPaused()) Qel::PauseManager::SetPause(false);
        FrameworkTest::TearDown();
    }
    static float ScaleX(const GameObject& o) { return o.LocalScale().x; }
    // The largest scale seen over `seconds` of real time.
    static float MaxScaleOver(const GameObject& o, float seconds)
    {
        float most = ScaleX(o);
        // Real time is used because game time stands still in a paused game, and the loop would
        // then never end.
        float end = Engine::Time::RealtimeSinceStartup() + seconds;
        while (Engine::Time::RealtimeSinceStartup() < end) {
            Frames(1);
            most = std::max(most, ScaleX(o));
        }
        return most;
    }
    int TooltipLines() const
    {
        int n = 0;
        // The comparison adds 1 for each matching line, so a message logged twice is counted
        // twice.
        for (auto& l : LinesAt(Engine::LogLevel::Info)) n += l == "Show Tooltip now.";
        return n;
    }
};

TEST_F(PulseTest, PulsePauseWaitsASecondThenBeatsAndTellsTheTooltip)
{
    auto& button = GameObject::Create("Resume");
    auto& pulse = button.AddComponent<PulsePauseManager>();
    // The checks at 0.9 s and 1.05 s enclose the one-second wait.
    RunFor(0.9f);
    EXPECT_FALSE(pulse.Pulse().IsActive());
    EXPECT_FLOAT_EQ(ScaleX(button), 1);
    RunFor(0.15f);
    EXPECT_TRUE(pulse.Pulse().IsActive());
    EXPECT_EQ(TooltipLines(), 1);
    // The first beat swells to 1.2 in 0.2 s, and the cycle of 2.8 s comes round again.
    EXPECT_NEAR(MaxScaleOver(button, 0.8f), 1.2f, 0.02f);
    // The first beat starts at 1.0 s, so the next is due at 3.8 s and peaks at about 4.0 s. The
    // time run so far is 1.05 + 0.8 + 2.1 = 3.95 s, which puts the following window of 0.3 s
    // across that peak.
    RunFor(2.1f);
    EXPECT_NEAR(MaxScaleOver(button, 0.3f), 1.2f, 0.02f);
}

TEST_F(PulseTest, PulsePauseInAPausedGameBeatsAtOnceOnRealTimeWithoutTheTooltip)
{
    Qel::PauseManager::SetPause(true);
    auto& button = GameObject::Create("Resume");
    auto& pulse = button.AddComponent<PulsePauseManager>();
    // A single frame is enough here: in a paused game the one-second wait is skipped, and the
    // tooltip line with it.
    Frames(1);
    EXPECT_TRUE(pulse.Pulse().IsActive());
    EXPECT_EQ(TooltipLines(), 0);
    EXPECT_GT(MaxScaleOver(button, 0.3f), 1.15f);
}

TEST_F(PulseTest, SwitchingAPulseOffEndsItsLoopAndRestsTheObject)
{
    // Each component is switched off in mid-swell and must stay still afterwards.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        // Seconds until the component is visibly swelling. PulsePauseManager needs 1.1 s because
        // it waits one second first and then grows for 0.2 s.
        float swellAfter;
    };
    const Case cases[] = {
        {"PulsePauseManager", [](GameObject& o) { o.AddComponent<PulsePauseManager>(); }, 1.1f},
        {"ScaleAnimation", [](GameObject& o) { o.AddComponent<Game::ScaleAnimation>(); }, 0.2f},
        {"ButtonPulsation", [](GameObject& o) { o.AddComponent<Game::ButtonPulsation>(); }, 1.7f},
        {"PlayButton", [](GameObject& o) { o.AddComponent<Game::PlayButton>(); }, 0.2f},
    };
    for (const auto& c : cases) {
        auto& object = GameObject::Create(c.name);
        c.add(object);
        RunFor(c.swellAfter);
        ASSERT_GT(ScaleX(object), 1.01f) << c.name;
        // Relies on the component just added being the last in the object's list.
        auto* component = object.Components().back().get();
        component->SetEnabled(false);
        // Taken after switching off, since that may itself set the scale back to rest. What counts
        // is that it does not change from then on.
        float still = ScaleX(object);
        RunFor(3);
        EXPECT_FLOAT_EQ(ScaleX(object), still) << c.name;
        EXPECT_FALSE(Engine::Tweens::IsTweening(object)) << c.name;
        // On again, it pulses again.
        component->SetEnabled(true);
        EXPECT_GT(MaxScaleOver(object, 3), still + 0.01f) << c.name;
    }
}

TEST_F(PulseTest, PulsePauseSwitchedOffWhileWaitingNeverStarts)
{
    auto& button = GameObject::Create("Resume");
    auto& pulse = button.AddComponent<PulsePauseManager>();
    RunFor(0.5f);
    // Switched off halfway through the one-second wait. Two more seconds pass the moment the pulse
    // was due, so a wait that was not cancelled would show as an active pulse or a tooltip line.
    pulse.SetEnabled(false);
    RunFor(2);
    EXPECT_FALSE(pulse.Pulse().IsActive());
    EXPECT_EQ(TooltipLines(), 0);
    EXPECT_FLOAT_EQ(ScaleX(button), 1);
}

TEST_F(PulseTest, TheHostFigureRestartsEveryTenToFifteenSecondsUntilSwitchedOff)
{
    auto& host = GameObject::Create("Host").AddComponent<CharacterAnimationsController>();
    RunFor(1.1f);
    host.StartAnimation();
    EXPECT_TRUE(host.RestartPending());
    // The delay is at most 15 s, so after 16 s the first restart has certainly happened and a
    // pending one must be new.
    RunFor(16);
    EXPECT_TRUE(host.RestartPending());  // it scheduled itself again
    host.SetEnabled(false);
    EXPECT_FALSE(host.RestartPending());
    RunFor(16);
    EXPECT_FALSE(host.RestartPending());
}

// A figure with nothing to draw and the idles of the writing figure and of a menu host.
Engine::SkeletonAnimation& Figure(GameObject& object)
{
    // The skeleton has a single bone and animations that carry nothing but a name and a duration,
    // which is enough to follow which one is playing. A parse error is reported together with its
    // text.
    auto data = Engine::SkeletonFile::ParseSkeleton(R"({
      "skeleton": "idler", "bones": [{"name": "root"}],
      "animations": {
        "writes_idle_2": {"duration": 1}, "writes_idle": {"duration": 0.5},
        "idle_a": {"duration": 0.5}, "idle_b": {"duration": 0.5}, "chat": {"duration": 0.5}
      }})",
                                                    "idler.json");
    EXPECT_TRUE(data) << data.error;
    auto& figure = object.AddComponent<Engine::SkeletonAnimation>();
    figure.SetData(data.value);
    return figure;
}

TEST_F(PulseTest, TheWritingFigureAlternatesItsIdlesOnlyWhileSwitchedOn)
{
    auto& object = GameObject::Create("Wendle");
    // The object stays off until the figure has its data and the idle component is attached, so
    // that the component finds both when it is first enabled.
    object.SetActive(false);
    auto& figure = Figure(object);
    auto& idle = object.AddComponent<Game::WendleController>();
    object.SetActive(true);
    std::vector<std::string> seen;
    // Notes a name only when it differs from the last one, so the list holds the changes and not
    // one entry per frame.
    auto note = [&] {
        const auto& name = figure.CurrentName(0);
        if (seen.empty() || seen.back() != name) seen.push_back(name);
    };
    for (int i = 0; i < 165; ++i) {  // 2.75 s: 1 + 0.5 + 1 s, and into the fourth
        Frames(1);
        note();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"writes_idle_2", "writes_idle", "writes_idle_2", "writes_idle"}));

    idle.SetEnabled(false);
    seen.clear();
    RunFor(3);
    note();
    EXPECT_EQ(seen.size(), 1u);
    // Another animation is set by hand first, so the writing idle can only have returned because
    // the component was switched on again.
    figure.SetAnimation(0, "idle_a", true);
    idle.SetEnabled(true);
    EXPECT_EQ(figure.CurrentName(0), "writes_idle_2");
}

TEST_F(PulseTest, TheHostFigureIdlesASecondAfterItIsSwitchedOnAndNotAfterBeingSwitchedOffAgain)
{
    auto& object = GameObject::Create("Host");
    object.SetActive(false);
    auto& figure = Figure(object);
    auto& host = object.AddComponent<CharacterAnimationsController>();
    host._animPerson = &figure;
    host._animIdle0 = "idle_a";
    host._animSound = "chat";
    host._animIdle1 = "idle_b";
    object.SetActive(true);
    RunFor(0.5f);
    // Switched off after 0.5 s, the host must not start its idle at the one-second mark, which the
    // next second of running passes.
    host.SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(figure.CurrentName(0), "");
    host.SetEnabled(true);
    // The wait begins anew when the host is switched on: nothing at 0.9 s, the first idle by 1.1
    // s. The half second from before does not count towards it.
    RunFor(0.9f);
    EXPECT_EQ(figure.CurrentName(0), "");
    RunFor(0.2f);
    EXPECT_EQ(figure.CurrentName(0), "idle_a");
    // Idling alone schedules no restart; in the test above one was pending after StartAnimation().
    EXPECT_FALSE(host.RestartPending());
}

}  // namespace
