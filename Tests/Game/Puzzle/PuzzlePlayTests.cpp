// The jigsaw in play: the cut pieces laid out on the board, the batches offered in the holders, a
// piece that snaps in near its place and one that goes home when dropped elsewhere, the shake of an
// idle moment, and the ending, which marks the first cabinet's patient as calmed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/PointerEvents.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleController.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleGameCore.h"
#include "Game/Scripts/Activities/Puzzle/PuzzlePart.h"
#include "Game/Scripts/DragDrop/DragNDrop2D.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"

using namespace Game;

namespace {
// Builds a small puzzle scene by hand and plays it with pointer events passed straight to the
// pieces. SetUp wires a board, a template piece, three holders and a hiding place, then runs two
// frames, after which the tests expect nine cut pieces and a first batch of three. The tests carry
// pieces with Press, DropAt and Place, in that order of touch, and let frames or seconds pass for
// the movements. Results are read back from the controller that cut the pieces, from the core that
// offers and counts them, and from the pieces themselves.
constexpr Engine::Vec3 boardAt{-1.5f, -0.2f, 0};
constexpr Engine::Vec3 hiddenAt{16, 0, 0};
}  // namespace

class PuzzlePlayTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // The ending writes its result here and the last test reads it through Instance(), so the
        // object has to exist before the game is played.
        Engine::GameObject::Create("FirstCabinetProgress").AddComponent<FirstCabinetProgress>();
        auto& puzzleObject = Engine::GameObject::Create("Puzzle");
        puzzleObject.SetPosition(boardAt);
        puzzle = &puzzleObject.AddComponent<PuzzleController>();
        auto& board = Engine::GameObject::Create("Board", &puzzleObject);
        // The picture is 1650 x 1350 px inside its border, or 16.5 x 13.5 units at 100 px a unit.
        // At a scale of 0.4 this gives the 6.6 x 5.4 board that the tests count with.
        board.SetLocalScale({0.4f, 0.4f, 1});
        puzzle->m_mainPictureSP = board.AddComponent<Engine::SpriteRenderer>();
        auto& piece = Engine::GameObject::Create("Piece", &puzzleObject);
        // The template stays inactive, as it is a pattern for the pieces and not one of them. Its
        // scale equals the board's, and a placed piece is expected to end at that same 0.4.
        piece.SetActive(false);
        piece.SetLocalScale({0.4f, 0.4f, 1});
        auto& renderer = piece.AddComponent<Engine::SpriteRenderer>();
        piece.AddComponent<DragNDrop2D>().SetInteractable(false);
        auto& part = piece.AddComponent<PuzzlePart>();
        part.m_spriteRenderer = renderer;
        puzzle->m_puzzlePartTemplate = part;

        auto& coreObject = Engine::GameObject::Create("Controller");
        core = &coreObject.AddComponent<PuzzleGameCore>();
        core->m_currentPuzzle = *puzzle;
        // The number of holders sets the size of a batch: three here, so nine pieces come in three
        // batches.
        for (float y : {3.5f, 2.3f, 1.1f}) {
            auto& holder = Engine::GameObject::Create("Holder");
            holder.SetPosition({4.45f, y, 0});
            core->m_puzzlePartsHolders.emplace_back(&holder);
        }
        auto& hidden = Engine::GameObject::Create("Hidden");
        hidden.SetPosition(hiddenAt);
        core->m_puzzleHidePosition = hidden;
        // A picture with the bake's clear border of 2 px round it.
        Engine::Image page(1654, 1354);
        for (int y = 2; y < 1352; ++y)
            for (int x = 2; x < 1652; ++x) page.SetPixel(x, y, {0.8f, 0.4f, 0.2f, 1});
        core->m_puzzleTextures = {Engine::Sprite::Create(Engine::Texture::FromImage(std::move(page), "picture"))};
        // The tests read the pieces and the first batch as soon as SetUp returns, so both must be
        // ready within these frames.
        Frames(2);
    }

    // The order is row by row, so the piece of row i and column j stands at i * 3 + j.
    std::vector<PuzzlePart*> Pieces() const
    {
        std::vector<PuzzlePart*> out;
        for (auto& p : puzzle->Parts()) out.push_back(p.Get());
        return out;
    }
    // A snapshot of the current batch. It does not follow the core, so a test that plays on must
    // ask again for the next batch.
    std::vector<PuzzlePart*> Offered() const
    {
        std::vector<PuzzlePart*> out;
        for (auto& p : core->PartsOnScene()) out.push_back(p.Get());
        return out;
    }
    // Counts over all nine pieces and not just the batch, so a hidden piece that shook would be
    // noticed too.
    int Shaking() const
    {
        auto pieces = Pieces();
        return static_cast<int>(
            std::count_if(pieces.begin(), pieces.end(), [](PuzzlePart* p) { return p->IsShaking(); }));
    }
    // A finger goes down on the piece, carries it to `to` and lets go there.
    void Press(PuzzlePart& piece)
    {
        Engine::PointerEventData e;
        // The piece and its drag component each have their own handler for the touch, and with no
        // input system in between both must be called here.
        piece.OnPointerDown(e);
        piece.DragAndDrop()->OnPointerDown(e);
        Frames(1);
    }
    // Moves the object directly in place of a finger's path, then releases through the drag
    // component alone. The piece has to learn of the drop from there. Press comes first in a
    // normal carry.
    void DropAt(PuzzlePart& piece, Engine::Vec3 to)
    {
        Engine::PointerEventData e;
        piece.gameObject().SetPosition(to);
        piece.DragAndDrop()->OnPointerUp(e);
    }
    void Place(PuzzlePart& piece)
    {
        Press(piece);
        // About 0.64 units off the exact place, which is near enough to snap. The miss tested
        // below is 1.6 units off.
        DropAt(piece, piece.NeedPosition() + Engine::Vec3{0.5f, -0.4f, 0});
        // Gives the snap time to finish, so callers can check the final position and scale at
        // once.
        Frames(40);
    }

    PuzzleController* puzzle = nullptr;
    PuzzleGameCore* core = nullptr;
};

TEST_F(PuzzlePlayTest, CutsNinePiecesOntoTheBoardAndOffersThreeAtATime)
{
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 9u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            auto& piece = *pieces[static_cast<std::size_t>(i) * 3 + j];
            // Each piece belongs at its cell's upper left corner of the 6.6 x 5.4 board.
            Engine::Vec3 corner = boardAt + Engine::Vec3{-3.3f + 2.2f * j, 2.7f - 1.8f * i, 0};
            EXPECT_NEAR(Engine::Vec3::Distance(piece.NeedPosition(), corner), 0, 1e-4f) << i << "," << j;
            // An edge value of 0 means a straight side, and it must occur on the rim of the
            // picture and nowhere inside it.
            EXPECT_EQ(piece.Top() == 0, i == 0);
            EXPECT_EQ(piece.Bottom() == 0, i == 2);
            EXPECT_EQ(piece.Left() == 0, j == 0);
            EXPECT_EQ(piece.Right() == 0, j == 2);
            // Neighbours share an edge with opposite signs, so what stands out of one piece fits
            // into the other.
            if (i > 0) { EXPECT_EQ(piece.Top(), -pieces[static_cast<std::size_t>((i - 1) * 3 + j)]->Bottom()); }
            if (j > 0) { EXPECT_EQ(piece.Left(), -pieces[static_cast<std::size_t>(i * 3 + j - 1)]->Right()); }
            // Drawn at the board's size, the piece's cell is exactly its cell of the picture.
            auto bounds = piece.m_spriteRenderer->sprite->LocalBounds();
            // A cell is 550 px wide, and the tolerance of 0.011 units is just over one pixel.
            EXPECT_NEAR(bounds.x, -piece.PixelsOffset().x * 550.f / 264 / 100, 0.011f);
        }
    auto offered = Offered();
    ASSERT_EQ(offered.size(), 3u);
    for (auto* piece : offered) {
        EXPECT_FLOAT_EQ(piece->gameObject().LocalScale().x, 0.25f) << "three rows or fewer wait at a quarter";
        EXPECT_TRUE(piece->DragAndDrop()->Interactable());
    }
    int waiting = 0;
    for (auto* piece : pieces)
        if (std::find(offered.begin(), offered.end(), piece) == offered.end()) {
            ++waiting;
            // Waiting pieces are put exactly on the hiding place, with no movement, so the
            // comparison needs no tolerance.
            EXPECT_EQ(piece->gameObject().Position(), hiddenAt);
            EXPECT_FALSE(piece->DragAndDrop()->Interactable());
        }
    EXPECT_EQ(waiting, 6);
}

TEST_F(PuzzlePlayTest, ANearDropSnapsInAndAMissGoesHomeWithItsOrderBack)
{
    auto& piece = *Offered().front();
    // Home is noted before the touch, while the piece still rests in its holder.
    Engine::Vec3 home = piece.gameObject().Position();
    Press(piece);
    EXPECT_EQ(piece.m_spriteRenderer->sortingOrder, PuzzlePart::draggedSortingOrder);
    EXPECT_EQ(piece.Helper->color.a, PuzzlePart::silhouetteAlpha) << "the place lights up while carried";
    DropAt(piece, piece.NeedPosition() + Engine::Vec3{1.6f, 0, 0});
    // Checked before any frame runs: the drawing order returns with the drop itself, while the way
    // home takes the frames that follow.
    EXPECT_EQ(piece.m_spriteRenderer->sortingOrder, piece.SortingLayer) << "a missed drop gives the order back";
    Frames(60);
    EXPECT_FALSE(piece.IsPlaced());
    EXPECT_NEAR(Engine::Vec3::Distance(piece.gameObject().Position(), home), 0, 1e-4f);
    EXPECT_FLOAT_EQ(piece.gameObject().LocalScale().x, 0.25f);

    // The same piece is used again, which shows that a miss leaves it ready for another try.
    Place(piece);
    EXPECT_TRUE(piece.IsPlaced());
    EXPECT_EQ(core->PlacedCount(), 1);
    EXPECT_NEAR(Engine::Vec3::Distance(piece.gameObject().Position(), piece.NeedPosition()), 0, 1e-4f);
    // Grown from 0.25 in the holder to the board's 0.4, without which it would not fill its cell.
    EXPECT_FLOAT_EQ(piece.gameObject().LocalScale().x, 0.4f);
    EXPECT_FALSE(piece.DragAndDrop()->Interactable()) << "a piece in its place stays there";
    EXPECT_TRUE(piece.gameObject().ActiveSelf());
}

TEST_F(PuzzlePlayTest, OnlyAFreePieceShakesAndPlacingEndsTheShake)
{
    RunFor(PuzzleGameCore::idleSeconds + 0.2f);
    ASSERT_EQ(Shaking(), 1);
    auto offered = Offered();
    auto shaking = std::find_if(offered.begin(), offered.end(), [](PuzzlePart* p) { return p->IsShaking(); });
    ASSERT_NE(shaking, offered.end()) << "only an offered piece shakes";
    // A second full idle time passes with no touch, and the count must stay at one instead of
    // adding another shaking piece.
    RunFor(PuzzleGameCore::idleSeconds);
    EXPECT_EQ(Shaking(), 1) << "the timer runs out once until a touch";

    // Two pieces go in; the third is held while the time runs out again: no piece is free.
    Place(*offered[0]);
    Place(*offered[1]);
    EXPECT_EQ(Shaking(), 0) << "a touch stops the shake";
    Press(*offered[2]);
    RunFor(PuzzleGameCore::idleSeconds + 0.2f);
    EXPECT_EQ(Shaking(), 0) << "a piece in the hand does not shake";

    // A shaking piece that is placed stops.
    offered[2]->Shake();
    // No frame runs between the drop and the checks, so the drop itself must both end the shake
    // and mark the piece as placed.
    DropAt(*offered[2], offered[2]->NeedPosition());
    EXPECT_FALSE(offered[2]->IsShaking());
    EXPECT_TRUE(offered[2]->IsPlaced());
}

TEST_F(PuzzlePlayTest, BatchesComeWhenTheOneBeforeIsInAndTheEndMarksTheCabinet)
{
    for (int batch = 0; batch < 3; ++batch) {
        // Fetched anew on each turn, since the next three pieces are offered after the last ones
        // are in.
        auto offered = Offered();
        ASSERT_EQ(offered.size(), 3u) << "batch " << batch;
        for (auto* piece : offered) {
            Frames(40);  // the batch slides into its holders
            Place(*piece);
        }
    }
    EXPECT_EQ(core->PlacedCount(), 9);
    EXPECT_TRUE(core->IsEndedGame());
    // The game has ended but the mark comes later, after both delays below have run out.
    EXPECT_FALSE(FirstCabinetProgress::Instance()->Passed);
    RunFor(PuzzleGameCore::endingDelay + PuzzleGameCore::leaveDelay + 0.1f);
    EXPECT_TRUE(FirstCabinetProgress::Instance()->Passed);
    EXPECT_EQ(puzzle->m_mainPictureSP->greyAmount, 0.f);
    EXPECT_EQ(puzzle->m_mainPictureSP->sortingOrder, PuzzleController::finalSortingOrder);
}
