/*
 * Turns one picture into a playable jigsaw in a single call: it draws matching edges for the grid,
 * builds a mask from each set, cuts the picture along the masks and makes a piece object and a
 * clear silhouette object for every cell. Edges, masks and cuts share one row-by-row index, which
 * ties the steps together. The finished list goes to the game core, which has to be set in
 * gameCore before the call for the game to start.
 */
#include "Game/Scripts/Activities/Puzzle/PuzzleController.h"

#include <fmt/format.h>

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/Random.h"
#include "Engine/World/Template.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleCut.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleGameCore.h"
#include "Game/Scripts/Activities/Puzzle/PuzzlePart.h"

namespace Game {

namespace {
// Gives 1 or -1 with equal chance, the two opposite shapes of a joined edge; 0 is kept for the
// picture's outer border.
int RandomEdge()
{
    return Engine::Random::Range(0, 2) == 0 ? 1 : -1;
}
}  // namespace

void PuzzleController::Reflect(Engine::Schema<PuzzleController>& s)
{
    s.Field("m_mainPictureSP", &Self::m_mainPictureSP)
        .Field("m_puzzlePartTemplate", &Self::m_puzzlePartTemplate)
        .Field("tabWidth", &Self::tabWidth)
        .Field("tabDepth", &Self::tabDepth);
}

void PuzzleController::InitPuzzle(int columns, int rows, const std::shared_ptr<Engine::Texture>& picture)
{
    // Checked before anything is changed, so a refused call leaves the board and the piece list as
    // they were.
    if (!picture || !m_mainPictureSP || !m_puzzlePartTemplate || columns < 1 || rows < 1) {
        Engine::Log::Error("{}: the puzzle needs a picture, a board, a piece template and a grid", gameObject().Path());
        return;
    }
    m_mainPicture = picture;
    m_mainPictureSP->sprite = Engine::Sprite::Create(picture, {0.5f, 0.5f});
    auto& board = m_mainPictureSP->gameObject();
    Engine::Vec2 size = m_mainPictureSP->sprite->Size();
    float w = size.x * board.LocalScale().x, h = size.y * board.LocalScale().y;

    tab = PuzzleTab::Round(tabWidth, tabDepth);
    PuzzleTab side = tab.Rotate90();
    Engine::Vec3 pieceScale = m_puzzlePartTemplate->gameObject().LocalScale();

    // The edges are drawn first, in the grid's order, and the pieces cut side by side from them.
    std::vector<PuzzleEdges> edges(static_cast<std::size_t>(columns) * rows);
    std::vector<PuzzleMask> masks;
    masks.reserve(edges.size());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            auto& e = edges[static_cast<std::size_t>(i) * columns + j];
            // The pieces above and to the left came earlier in this scan, so their values are
            // simply negated: if the piece above drew bottom 1, this top is -1 and the two
            // interlock.
            e.top = i == 0 ? 0 : -edges[static_cast<std::size_t>(i - 1) * columns + j].bottom;
            e.left = j == 0 ? 0 : -edges[static_cast<std::size_t>(i) * columns + j - 1].right;
            e.bottom = i == rows - 1 ? 0 : RandomEdge();
            e.right = j == columns - 1 ? 0 : RandomEdge();
            masks.push_back(PuzzleMask::Build(e, tab, side));
        }
    std::vector<PuzzleCut> cuts;
    {
        Engine::FrameSpans::Scope span("cutting");
        // The cutting has to come before the loop below, which moves each mask away into its
        // piece.
        cuts = PuzzleCut::CutAll(picture->Pixels(), columns, rows, masks);
    }

    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const std::size_t k = static_cast<std::size_t>(i) * columns + j;
            auto& part = Engine::Instantiate(*m_puzzlePartTemplate, &gameObject());
            auto& piece = part.gameObject();
            piece.SetName(fmt::format("Piece {}-{}", i, j));
            auto& helperObject = Engine::GameObject::Create(fmt::format("Place {}-{}", i, j), &gameObject());
            auto& helper = helperObject.AddComponent<Engine::SpriteRenderer>();
            helper.sortingOrder = silhouetteSortingOrder;
            helper.color = {1, 1, 1, 0};
            part.Helper = helper;
            piece.SetLocalScale(pieceScale);
            helperObject.SetLocalScale(pieceScale);
            // The cell's upper left corner, measured from the board's centre: with w 8, h 6, 4
            // columns and 3 rows, row 1 column 2 lands at x = -4 + 2 * 8 / 4 = 0 and y = 3 - 1 * 6
            // / 3 = 1.
            Engine::Vec3 corner{-w / 2 + static_cast<float>(j) * w / static_cast<float>(columns),
                                h / 2 - static_cast<float>(i) * h / static_cast<float>(rows), 0};
            piece.SetLocalPosition(corner);
            helperObject.SetLocalPosition(corner);
            part.SetPuzzleRightPosition();
            part.InitPuzzlePart(std::move(masks[k]));
            auto& cut = cuts[k];
            part.Pivot = cut.pivot;
            part.SetTexture(Engine::Texture::FromImage(std::move(cut.picture), piece.Name()));
            part.SetTexture(nullptr, false);
            part.SetTexture(Engine::Texture::FromImage(std::move(cut.silhouette), helperObject.Name()), true);
            if (part.m_spriteRenderer && part.m_spriteRenderer->sprite) {
                auto bounds = part.m_spriteRenderer->sprite->LocalBounds();
                auto& collider = piece.AddComponent<Engine::BoxCollider2D>();
                collider.size = {bounds.width, bounds.height};
                // The bounds give a corner while the collider wants its centre: x -1 with width 4
                // gives an offset of 1.
                collider.offset = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
            }
            piece.SetLocalPosition(corner);
            piece.SetActive(true);
            m_puzzleParts.emplace_back(&part);
        }

    // The first piece with neither side edge above 0 sets the default size for all, itself
    // included. If there is none, the sizes are left alone.
    for (auto& part : m_puzzleParts)
        if (part->Left() <= 0 && part->Right() <= 0) {
            for (auto& each : m_puzzleParts) each->SetDefaultPartSize(*part);
            break;
        }
    if (!gameCore) return;
    gameCore->AddPuzzlePartsToList(m_puzzleParts);
    gameCore->StartGame();
}

// Swells the board to 1.12 times its scale and back, 0.35 seconds each way. The returned tween
// covers only the swelling; onComplete runs after the way back, about 0.7 seconds in. Without a
// board it runs at once and an empty tween is returned, and if the board vanishes during the
// swelling it is not called.
Engine::Tween PuzzleController::ShowFinalPicture(const std::function<void()>& onComplete)
{
    if (!m_mainPictureSP) {
        if (onComplete) onComplete();
        return {};
    }
    auto& board = m_mainPictureSP->gameObject();
    m_mainPictureSP->sortingOrder = finalSortingOrder;
    m_mainPictureSP->color = Engine::Color::White();
    m_mainPictureSP->greyAmount = 0;
    Engine::Vec3 scale = board.LocalScale();
    Engine::Vec3 pulsed{scale.x * finalPulse, scale.y * finalPulse, scale.z};
    Engine::Ref<Engine::GameObject> boardRef(board);
    return Engine::Tween::Scale(board, pulsed, finalPulseSeconds).OnComplete([boardRef, scale, onComplete] {
        if (!boardRef) return;
        Engine::Tween::Scale(*boardRef, scale, finalPulseSeconds).OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
    });
}

ENGINE_REGISTER_COMPONENT(PuzzleController);

}  // namespace Game
