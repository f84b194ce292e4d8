// The rate-me service: its counters and limits, the stars, one answer a showing, and the offer.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Interface/Image.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Time.h"
#include "Framework/Services/RateMe/CloseButton.h"
#include "Framework/Services/RateMe/RataMeBaseOffer.h"
#include "Framework/Services/RateMe/RateButtonScript.h"
#include "Framework/Services/RateMe/RateMeModule.h"
#include "Framework/Services/RateMe/StarScript.h"
#include "Framework/Services/Review/InAppReview.h"
#include "Tests/Framework/Services/PhoneFixture.h"

namespace Qel::RateMePlugin {
namespace {

using State = RateMeModule::DialogState;

// This stands in for a real offer with the least the base class asks for. ScenesListSet hands out
// a pointer to the offer's own set, so that pointer is good only while the offer lives.
class TestOffer final : public RataMeBaseOffer {
public:
    const std::set<std::string>* ScenesListSet() override { return &scenes; }
    std::optional<std::string> OfferScene() override { return std::string("RateMeScene"); }
    std::set<std::string> scenes{"Ravavevovo"};
};

class RateMeTest : public PhoneTest {
protected:
    // The counters go straight into the preferences, in the order closed, negative, positive,
    // without passing through RateMeModule. The call belongs before the code that is to judge
    // them.
    void Saved(int closed, int negative, int positive)
    {
        Engine::Preferences::SetInt(RateMeModule::prefCloseCountKey, closed);
        Engine::Preferences::SetInt(RateMeModule::prefNegativeCountKey, negative);
        Engine::Preferences::SetInt(RateMeModule::prefPositiveCountKey, positive);
    }
    // Raising the static event stands for a tap, so no star object has to exist. The second
    // argument is the position of the tapped star, which matters only when there are stars to
    // light.
    static void Star(bool positive) { StarScript::OnStarClicked.Raise(positive, 0.f); }
    static void Rate() { RateButtonScript::OnRateClicked.Raise(); }
    static void Close() { CloseButton::OnClose.Raise(); }
    // Plug-in calls are counted for the whole test, not for one showing. The phone pointer is
    // dereferenced unchecked, so Phone() must have run first.
    std::size_t Reviews() { return CallsOf(*Engine::Device::Phone(), Services::InAppReview::bridgeClass).size(); }
};

TEST_F(RateMeTest, TheSavedCountersEndTheDialogForGood)
{
    struct Case {
        int closed, negative, positive;
        bool allowed;
    };
    // From the allowed 2, 1, 0, one more close (3, 1, 0) or one more negative (2, 2, 0) ends the
    // dialog. A single positive ends it even with the other two at zero.
    for (Case c :
         {Case{0, 0, 0, true}, Case{2, 1, 0, true}, Case{3, 1, 0, false}, Case{2, 2, 0, false}, Case{0, 0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.closed << " " << c.negative << " " << c.positive);
        // The world is shut down before the new counters are written, so a case is judged by its
        // own numbers and not by what the last one left running.
        Engine::World::Shutdown();
        Saved(c.closed, c.negative, c.positive);
        EXPECT_EQ(RateMeModule::IsValidEvaluation(), c.allowed);
    }
}

TEST_F(RateMeTest, OffThePhoneTheDialogNeverShowsAndTheOfferIsEmpty)
{
    // Phone() is not called here, so no simulated phone exists and even a direct request to show
    // is refused.
    EXPECT_FALSE(RateMeModule::SetDialogueState(State::ShowWithScene));
    EXPECT_FALSE(RateMeModule::IsVisible());
    EXPECT_TRUE(TestOffer().IsEmpty());
}

TEST_F(RateMeTest, APositiveStarRatesBySelfOneSecondLaterUnlessANegativeOneFollows)
{
    Phone();
    ASSERT_TRUE(RateMeModule::SetDialogueState(State::ShowWithScene));
    // A list instead of a counter catches both a repeated end and a wrong value: the final check
    // wants exactly one entry, and it must be true.
    std::vector<bool> closed;
    RateMeModule::OnCloseDialogue() += [&](bool positive) { closed.push_back(positive); };
    Star(true);
    // The first star would rate at 1.0 s. The negative one comes at 0.5 s, and the clock then runs
    // to 2.0 s, well past that moment, so an empty list proves the cancellation. The next star
    // falls due at 3.0 s and is checked at 3.2 s.
    RunFor(0.5f);
    Star(false);
    RunFor(1.5f);
    EXPECT_TRUE(closed.empty()) << "the negative star cancelled the automatic rating";
    Star(true);
    RunFor(1.2f);
    EXPECT_EQ(Reviews(), 1u);
    // The review call is already recorded, but InAppReview calls back only on a later frame, so
    // frames must pass before the end of the dialog is checked.
    Frames(2);
    EXPECT_EQ(closed, (std::vector<bool>{true}));
    EXPECT_EQ(RateMeModule::CountOfPositiveReview(), 1);
    EXPECT_EQ(Engine::Preferences::GetInt(RateMeModule::prefPositiveCountKey, 0), 1);
    EXPECT_FALSE(RateMeModule::IsVisible());
}

TEST_F(RateMeTest, ClosingAfterAPositiveStarCountsAsAPositiveRating)
{
    Phone();
    RateMeModule::SetDialogueState(State::ShowWithScene);
    Star(true);
    // Closing with a positive star pending goes to the positive counter and leaves the close
    // counter at zero. Both are read before any time passes, so the automatic rating cannot be
    // what raised them.
    Close();
    EXPECT_EQ(RateMeModule::CountOfPositiveReview(), 1);
    EXPECT_EQ(RateMeModule::CountOfCloseDialog(), 0);
    // The wait outlasts the one-second delay. Had the automatic rating stayed pending, it would
    // have made a second review call here.
    RunFor(1.5f);
    EXPECT_EQ(Reviews(), 1u) << "the automatic rating was stopped";
}

TEST_F(RateMeTest, ASecondTapOnRateOrCloseCountsNothing)
{
    Phone();
    RateMeModule::SetDialogueState(State::ShowWithScene);
    int ends = 0;
    RateMeModule::OnCloseDialogue() += [&](bool) { ++ends; };
    // After the negative star the first Rate is the answer. The second Rate and the Close reach a
    // showing that is already answered, so they change no counter and raise no further end.
    Star(false);
    Rate();
    Rate();
    Close();
    EXPECT_EQ(RateMeModule::CountOfNegativeReview(), 1);
    EXPECT_EQ(RateMeModule::CountOfCloseDialog(), 0);
    EXPECT_EQ(ends, 1);

    // Showing again opens a fresh answer. With no star tapped, the first Close counts as a plain
    // close and takes ends from 1 to 2, and the second is ignored.
    RateMeModule::SetDialogueState(State::ShowWithScene);
    Close();
    Close();
    EXPECT_EQ(RateMeModule::CountOfCloseDialog(), 1) << "a new showing takes a new answer";
    EXPECT_EQ(ends, 2);
}

TEST_F(RateMeTest, AHiddenDialogWaitsItsIntervalBeforeShowingAgain)
{
    Phone();
    Frames(2);
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, true));
    RateMeModule::ShowDialogue(false, false, true);
    // CanShow takes a moment on the game clock, so 59 and 61 seconds ahead test both sides of the
    // one-minute wait without running any frames.
    EXPECT_FALSE(RateMeModule::CanShow(Engine::Time::TimeSinceStart() + 59));
    EXPECT_TRUE(RateMeModule::CanShow(Engine::Time::TimeSinceStart() + 61));
}

TEST_F(RateMeTest, StarsLightUpToTheTappedOne)
{
    std::vector<StarScript*> stars;
    for (int i = 0; i < 5; ++i) {
        auto& object = Engine::GameObject::Create("Star" + std::to_string(i));
        object.AddComponent<Engine::UI::Image>();
        // The x positions 0 to 4 are what the stars compare with the tapped position. A tap at 3
        // lights stars 0 to 3 at full alpha and leaves star 4 at unlitAlpha.
        object.SetPosition({static_cast<float>(i), 0, 0});
        stars.push_back(&object.AddComponent<StarScript>());
    }
    StarScript::OnStarClicked.Raise(true, 3.f);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(stars[i]->gameObject().GetComponent<Engine::UI::Image>()->color.a,
                        i <= 3 ? 1.f : StarScript::unlitAlpha);
}

TEST_F(RateMeTest, TheOfferRefusesOnceTheLimitsAreReached)
{
    Phone();
    // Three closes reach the limit on their own. The scene asked for is in the offer's list, so
    // its name cannot be the reason for the refusal.
    Saved(3, 0, 0);
    TestOffer offer;
    EXPECT_FALSE(offer.CanBeShown("Ravavevovo"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Rate me dialogue display limits exceeded."));
}

TEST_F(RateMeTest, WithoutTheTablesTheDialogSpeaksFromItsOwnFolderAndFallsBackOnEnglish)
{
    Engine::DeviceSettings settings;
    // The text file below has rows for Russian and English only, so German finds none and gets the
    // English one.
    settings.language = "German";
    Phone(settings);
    WriteContent("RateMeModuleRes/RateMeText.txt", "Russian:Оцените нас\nEnglish:Rate us\n");
    EXPECT_EQ(RateMeModule::GetLocalisedText(RateMeModule::audioFileQelName), "Rate us");

    auto clip = root / "content" / "RateMeModuleRes" / "rateme_English.ogg";
    std::filesystem::copy_file(std::string(ACORN_SOURCE_DIR) + "/Game/Assets/Sounds/NonLanguage/Button - Click.ogg",
                               clip);
    // The expected clip is loaded by its own path, so the comparison shows which file the fallback
    // chose and not merely that some clip came back.
    auto english = Engine::Resources::TryLoad<Engine::AudioClip>("RateMeModuleRes/rateme_English");
    ASSERT_TRUE(english);
    EXPECT_EQ(RateMeModule::GetLocalisedAudio(), english);
    EXPECT_TRUE(
        Logged(Engine::LogLevel::Error, "Sound rateme_German not found in Resources/RateMeModuleRes/ directory."));

    // After the rename only the German clip exists. Clear drops the resources already loaded, so
    // the next lookup has to go to the folder again.
    std::filesystem::rename(clip, clip.parent_path() / "rateme_German.ogg");
    Engine::Resources::Clear();
    auto german = RateMeModule::GetLocalisedAudio();
    ASSERT_TRUE(german);
    EXPECT_EQ(german, Engine::Resources::TryLoad<Engine::AudioClip>("RateMeModuleRes/rateme_German"));
}

}  // namespace
}  // namespace Qel::RateMePlugin
