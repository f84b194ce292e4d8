// The medical card built in code: its rows, marks, toggling, pictures and the stamp slot.

#include <gtest/gtest.h>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/Scene.h"
#include "Game/Scripts/State/Card/Diagnostic.h"
#include "Game/Scripts/State/Card/MainCardController.h"
#include "Game/Scripts/State/Card/MovableStamp.h"
#include "Game/Scripts/State/Card/PrintButton.h"
#include "Game/Scripts/State/Card/StampController.h"
#include "Game/Scripts/State/MainGameController.h"

using namespace Game;
using D = DiagnosticsTypes;
using Engine::GameObject;

namespace {
// A sprite with nothing but a name, which is all these tests compare.
std::shared_ptr<Engine::Sprite> Picture(std::string name)
{
    auto s = std::make_shared<Engine::Sprite>();
    s->name = std::move(name);
    return s;
}
}  // namespace

// Builds a whole card in code, with a game state beside it, so that each test knows the exact
// rows, heights and pictures. The tests then drive the controller directly and let time run.
class CardTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        state = &GameObject::Create("GameState").AddComponent<MainGameController>();
        auto& card = GameObject::Create("Card");
        float y = 0;
        // HEARING stands twice, as rows 2 and 3, so that one mark has two rows to check.
        for (D type :
             {D::WEIGHT, D::HEIGHT, D::HEARING, D::HEARING, D::VISION, D::STETHOSCOPE, D::TEMPERATURE, D::INJECTION}) {
            auto& row = GameObject::Create("Row", &card);
            // Each row lies one unit lower, from -1 to -8, so the height of the stars tells which
            // row they reached.
            row.SetLocalPosition({0, y -= 1, 0});
            auto& mark = GameObject::Create("Mark", &row);
            auto& a = GameObject::Create("Img1", &row).AddComponent<Engine::SpriteRenderer>();
            auto& b = GameObject::Create("Img2", &row).AddComponent<Engine::SpriteRenderer>();
            auto& d = row.AddComponent<Diagnostic>();
            d.type = type;
            d.checkmark = &mark;
            d.img1 = &a;
            d.img2 = &b;
        }
        auto& slotObject = GameObject::Create("Stamp", &card);
        slot = &slotObject.AddComponent<StampController>();
        slot->collider = &slotObject.AddComponent<Engine::BoxCollider2D>();
        slot->stampSpriteRenderer = &slotObject.AddComponent<Engine::SpriteRenderer>();
        // With a single stamp to draw from, the random choice is always stamp_sun.
        slot->allStamps = {Picture("stamp_sun")};
        auto& printRenderer = GameObject::Create("Print", &card).AddComponent<Engine::SpriteRenderer>();
        auto& starsObject = GameObject::Create("Stars");
        // Added once the rows and the slot are already under the card. Its own fields are filled
        // in right after, before any frame runs.
        auto& controller = card.AddComponent<MainCardController>();
        controller.print = {&printRenderer};
        controller.startPrint = Picture("print_start");
        controller.stamp = &slotObject;
        controller.stars = &starsObject.AddComponent<Engine::ParticleSystem>();
        controller.defaultPos = {0, -20, 0};
        this->card = &controller;
    }
    float AlphaOf(std::size_t row) const { return card->Rows()[row]->img1->color.a; }
    // Plain pointers to components that live on the game objects made in SetUp; the fixture does
    // not own them.
    MainGameController* state = nullptr;
    MainCardController* card = nullptr;
    StampController* slot = nullptr;
};

// Rows whose kind is on the current list get full alpha and the others half. On list 2 that dims
// both hearing rows and the stethoscope, which are rows 2, 3 and 5.
TEST_F(CardTest, ResetLightsTheRowsOfTheNextListOnly)
{
    // Left enlarged on purpose, so that the zero found below must come from Reset.
    card->Rows()[0]->checkmark->SetLocalScale({1.5f, 1.5f, 1});
    card->Reset();  // list 1
    card->Reset();  // list 2: weight, height, vision, temperature, injection
    const std::vector<float> expected{1, 1, 0.5f, 0.5f, 1, 0.5f, 1, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(AlphaOf(i), expected[i]) << i;
        EXPECT_FLOAT_EQ(card->Rows()[i]->img2->color.a, expected[i]) << i;
    }
    EXPECT_FLOAT_EQ(card->Rows()[0]->checkmark->LocalScale().x, 0);
    EXPECT_EQ(card->print[0]->sprite->name, "print_start");
    EXPECT_FLOAT_EQ(card->stamp->LocalScale().x, 0);
    EXPECT_EQ(slot->stampSpriteRenderer->sprite->name, "stamp_sun");
    // Each Reset moves on by one list, so two calls end at variant 2.
    EXPECT_EQ(state->IndexVariant(), 2);
}

// Rows 2 and 3 both grow their checkmark to 1.5, while row 0 keeps its untouched scale of 1. The
// stars finish at the height of row 3, the later of the two.
TEST_F(CardTest, AMarkChecksEveryRowOfItsKindAndTheStarsEndOnTheLast)
{
    card->SetMark(D::HEARING);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(card->Rows()[2]->checkmark->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(card->Rows()[3]->checkmark->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(card->Rows()[0]->checkmark->LocalScale().x, 1);
    auto stars = card->stars->gameObject().Position();
    EXPECT_FLOAT_EQ(stars.y, card->Rows()[3]->checkmark->Position().y);
    EXPECT_FLOAT_EQ(stars.z, -1);
}

TEST_F(CardTest, ShowTogglesAndASceneLoadHidesAtOnce)
{
    card->Show();
    // The flag turns at once, while the scale needs about a second to follow.
    EXPECT_TRUE(card->cardShown);
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(card->gameObject().LocalScale().x, MainCardController::shownScale);
    card->Show();
    RunFor(1.05f);
    EXPECT_FALSE(card->cardShown);
    EXPECT_FLOAT_EQ(card->gameObject().LocalScale().x, 0);

    card->Show();
    // The opening is still under way here, so the load interrupts it. The card must be at zero a
    // few frames later, far sooner than the ordinary closing would bring it there.
    RunFor(0.3f);
    WriteContent("Scenes/Next.xml", "<scene/>");
    WriteContent("Scenes/BuildList.txt", "InitScene\nNext\n");
    Engine::SceneManager::LoadScene("Next");
    Frames(3);
    EXPECT_FALSE(card->cardShown);
    EXPECT_FLOAT_EQ(card->gameObject().LocalScale().x, 0);
    // This is the defaultPos from SetUp, so the load also puts the card back in its place.
    EXPECT_FLOAT_EQ(card->gameObject().Position().y, -20);
    ASSERT_EQ(MainCardController::Instance(), card);  // it outlived the load
    card->Show();
    EXPECT_TRUE(card->cardShown);
}

// The second tap comes while the first punch is still running. Starting from the scale of that
// moment would leave the card a little off after every quick tap.
TEST_F(CardTest, APrintTapPunchesFromTheShownScaleEachTime)
{
    card->Show();
    RunFor(1.05f);
    PrintButton::tapOn.Raise(Picture("print_leaf"));
    RunFor(0.1f);
    PrintButton::tapOn.Raise(Picture("print_star"));
    // No frame has run since the tap, so the tap itself must have put the scale back.
    EXPECT_FLOAT_EQ(card->gameObject().LocalScale().x, MainCardController::shownScale);
    EXPECT_EQ(card->print[0]->sprite->name, "print_star");
    RunFor(0.3f);
    EXPECT_NEAR(card->gameObject().LocalScale().x, MainCardController::shownScale, 1e-4f);
}

// The wanted name must be the beginning of the stamp's name, not the other way round: stamp_su is
// only a part of stamp_sun and is refused, while stamp_sun_big starts with it and lands.
TEST_F(CardTest, OnlyAStampWhoseNameBeginsWithTheWantedOneLands)
{
    slot->SetRandStamp();
    int landed = 0;
    StampController::stampInPos.Add(nullptr, [&] { ++landed; });
    struct Case {
        const char* picture;
        bool accepted;
    };
    // The refused stamp goes first, because an accepted one switches the slot's collider off and
    // changes its picture. The count carries over both rounds, so it is 0 and then 1.
    for (auto c : {Case{"stamp_su", false}, Case{"stamp_sun_big", true}}) {
        auto& object = GameObject::Create(c.picture);
        object.SetTag(StampController::stampTag);
        // Set before MovableStamp is added, and so the home it must return to from the slot at 0.
        object.SetPosition({4, 0, 0});
        auto& flying = object.AddComponent<MovableStamp>();
        flying.spriteRenderer = &object.AddComponent<Engine::SpriteRenderer>();
        flying.SetSprite(Picture(c.picture));
        auto& body = object.AddComponent<Engine::BoxCollider2D>();
        object.SetPosition({0, 0, 0});
        // The contact is reported by hand, so the test does not depend on a physics step to notice
        // the overlap.
        slot->OnTriggerEnter2D(body);
        EXPECT_EQ(landed, c.accepted ? 1 : 0) << c.picture;
        EXPECT_EQ(slot->collider->Enabled(), !c.accepted) << c.picture;
        EXPECT_EQ(slot->stampSpriteRenderer->sprite->name, c.accepted ? c.picture : "stamp_sun");
        RunFor(0.25f);
        // Either way it goes home and hides; the wrong one must be tried again.
        EXPECT_FALSE(object.ActiveSelf()) << c.picture;
        EXPECT_FLOAT_EQ(object.Position().x, 4) << c.picture;
    }
}
