#pragma once
// The jigsaw's flow: it picks a picture (another than the last one of the run) and has it cut, offers the shuffled
// pieces a few at a time in holders beside the board, brings the next batch when one is used up, lets a free piece
// shake after a while without a touch (and the finger show how a piece goes in), and when every piece is in, shows the
// finished picture, marks the first cabinet's patient as calmed and goes back there. Nobody can fail and nothing is
// counted.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class ParticleSystem;
struct Sprite;
class Texture;
}  // namespace Engine

namespace Game {

class PuzzleController;
class PuzzlePart;

class PuzzleGameCore : public Engine::Component {
    ENGINE_COMPONENT(PuzzleGameCore, Engine::Component)
public:
    // A place beside the board where one offered piece waits.
    struct PuzzlePartHolder {
        Engine::Ref<Engine::GameObject> PuzzlePartPosition;
        bool IsUsed = false;

        void SetPuzzleToPos(PuzzlePart& piece);
        void MovePuzzleToPos(PuzzlePart& piece);
        void ReleasePuzzle() { IsUsed = false; }
    };

    // The idle timer: it runs out once, and not again until it is reset.
    class PuzzleActivityManager {
    public:
        static constexpr float m_DefaultTime = 5;
        PuzzleActivityManager() : PuzzleActivityManager(m_DefaultTime) {}
        explicit PuzzleActivityManager(float seconds) : m_MaxActivityTime(seconds), m_ActivityTime(seconds) {}

        Engine::Event<> OnActivityOver;
        void UpdateActivity(float deltaTime);
        void ResetActivity() { m_ActivityTime = m_MaxActivityTime; }
        bool IsActivityOver() const { return m_ActivityTime <= 0; }

    private:
        float m_MaxActivityTime;
        float m_ActivityTime;
    };

    static constexpr float idleSeconds = 10;
    static constexpr int maxHolders = 3;
    static constexpr float smallStartScale = 0.25f;
    static constexpr float moveToHolderSeconds = 0.55f;
    static constexpr float endingDelay = 0.75f;
    static constexpr float leaveDelay = 1;

    Engine::Ref<Engine::ParticleSystem> m_PazzleSplash;
    std::vector<Engine::Ref<Engine::GameObject>> m_puzzlePartsHolders;
    Engine::Ref<Engine::GameObject> m_puzzleHidePosition;
    Engine::Ref<PuzzleController> m_currentPuzzle;
    std::vector<std::shared_ptr<Engine::Sprite>> m_puzzleTextures;
    Engine::Vec2 PuzzleSize{3, 3};
    std::string scene = "FirstCabinet";

    static void Reflect(Engine::Schema<PuzzleGameCore>& s);

    // Called by the puzzle controller once it has cut the pieces.
    void AddPuzzlePartsToList(const std::vector<Engine::Ref<PuzzlePart>>& parts);
    void AddPuzzlePartToList(PuzzlePart& part);
    void StartGame();
    void StartPuzzleGame();

    bool IsEndedGame() const { return m_IsEndedGame; }
    int PlacedCount() const { return m_completePuzzles; }
    const std::vector<Engine::Ref<PuzzlePart>>& PartsOnScene() const { return m_puzzlePartsOnScene; }
    // A picture's pixels as a texture of its own: the sprite's rectangle less the bake's clear border.
    static std::shared_ptr<Engine::Texture> PictureOf(const Engine::Sprite& sprite);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void ResetPuzzleActivity();
    void PuzzleHelper();
    void CheckGameComplete(PuzzlePart* piece);
    void GetNewPuzzlePart();
    void Offer(PuzzlePart& piece);
    void HintNextPiece();
    Engine::Routine Ending();

    std::vector<Engine::Ref<PuzzlePart>> m_puzzleParts;
    std::vector<Engine::Ref<PuzzlePart>> m_puzzlePartsOnScene;
    std::vector<PuzzlePartHolder> holders;
    int m_puzzlesCount = 0;
    int m_partHoldersCount = 0;
    int m_completePuzzles = 0;
    bool m_IsEndedGame = false;
    PuzzleActivityManager m_PuzzleActivityManager{idleSeconds};
};

}  // namespace Game
