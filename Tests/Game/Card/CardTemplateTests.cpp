// The game's own card template, loaded with its baked art as a scene would hold it.

#include <gtest/gtest.h>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scripts/State/Card/Diagnostic.h"
#include "Game/Scripts/State/Card/MainCardController.h"
#include "Game/Scripts/State/Card/StampController.h"
#include "Game/Scripts/State/MainGameController.h"

using namespace Game;

// Puts the real templates into a small scene and checks that they load without a warning or error,
// that the rows have both pictures and a checkmark, and that a reset gives the stamp slot a
// picture.
TEST_F(FrameworkTest, TheCardTemplateLoadsWithOneRowPerExaminationAndItsArt)
{
    Engine::Graphics::RegisterResources();
    Engine::Resources::SetRoots({root / "content", ACORN_TEST_BAKED_CONTENT, ACORN_TEST_SOURCE_CONTENT});
    WriteContent("Scenes/CardHost.xml", R"(<scene>
  <object template="State/GameState"/>
  <object template="State/MedicalCard"/>
</scene>)");
    Engine::SceneManager::LoadScene("CardHost");
    Frames(2);
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one line.
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Error).empty()) << LinesAt(Engine::LogLevel::Error).front();
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Warning).empty()) << LinesAt(Engine::LogLevel::Warning).front();
    auto* card = MainCardController::Instance();
    ASSERT_NE(card, nullptr);
    // Must stop the test on failure, since the loop below indexes seven rows.
    ASSERT_EQ(card->Rows().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        auto& row = *card->Rows()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(row.img1 && row.img1->sprite && row.img2 && row.img2->sprite && row.checkmark) << i;
    }
    card->Reset();
    auto* slot = card->stamp->GetComponent<StampController>();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->allStamps.size(), 4u);
    ASSERT_TRUE(slot->stampSpriteRenderer->sprite);
    // With a start position of 0, rfind can match only at the beginning, so this tests the prefix.
    // Which of the four stamps was picked does not matter.
    EXPECT_EQ(slot->stampSpriteRenderer->sprite->name.rfind("card_stamp_", 0), 0u);
    // Asked again because Reset ran after the first look at the log.
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Error).empty());
}
