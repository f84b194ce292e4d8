// The reception hub with its own scene and art: the welcome of a fresh run, the patient in turn
// from the game state, seating on later visits, and that one choice closes the other two.

#include <gtest/gtest.h>

#include <set>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Input/Gestures.h"
#include "Engine/World/GameObject.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationResources.h"
#include "Game/Scripts/Reception/ClockController.h"
#include "Game/Scripts/Reception/ReceptionCharacter.h"
#include "Game/Scripts/Reception/ReceptionChoice.h"
#include "Game/Scripts/Reception/ReceptionSceneController.h"
#include "Game/Scripts/Reception/SpriteDigits.h"
#include "Game/Scripts/Reception/ThinkCloudController.h"
#include "Game/Scripts/State/MainGameController.h"

using namespace Game;

class ReceptionTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::Graphics::RegisterResources();
        Engine::Resources::SetRoots({root / "content", ACORN_TEST_BAKED_CONTENT, ACORN_TEST_SOURCE_CONTENT});
        // The scene is paced by its voice lines.
        ASSERT_TRUE(Engine::AudioSystem::Install(Engine::AudioMode::Loopback));
        Qel::LocalizationManager::Initialize(std::make_shared<Qel::Localization::LocalizationResources>(),
                                             Languages::Language::English);
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        Engine::AudioSystem::Uninstall();
    }

    ReceptionSceneController& Open()
    {
        Engine::SceneManager::LoadScene("Reception");
        Frames(2);
        auto* controller = Engine::GameObject::FindByName("Controller");
        EXPECT_NE(controller, nullptr);
        scene = controller->GetComponent<ReceptionSceneController>();
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    // Until the receptionist has reached her desk and switched the room on.
    void UntilTheRoomIsReady() { RunFor(16); }

    static void Touch(Engine::GameObject& target)
    {
        Engine::Gesture gesture;
        gesture.picked = &target;
        Engine::Gestures::touchStart.Raise(gesture);
    }
    ReceptionCharacter& Patient(int index) { return *scene->characters[static_cast<std::size_t>(index)]; }
    // Every patient, the exercise character and the telephone.
    std::vector<bool> Colliders() const
    {
        std::vector<bool> on;
        on.reserve(scene->characters.size());
        for (auto& c : scene->characters) on.push_back(c->ColliderOn());
        on.push_back(scene->hollinController->ColliderOn());
        on.push_back(scene->urgentCallController->ColliderOn());
        return on;
    }
    static float HandAngle(const Engine::Ref<Engine::GameObject>& hand) { return hand->LocalEulerAngles().z; }

    ReceptionSceneController* scene = nullptr;
};

TEST_F(ReceptionTest, AFreshRunWelcomesThenPointsAtPatientsZeroOneTwoAndThenAtRandom)
{
    auto& reception = Open();
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Error).empty()) << LinesAt(Engine::LogLevel::Error).front();
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Warning).empty()) << LinesAt(Engine::LogLevel::Warning).front();
    auto* state = MainGameController::Instance();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(reception.characters.size(), 4u);
    EXPECT_TRUE(state->isFirstStart);
    // Nothing can be chosen while the patients come in and the receptionist walks to her desk.
    EXPECT_EQ(Colliders(), std::vector<bool>(6, false));
    EXPECT_TRUE(Patient(0).Arriving());

    // She walks to her desk from beside the telephone, so its cloud comes up only when she is there.
    auto& phoneCloud = *reception.urgentCallController->cloudController;
    for (int i = 0; i < 160 && reception.blusetteAnimator->CurrentName() != "walk_hat"; ++i) RunFor(0.1f);
    ASSERT_EQ(reception.blusetteAnimator->CurrentName(), "walk_hat");
    EXPECT_FALSE(phoneCloud.Shown());
    EXPECT_TRUE(reception.hollinController->cloudController->Shown());

    UntilTheRoomIsReady();
    EXPECT_EQ(Colliders(), std::vector<bool>(6, true));
    EXPECT_TRUE(phoneCloud.Shown());
    EXPECT_EQ(reception.targetPers.Get(), &Patient(0).gameObject());
    EXPECT_EQ(state->indexPers, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Patient(i).Arriving()) << i;
        EXPECT_NEAR((Patient(i).gameObject().Position() - Patient(i).charPos->Position()).Length(), 0, 1e-3f) << i;
        EXPECT_TRUE(Patient(i).cloudController->Shown()) << i;
    }
    // Bexo comes at 9:15: the receptionist's cloud says so and the clock points at 3 and at 9.
    EXPECT_EQ(reception.blusetteCloudController->visitTime->Text(), "9:15");
    EXPECT_EQ(Patient(0).cloudController->visitTime->Text(), "9:15");
    auto& clock = *reception.clockController;
    EXPECT_NEAR(HandAngle(clock.minuteHand), 270, 0.5f);
    EXPECT_NEAR(HandAngle(clock.hourHand), 90, 0.5f);
    EXPECT_TRUE(Patient(0).cloudController->Pulsing());

    // No patient was taken, so every return replays the walk-in, and points at the next patient.
    for (int expected : {1, 2}) {
        Open();
        UntilTheRoomIsReady();
        EXPECT_EQ(scene->targetPers.Get(), &Patient(expected).gameObject());
        EXPECT_EQ(state->indexPers, expected + 1);
    }
    std::set<int> chosen;
    for (int visit = 0; visit < 12; ++visit) {
        Open();
        state->isFirstStart = false;
        Frames(2);
        for (int i = 0; i < 4; ++i)
            if (scene->targetPers.Get() == &Patient(i).gameObject()) chosen.insert(i);
        EXPECT_EQ(state->indexPers, 3);
    }
    EXPECT_GT(chosen.size(), 1u);
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Error).empty()) << LinesAt(Engine::LogLevel::Error).front();
}

TEST_F(ReceptionTest, ALaterVisitSeatsEveryoneAtOnceAndShowsEveryCloud)
{
    auto& state = Engine::GameObject::Create("GameState").AddComponent<MainGameController>();
    state.isFirstStart = false;
    state.indexPers = 2;
    auto& reception = Open();
    ASSERT_EQ(MainGameController::Instance(), &state);
    for (int i = 0; i < 4; ++i) {
        auto& patient = Patient(i);
        EXPECT_FALSE(patient.Arriving()) << i;
        EXPECT_NEAR((patient.gameObject().Position() - patient.charPos->Position()).Length(), 0, 1e-3f) << i;
        EXPECT_EQ(patient.animator->CurrentName(), "sit_idel") << i;
        EXPECT_TRUE(patient.cloudController->Shown()) << i;
    }
    EXPECT_TRUE(reception.hollinController->cloudController->Shown());
    EXPECT_TRUE(reception.urgentCallController->cloudController->Shown());
    // The third visit of a fresh install: patient 2, 10:20, and from now on a random one.
    EXPECT_EQ(reception.targetPers.Get(), &Patient(2).gameObject());
    EXPECT_EQ(state.indexPers, 3);
    EXPECT_EQ(reception.blusetteCloudController->visitTime->Text(), "10:20");

    // The pulse of the patient in turn goes on until its cloud goes down.
    auto& cloud = *Patient(2).cloudController;
    RunFor(9);
    EXPECT_TRUE(cloud.Pulsing());
    cloud.ShowCloud(false);
    EXPECT_FALSE(cloud.Pulsing());
    RunFor(5);
    EXPECT_FALSE(cloud.Pulsing());
}

TEST_F(ReceptionTest, TheFirstChoiceClosesThePatientsTheExerciseCharacterAndTheTelephone)
{
    enum class Way { Patient, Hollin, Phone };
    for (Way first : {Way::Patient, Way::Hollin, Way::Phone}) {
        SCOPED_TRACE(static_cast<int>(first));
        Open();
        auto* state = MainGameController::Instance();
        ASSERT_NE(state, nullptr);
        state->isFirstStart = false;
        UntilTheRoomIsReady();
        ASSERT_EQ(Colliders(), std::vector<bool>(6, true));
        state->targetCharacterIndex = 9;
        int list = state->IndexVariant();

        auto& hollin = scene->hollinController->gameObject();
        auto& phone = scene->urgentCallController->gameObject();
        // A patient who is not the one in turn starts a visit all the same.
        auto& patient = Patient(3).gameObject();
        std::vector<Engine::GameObject*> order;
        if (first == Way::Patient) order = {&patient, &hollin, &phone};
        if (first == Way::Hollin) order = {&hollin, &phone, &patient};
        if (first == Way::Phone) order = {&phone, &hollin, &patient};
        // Two fingers in one frame, then the last one a frame later.
        Touch(*order[0]);
        Touch(*order[1]);
        Frames(1);
        Touch(*order[2]);
        Frames(1);

        EXPECT_TRUE(scene->ChoiceMade());
        EXPECT_EQ(Colliders(), std::vector<bool>(6, false));
        for (auto& c : scene->characters) EXPECT_FALSE(c->cloudController->Shown());
        EXPECT_FALSE(scene->hollinController->cloudController->Shown());
        EXPECT_FALSE(scene->urgentCallController->cloudController->Shown());
        EXPECT_FALSE(scene->blusetteCloudController->Shown());

        EXPECT_EQ(state->targetCharacterIndex, first == Way::Patient ? 3 : 9);
        EXPECT_EQ(scene->partHollin, first == Way::Hollin);
        // A detour steps the examination list back once; a visit keeps it.
        EXPECT_EQ(state->IndexVariant(), first == Way::Patient ? list : list - 1);
    }
}

TEST(ReceptionPieces, VisitTimesReadWithoutLeadingZerosAndTheClockTurnsClockwiseFromTwelve)
{
    EXPECT_EQ(ReceptionSceneController::VisitTimeText(12, 5), "12:5");
    EXPECT_EQ(ReceptionSceneController::VisitTimeText(9, 40), "9:40");

    struct Case {
        Engine::Vec3 target;
        float angle;
    };
    for (auto [target, angle] :
         {Case{{0, 1, 0}, 0}, Case{{1, 0, 0}, -90}, Case{{0, -1, 0}, -180}, Case{{-1, 0, 0}, -270},
          Case{{0.5f, 0.866f, 0}, -30}, Case{{-0.5f, 0.866f, 0}, -330}}) {
        float turned = 1234;
        ASSERT_TRUE(ClockController::HandAngle({2, 3, 0}, Engine::Vec3{2, 3, 0} + target, turned));
        EXPECT_NEAR(turned, angle, 0.05f) << target.x << " " << target.y;
    }
    float untouched = 7;
    EXPECT_FALSE(ClockController::HandAngle({1, 1, 0}, {1, 1, 0}, untouched));
    EXPECT_EQ(untouched, 7);
}
