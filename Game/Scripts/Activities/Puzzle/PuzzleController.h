#pragma once
// Cuts the jigsaw's picture into a grid of interlocking pieces when the game starts, lays them out
// over the board (which shows the picture in grey) and hands them to the game's flow. At the end
// the board shows the finished picture in colour, above the pieces.

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleTab.h"

namespace Engine {
class Image;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace Game {

class PuzzleGameCore;
class PuzzlePart;

class PuzzleController : public Engine::Component {
    ENGINE_COMPONENT(PuzzleController, Engine::Component)
public:
    static constexpr int silhouetteSortingOrder = -5;
    static constexpr int finalSortingOrder = 110;
    static constexpr float finalPulse = 1.12f;
    static constexpr float finalPulseSeconds = 0.35f;

    Engine::Ref<Engine::SpriteRenderer> m_mainPictureSP;
    Engine::Ref<PuzzlePart> m_puzzlePartTemplate;
    // The tab's breadth along the edge and its depth, in mask pixels (a cell is 264).
    int tabWidth = 100, tabDepth = 60;
    // Set by the game's flow before it asks for the cut.
    Engine::Ref<PuzzleGameCore> gameCore;

    static void Reflect(Engine::Schema<PuzzleController>& s);

    // Cuts `picture` into `columns` by `rows` pieces, hands them to the game core and starts it.
    void InitPuzzle(int columns, int rows, const std::shared_ptr<Engine::Texture>& picture);
    Engine::Tween ShowFinalPicture(const std::function<void()>& onComplete);

    const std::vector<Engine::Ref<PuzzlePart>>& Parts() const { return m_puzzleParts; }
    const std::shared_ptr<Engine::Texture>& MainPicture() const { return m_mainPicture; }
    const PuzzleTab& Tab() const { return tab; }

private:
    std::shared_ptr<Engine::Texture> m_mainPicture;
    std::vector<Engine::Ref<PuzzlePart>> m_puzzleParts;
    PuzzleTab tab;
};

}  // namespace Game
