// The cart's skin choice and its saving, the patient boarding on the first tap on done only, and
// the patient getting off in the roll-in.

#include <gtest/gtest.h>

#include "Engine/Interface/Button.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Scripts/Activities/Telega/APersTelegaChooseController.h"
#include "Game/Scripts/Activities/Telega/BeforeRavavevovoController.h"
#include "Game/Scripts/Activities/Telega/TelegaChooseController.h"
#include "Game/Scripts/Activities/Telega/TelegaController.h"
#include "Game/Scripts/Activities/Telega/TelegaSkinButtonController.h"
#include "Game/Scripts/State/PlayerPrefsSaver.h"
#include "Tests/Game/Runner/RunnerTestFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

// Checks how a cart gets its skin, how the patient boards it and how the patient gets off again. A
// press on a skin button must reach the active carts, the game state and the saved preferences
// together. The boarding tests share Build, which makes two figures and a controller that picks
// one of them, and then follow the patient's animation track as time runs. Objects whose
// components need fields set are built inactive and switched on last, so that they start with
// everything in place. The roll-in test makes its own figures and does not call Build.
Engine::UI::Button& SkinButton(int skin)
{
    auto& object = GameObject::Create(fmt::format("Skin{}", skin));
    object.SetActive(false);
    auto& button = object.AddComponent<Engine::UI::Button>();
    object.AddComponent<TelegaSkinButtonController>().skinIndex = skin;
    object.SetActive(true);
    return button;
}

TEST_F(RunnerTest, EveryCartWearsTheChosenSkinAndTheChoiceIsSaved)
{
    // Set before the carts exist, because they take their first skin from the state when they
    // start.
    state->indexTelega = 2;
    auto& cart = GameObject::Create("Telega");
    auto& skeleton = Figure(cart);
    cart.AddComponent<TelegaController>();
    auto& other = GameObject::Create("OtherTelega");
    auto& otherSkeleton = Figure(other);
    other.AddComponent<TelegaController>();
    Frames(1);
    EXPECT_EQ(skeleton.GetSkeleton().SkinName(), "Telega_2") << "the saved skin shows from the start";

    auto& four = SkinButton(4);
    four.Press();
    EXPECT_EQ(skeleton.GetSkeleton().SkinName(), "Telega_4");
    EXPECT_EQ(otherSkeleton.GetSkeleton().SkinName(), "Telega_4");
    EXPECT_EQ(state->indexTelega, 4);
    // Reads the stored value as well as the state above, since a skin held just in memory would be
    // lost when the game closes.
    EXPECT_EQ(PlayerPrefsSaver::GetFieldInt(PlayerPrefsSaver::indexTelegaKey), 4);

    // Switched off, a cart no longer follows the buttons.
    other.SetActive(false);
    // The press changes the active cart from 4 to 3, while the inactive one keeps 4.
    SkinButton(3).Press();
    EXPECT_EQ(skeleton.GetSkeleton().SkinName(), "Telega_3");
    EXPECT_EQ(otherSkeleton.GetSkeleton().SkinName(), "Telega_4");
}

// Sets up a cart choice with two possible patients. Build must run before done or controller is
// used, as both are null until then.
class CartChoiceTest : public RunnerTest {
protected:
    void Build()
    {
        auto& holder = GameObject::Create("Characters");
        for (int i = 0; i < 2; ++i) {
            auto& figure = GameObject::Create(fmt::format("Pers{}", i), &holder);
            figure.SetActive(false);
            // The figures start turned round, so the later check for a rotation of zero proves
            // that boarding has turned the patient.
            figure.SetLocalEulerAngles({0, 180, 0});
            auto& skeleton = Figure(figure);
            // The cast gives both branches one type. The two controllers are different classes,
            // and without it the conditional expression would not compile.
            auto& pers =
                i == 0 ? static_cast<APersTelegaChooseController&>(figure.AddComponent<BexoTelegaChooseController>())
                       : figure.AddComponent<UlmishTelegaChooseController>();
            pers.animator = &skeleton;
            pers.charIndex = i;
        }
        auto& controllerObject = GameObject::Create("Controller");
        // Inactive until the holder and the button are assigned, so the controller does not start
        // with empty references.
        controllerObject.SetActive(false);
        done = &GameObject::Create("Done").AddComponent<Engine::UI::Button>();
        controller = &controllerObject.AddComponent<TelegaChooseController>();
        controller->charactersHolder = &holder;
        controller->btnChoiseFinish = done;
        controllerObject.SetActive(true);
        Frames(2);
    }
    Engine::UI::Button* done = nullptr;
    TelegaChooseController* controller = nullptr;
};

TEST_F(CartChoiceTest, OnlyTheFirstTapOnDoneSendsThePatientToItsSeat)
{
    Build();
    auto* patient = controller->character.Get();
    ASSERT_TRUE(patient);
    // With the default game state the controller picks figure 0, whose clips end in "bexo".
    EXPECT_EQ(patient->GetIndex(), 0);
    done->Press();
    EXPECT_EQ(patient->track->Name(), "run_telega_walk_bexo");
    RunFor(1.5f);
    done->Press();  // a second tap would start the walk again from here
    // Now 3.05 s have passed since the first tap but 1.55 s since the second. A walk begun again
    // would still be under way, so the seat position below shows that the second tap was ignored.
    RunFor(1.55f);
    auto at = patient->gameObject().LocalPosition();
    EXPECT_NEAR(at.x, 1.85f, 1e-3f);
    EXPECT_NEAR(at.y, -0.08f, 1e-3f);
    EXPECT_EQ(patient->gameObject().LocalEulerAngles(), (Engine::Vec3{0, 0, 0})) << "seated facing the cart's way";
    EXPECT_EQ(patient->track->Name(), "run_telega_sit_bexo");
    // The sitting clip ends within this time and gives way to the riding one.
    RunFor(0.6f);
    EXPECT_EQ(patient->track->Name(), "run_telega_1_bexo");
    EXPECT_TRUE(controller->Confirmed());
}

TEST_F(CartChoiceTest, TheFirstPatientGetsUpIllAndTheOthersHaveTheirOwnLoop)
{
    Build();
    auto* patient = controller->character.Get();
    ASSERT_TRUE(patient);
    patient->Up();
    EXPECT_EQ(patient->track->Name(), "run_telega_up_bexo");
    RunFor(0.6f);
    EXPECT_EQ(patient->track->Name(), "run_telega_idle_bolen_bexo");
    EXPECT_TRUE(patient->track->loop);

    // The base has no figure of its own and does nothing.
    auto& plain = GameObject::Create("Plain").AddComponent<APersTelegaChooseController>();
    // The base gets a working animator, so the empty track below comes from the class having no
    // clips and not from a missing skeleton.
    plain.animator = &Figure(plain.gameObject());
    plain.MoveToTelega();
    plain.Up();
    EXPECT_FALSE(plain.track);
}

}  // namespace

namespace {

TEST_F(CartChoiceTest, TheCartRollsInTheFriendsStandAndThePatientGetsOff)
{
    auto& holder = GameObject::Create("Characters");
    auto& figure = GameObject::Create("Pers0", &holder);
    // Hidden at first; the roll-in has to find the figure through the holder it is given.
    figure.SetActive(false);
    auto& patient = figure.AddComponent<BexoTelegaChooseController>();
    patient.animator = &Figure(figure);
    auto& group = GameObject::Create("CartGroup");
    group.SetPosition({-16, -4, 0});
    // Makes each figure a child of the cart group, so all of them roll in with it. The group is
    // captured by reference and outlives the lambda's use.
    auto host = [&group](const char* name) { return &Figure(GameObject::Create(name, &group)); };
    auto& object = GameObject::Create("Controller");
    object.SetActive(false);
    auto& roll = object.AddComponent<BeforeRavavevovoController>();
    roll.charactersHolder = &holder;
    roll.cartGroup = &group;
    roll.tibbo = host("Tibbo");
    roll.wendle = host("Wendle");
    roll.blusette = host("Blusette");
    roll.telega = host("Telega");
    object.SetActive(true);
    // The arrival lies between 1.9 s and 2.1 s. Just before it the group is still left of its goal
    // and the friends are not yet standing.
    RunFor(1.9f);
    EXPECT_LT(group.Position().x, BeforeRavavevovoController::arrivalX);
    EXPECT_NE(roll.tibbo->CurrentName(), "idel_hat");
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(group.Position().x, BeforeRavavevovoController::arrivalX);
    EXPECT_EQ(roll.tibbo->CurrentName(), "idel_hat");
    EXPECT_EQ(roll.blusette->CurrentName(), "idel_hat");
    EXPECT_EQ(roll.telega->CurrentName(), "run_telega_0");
    // The same clip that Up() plays: the arrival makes the patient get off with no tap.
    EXPECT_EQ(patient.track->Name(), "run_telega_up_bexo");
}

}  // namespace
