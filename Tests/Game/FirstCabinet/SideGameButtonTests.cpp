// The first cabinet's side games: a thing in the room shows only when its game is built, grows in
// before it can be touched, and goes again when the patient is calm.

#include <gtest/gtest.h>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Game/Scripts/CustomSettings/GoToSceneButton.h"
#include "Game/Scripts/Examinations/FirstCabinet/SideGameButton.h"

using namespace Game;

class SideGameButtonTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // The build list is read once a run: start the scenes again over this one.
        WriteContent("Scenes/BuildList.txt", "FirstCabinet\nPuzzle\n");
        Engine::SceneManager::Reset();
        Engine::SceneManager::CreateScene("Test");
    }
    SideGameButton& Thing(const char* name, Scenes target)
    {
        auto& o = Engine::GameObject::Create(name);
        o.SetLocalScale({0.6f, 0.6f, 1});
        o.AddComponent<Engine::BoxCollider2D>().SetEnabled(false);
        o.AddComponent<GoToSceneButton>().target = target;
        auto& button = o.AddComponent<SideGameButton>();
        o.SetActive(false);
        return button;
    }
};

TEST_F(SideGameButtonTest, ShowsOnlyAGameWhoseSceneIsBuiltAndIsTouchedOnlyOnceGrown)
{
    auto& puzzle = Thing("PuzzleButton", Scenes::Puzzle);
    auto& tea = Thing("TeaTimeButton", Scenes::TeaTime);
    EXPECT_EQ(puzzle.SceneName(), "Puzzle");
    EXPECT_TRUE(puzzle.IsAvailable());
    EXPECT_FALSE(tea.IsAvailable());

    puzzle.Show();
    tea.Show();
    EXPECT_FALSE(tea.gameObject().ActiveSelf()) << "a game not built stays away";
    ASSERT_TRUE(puzzle.gameObject().ActiveSelf());
    auto* collider = puzzle.gameObject().GetComponent<Engine::BoxCollider2D>();
    Frames(6);
    EXPECT_FALSE(collider->Enabled()) << "not touched while it grows";
    RunFor(SideGameButton::growSeconds + 0.1f);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_FLOAT_EQ(puzzle.gameObject().LocalScale().x, 0.6f);

    puzzle.Hide();
    EXPECT_FALSE(collider->Enabled()) << "the touch goes at once";
    RunFor(SideGameButton::growSeconds + 0.1f);
    EXPECT_FALSE(puzzle.gameObject().ActiveSelf());
    // Shown again on the next visit, it grows to the same size.
    puzzle.Show();
    RunFor(SideGameButton::growSeconds + 0.1f);
    EXPECT_FLOAT_EQ(puzzle.gameObject().LocalScale().x, 0.6f);
}
