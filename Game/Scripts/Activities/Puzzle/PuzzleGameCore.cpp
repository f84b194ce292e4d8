/*
 * Runs a jigsaw round from the choice of picture to the change of scene. Start readies the holders
 * and has the controller cut a picture; within that same call the controller hands back the pieces
 * and StartGame deals the first batch. From then on m_puzzleParts holds the pieces still waiting
 * and m_puzzlePartsOnScene those offered but not yet placed. Each placed piece reports to
 * CheckGameComplete, which deals the next batch or starts the ending. Meanwhile an idle timer
 * shakes a free piece, and a finger hint follows each release.
 */
#include "Game/Scripts/Activities/Puzzle/PuzzleGameCore.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/World/Random.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/SceneReadAhead.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/Utils/Utils.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleController.h"
#include "Game/Scripts/Activities/Puzzle/PuzzlePart.h"
#include "Game/Scripts/DragDrop/DragNDrop2D.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"
#include "Game/Scripts/Hints/FingerHintController.h"

namespace Game {

namespace {
using Qel::AudioController;
using Qel::StreamGroup;

// The bake leaves this much clear border round every sprite.
constexpr int bakeBorder = 2;
// The finger shows how the next piece goes in once the pieces have settled in their holders.
constexpr float hintAfterSeconds = 0.6f;
constexpr const char* welcomeLine = "puzzle_welcome";
// Ending draws an index from 0 to 1 for these, so its bound has to change along with their number.
constexpr const char* doneLines[] = {"puzzle_done_1", "puzzle_done_2"};
constexpr const char* snapSound = "puzzle_snap";
constexpr const char* pickSound = "puzzle_pick";
constexpr const char* finishedSound = "puzzle_finished";

// The picture played last in this run, so that the next game shows another.
Engine::RunStatic<int> lastPicture{-1};

// The pictures' pages are read, as they are in their files, while the transition into the jigsaw
// covers the screen: the one chosen at the start is cut out of its page then, and the others are
// let go unused.
const bool picturesReadAhead = [] {
    // Initialising the constant is what registers the finder, before any scene runs. The list is
    // split at white space, so a path containing a space would fall apart; paths that load no
    // sprite, or one without a texture, are skipped.
    Engine::SceneReadAhead::AddFinder("PuzzleGameCore", "m_puzzleTextures", [](std::string_view list) {
        std::istringstream paths{std::string(list)};
        for (std::string path; paths >> path;)
            if (auto sprite = Engine::Resources::TryLoad<Engine::Sprite>(path); sprite && sprite->texture)
                sprite->texture->ReadPixelsAhead();
    });
    return true;
}();

// Both the shake and the finger hint choose by this test. A piece without a drag component is
// never free, nor is one that does not take input at the moment.
bool IsFree(const Engine::Ref<PuzzlePart>& piece)
{
    if (!piece || piece->IsPlaced() || piece->IsDragging()) return false;
    auto* drag = piece->DragAndDrop();
    return drag && drag->Interactable();
}
}  // namespace

void PuzzleGameCore::Reflect(Engine::Schema<PuzzleGameCore>& s)
{
    // The name m_puzzleTextures is also the one given to the read-ahead finder above, so the two
    // have to change together.
    s.Field("m_PazzleSplash", &Self::m_PazzleSplash)
        .Field("m_puzzlePartsHolders", &Self::m_puzzlePartsHolders)
        .Field("m_puzzleHidePosition", &Self::m_puzzleHidePosition)
        .Field("m_currentPuzzle", &Self::m_currentPuzzle)
        .Field("m_puzzleTextures", &Self::m_puzzleTextures)
        .Field("PuzzleSize", &Self::PuzzleSize)
        .Field("scene", &Self::scene)
        .Method("StartPuzzleGame", &Self::StartPuzzleGame);
}

// Raises the event only in the update that uses up the time: with 0.01 seconds left and a step of
// 0.016 it goes out once, and later updates return at the first test until the activity is reset.
void PuzzleGameCore::PuzzleActivityManager::UpdateActivity(float deltaTime)
{
    if (IsActivityOver()) return;
    m_ActivityTime -= deltaTime;
    if (IsActivityOver()) OnActivityOver.Raise();
}

// Places a piece at once, for the first deal. A holder without a position moves nothing and stays
// unused.
void PuzzleGameCore::PuzzlePartHolder::SetPuzzleToPos(PuzzlePart& piece)
{
    if (!PuzzlePartPosition) return;
    piece.gameObject().SetPosition(PuzzlePartPosition->Position());
    piece.SetDefaultPosition(*PuzzlePartPosition);
    IsUsed = true;
}

void PuzzleGameCore::PuzzlePartHolder::MovePuzzleToPos(PuzzlePart& piece)
{
    if (!PuzzlePartPosition) return;
    // Taken before the piece arrives, so that the next search for an unused holder passes this one
    // by.
    IsUsed = true;
    Engine::Ref<PuzzlePart> moving(&piece);
    Engine::Ref<Engine::GameObject> home = PuzzlePartPosition;
    Engine::Tween::Move(piece.gameObject(), PuzzlePartPosition->Position(), moveToHolderSeconds)
        .OnComplete([moving, home] {
            // Piece or holder may be gone by the time the move ends. The default position is set
            // only on arrival, when the piece stands at its holder.
            if (!moving || !home) return;
            moving->SetInteractable();
            moving->SetDefaultPosition(*home);
        });
}

void PuzzleGameCore::OnEnable()
{
    ListenWhileEnabled(m_PuzzleActivityManager.OnActivityOver, &Self::PuzzleHelper);
    ListenWhileEnabled(DragNDrop2D::OnPointerUpStatic, [this](DragNDrop2D*) {
        if (!m_IsEndedGame) Qel::DelayedCallHandler::Invoke(this, {this, &Self::HintNextPiece}, hintAfterSeconds);
    });
}

void PuzzleGameCore::OnDisable()
{
    for (auto& piece : m_puzzleParts)
        if (piece) piece->OnPointerDownEvent.Remove(this, &Self::ResetPuzzleActivity);
    StopHint();
}

void PuzzleGameCore::Start()
{
    if (!m_currentPuzzle) {
        Engine::Log::Error("{}: no puzzle to play (m_currentPuzzle)", gameObject().Path());
        return;
    }
    // The controller needs this link, and StartGame the holders filled below, before
    // StartPuzzleGame, because the whole deal happens inside that call.
    m_currentPuzzle->gameCore = this;
    for (auto& position : m_puzzlePartsHolders) holders.push_back({position, false});
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(welcomeLine, 1, false);
    StartPuzzleGame();
    m_completePuzzles = 0;
    m_puzzlesCount = static_cast<int>(PuzzleSize.x) * static_cast<int>(PuzzleSize.y);
}

void PuzzleGameCore::StartPuzzleGame()
{
    if (m_puzzleTextures.empty() || !m_currentPuzzle) {
        Engine::Log::Error("{}: the puzzle has no pictures", gameObject().Path());
        return;
    }
    int count = static_cast<int>(m_puzzleTextures.size());
    int index = Engine::Random::Range(0, count);
    if (count > 1 && *lastPicture >= 0 && *lastPicture < count) {
        // One of the others, each as likely.
        index = Engine::Random::Range(0, count - 1);
        // Closes the gap left by the last picture: with 4 pictures and 1 played last, the draw is
        // 0, 1 or 2, which becomes 0, 2 or 3.
        if (index >= *lastPicture) ++index;
    }
    lastPicture = index;
    auto& picture = m_puzzleTextures[static_cast<std::size_t>(index)];
    if (!picture) return;
    m_currentPuzzle->InitPuzzle(static_cast<int>(PuzzleSize.x), static_cast<int>(PuzzleSize.y), PictureOf(*picture));
}

// Copies the sprite's own rectangle out of its page, without the border: a rect 104 wide gives a
// picture 100 wide, starting 2 pixels further in. Returns null when there is no texture, when
// nothing is left inside the border or when the rectangle runs past the page's right or lower end;
// InitPuzzle then logs an error and cuts nothing.
std::shared_ptr<Engine::Texture> PuzzleGameCore::PictureOf(const Engine::Sprite& sprite)
{
    if (!sprite.texture) return nullptr;
    Engine::FrameSpans::Scope span("picture read");
    const Engine::Image page = sprite.texture->ReadPixels();
    int x0 = static_cast<int>(sprite.rect.x) + bakeBorder, y0 = static_cast<int>(sprite.rect.y) + bakeBorder;
    int w = static_cast<int>(sprite.rect.width) - 2 * bakeBorder,
        h = static_cast<int>(sprite.rect.height) - 2 * bakeBorder;
    if (w <= 0 || h <= 0 || x0 + w > page.Width() || y0 + h > page.Height()) return nullptr;
    Engine::Image picture(w, h);
    for (int r = 0; r < h; ++r)
        std::copy_n(page.Row(y0 + r) + static_cast<std::size_t>(x0) * 4, static_cast<std::size_t>(w) * 4,
                    picture.Row(r));
    return Engine::Texture::FromImage(std::move(picture), sprite.name);
}

void PuzzleGameCore::AddPuzzlePartsToList(const std::vector<Engine::Ref<PuzzlePart>>& parts)
{
    // A copy, so dealing pieces out of it leaves the controller's own list whole. The listener
    // goes on all pieces now, so those dealt later already have it.
    m_puzzleParts = parts;
    for (auto& piece : m_puzzleParts)
        if (piece) piece->OnPointerDownEvent.Add(this, &Self::ResetPuzzleActivity);
}

void PuzzleGameCore::AddPuzzlePartToList(PuzzlePart& part)
{
    m_puzzleParts.emplace_back(&part);
}

void PuzzleGameCore::StartGame()
{
    m_puzzleParts = Qel::Utils::Shuffle(m_puzzleParts, true);
    int rows = static_cast<int>(PuzzleSize.y);
    m_partHoldersCount = std::min({rows, maxHolders, static_cast<int>(holders.size())});
    // Up to three rows use the fixed small scale; larger grids keep the scale the pieces already
    // have.
    float scale = rows <= 3 ? smallStartScale
                            : (m_puzzleParts.empty() ? 1.f : m_puzzleParts.front()->gameObject().LocalScale().x);
    float lowered = 0, previousHalf = 0;
    for (int k = 0; k < m_partHoldersCount && !m_puzzleParts.empty(); ++k) {
        auto piece = m_puzzleParts.front();
        m_puzzleParts.erase(m_puzzleParts.begin());
        piece->SetStartScale(scale);
        float half = piece->m_spriteRenderer ? piece->m_spriteRenderer->Bounds().height / 2 : 0;
        // Stacks the holders downwards by the heights of their pieces, so neighbours touch without
        // overlapping: with halves of 1, 2 and 1 the second drops by 3 and the third by 6. The
        // start scale is set first, since the bounds are read here.
        if (k > 0) lowered += previousHalf + half;
        previousHalf = half;
        auto& holder = holders[static_cast<std::size_t>(k)];
        if (holder.PuzzlePartPosition) {
            auto p = holder.PuzzlePartPosition->Position();
            holder.PuzzlePartPosition->SetPosition({p.x, p.y - lowered, p.z});
        }
        holder.SetPuzzleToPos(*piece);
        Offer(*piece);
        piece->SetInteractable();
    }
    // What is left after the deal waits at the hide position, already at the start scale, until
    // GetNewPuzzlePart takes it.
    for (auto& piece : m_puzzleParts) {
        if (m_puzzleHidePosition) piece->gameObject().SetPosition(m_puzzleHidePosition->Position());
        piece->SetStartScale(scale);
    }
    HintNextPiece();
}

void PuzzleGameCore::Offer(PuzzlePart& piece)
{
    piece.OnRightPosition.Add(this, &Self::CheckGameComplete);
    m_puzzlePartsOnScene.emplace_back(&piece);
}

void PuzzleGameCore::Update()
{
    if (!m_IsEndedGame) m_PuzzleActivityManager.UpdateActivity(Engine::Time::DeltaTime());
}

// Runs when a piece is pressed. Shaking stops on all offered pieces, not just the pressed one,
// since the idle helper picks its piece at random.
void PuzzleGameCore::ResetPuzzleActivity()
{
    m_PuzzleActivityManager.ResetActivity();
    for (auto& piece : m_puzzlePartsOnScene)
        if (piece) piece->KillShakeTween();
    StopHint();
    AudioController::PlaySound(pickSound);
}

void PuzzleGameCore::PuzzleHelper()
{
    if (m_puzzlePartsOnScene.empty()) return;
    auto& piece = Qel::Utils::GetRandomElement(m_puzzlePartsOnScene, IsFree);
    // With no free piece the draw still answers; only a free one may shake.
    if (IsFree(piece)) piece->Shake();
}

void PuzzleGameCore::HintNextPiece()
{
    // Tested again here because the call arrives with a delay, and the last piece may have been
    // placed since.
    if (m_IsEndedGame) return;
    auto* hints = FingerHintController::Instance();
    if (!hints) return;
    auto free = std::find_if(m_puzzlePartsOnScene.begin(), m_puzzlePartsOnScene.end(), IsFree);
    if (free == m_puzzlePartsOnScene.end()) return;
    auto& piece = **free;
    // The finger ends where the piece, held off the finger, lands on its place.
    Engine::Vec2 held = piece.ExpectedDragOffset();
    Engine::Vec3 place = piece.NeedPosition();
    // With the place at x 3 and an expected offset of 0.5 the finger stops at 2.5, and the piece
    // it seems to carry sits at 3.
    hints->StartDragNDrop(piece.Centre(), {place.x - held.x, place.y - held.y, place.z}, 1);
}

void PuzzleGameCore::CheckGameComplete(PuzzlePart* piece)
{
    // Once the count is full, further reports are ignored, so the ending starts only once.
    if (m_completePuzzles >= m_puzzlesCount) return;
    ++m_completePuzzles;
    std::erase_if(m_puzzlePartsOnScene, [piece](const Engine::Ref<PuzzlePart>& p) { return p.Get() == piece; });
    AudioController::PlaySound(snapSound);
    // Whole-number percent, rounded down: 5 of 6 gives 83, and only 6 of 6 reaches 100.
    if (m_completePuzzles * 100 / std::max(1, m_puzzlesCount) >= 100) {
        m_IsEndedGame = true;
        StopHint();
        StartRoutine(Ending());
    }
    // New pieces come a batch at a time, once all the offered ones are placed: nine pieces with
    // three holders make three rounds. Each holder is released just before its refill; when the
    // waiting pieces run out, the remaining holders simply stay empty.
    if (!m_puzzleParts.empty() && m_puzzlePartsOnScene.empty())
        for (int k = 0; k < m_partHoldersCount; ++k) {
            holders[static_cast<std::size_t>(k)].ReleasePuzzle();
            GetNewPuzzlePart();
        }
}

void PuzzleGameCore::GetNewPuzzlePart()
{
    if (m_puzzleParts.empty()) return;
    auto piece = m_puzzleParts.front();
    m_puzzleParts.erase(m_puzzleParts.begin());
    if (!piece) return;
    auto holder = std::find_if(holders.begin(), holders.begin() + m_partHoldersCount,
                               [](const PuzzlePartHolder& h) { return !h.IsUsed; });
    if (holder != holders.begin() + m_partHoldersCount) holder->MovePuzzleToPos(*piece);
    Offer(*piece);
}

// Lets the last piece settle, celebrates, then leaves. The final picture gets no callback, because
// the wait before leaving is timed here and does not depend on its tween.
Engine::Routine PuzzleGameCore::Ending()
{
    auto settle = Engine::Seconds(endingDelay);
    co_await settle;
    if (m_PazzleSplash) m_PazzleSplash->Play();
    AudioController::PlaySound(finishedSound);
    AudioController::PlayVoice(doneLines[Engine::Random::Range(0, 2)], 1, false);
    if (m_currentPuzzle) m_currentPuzzle->ShowFinalPicture({});
    auto admire = Engine::Seconds(leaveDelay);
    co_await admire;
    // Marked before the check below, so the pass counts even when another scene is already
    // loading.
    if (auto* progress = FirstCabinetProgress::Instance()) progress->Passed = true;
    // The child may have gone home while the picture was admired; that way out stands.
    if (Qel::SceneLoaderBase::IsLoadingLevel()) co_return;
    Qel::SceneLoaderBase::SwitchToScene(scene, -1);
}

ENGINE_REGISTER_COMPONENT(PuzzleGameCore);

}  // namespace Game
