/*
 * Drives the hearing test as a chain of sound callbacks. Start draws the first target and plays
 * the intro; its end zooms in and plays the target's sound, whose end switches the slots on. A tap
 * comes back through OnToyTapOn: a right one draws the next target and, after the praise, plays
 * its sound, while a wrong one reopens the slots for the same target. Once SetTargetToy sets
 * finish, the chain leads through ZoomOut to Final, with closing and ending each letting their
 * step run once.
 */
#include "Game/Scripts/Examinations/TestingHearing/TestingHearingController.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Engine/World/Screen.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/TestingHearing/ToyHearingController.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/CameraZoom.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {
constexpr std::string_view introLines[] = {"6wj-61", "6wj-62"};
constexpr std::string_view missLine = "6wj-63";
constexpr std::string_view closingLine = "6wj-64";

bool Holds(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A uniform pick among the indices below `count` that `taken` rejects; -1 when none is left.
template <class Taken>
int DrawRemaining(int count, Taken taken)
{
    // Gathering the free indices first keeps the odds even and needs one draw: with 5 toys and 1
    // and 3 taken, it picks among 0, 2 and 4.
    std::vector<int> free;
    for (int i = 0; i < count; ++i)
        if (!taken(i)) free.push_back(i);
    if (free.empty()) return -1;
    return free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}
}  // namespace

void TestingHearingController::Reflect(Engine::Schema<TestingHearingController>& s)
{
    s.Field("UICamera", &Self::UICamera)
        .Field("allToysItems", &Self::allToysItems)
        .Field("toysControllers", &Self::toysControllers)
        .Field("cyclesCount", &Self::cyclesCount)
        .Field("zoomPosition", &Self::zoomPosition)
        .Field("zoomWidth", &Self::zoomWidth)
        .Field("startPosition", &Self::startPosition)
        .Field("hintOffset", &Self::hintOffset)
        .Method("Final", &Self::Final);
}

Scenes TestingHearingController::NextScene()
{
    auto* state = MainGameController::Instance();
    // The temperature is the fallback, also when there is no game state to ask.
    if (state && state->HasExamination(DiagnosticsTypes::STETHOSCOPE)) return Scenes::Stethoscope;
    return Scenes::MeasurementTemperature;
}

void TestingHearingController::OnEnable()
{
    ListenWhileEnabled(ToyHearingController::tapOn, &Self::OnToyTapOn);
}

void TestingHearingController::Start()
{
    // Read before any zoom, since both the close size and the way back are derived from it;
    // without a main camera the default stays.
    if (auto* camera = Engine::Camera::Main()) startOrtoSize = camera->orthographicSize;
    GetCharacters();
    SetCharacter();
    // Drawn before the intro plays, so AfterIntro can already tell from finish whether there is
    // anything to ask.
    SetTargetToy();
    AudioController::Release(StreamGroup::VOICE);
    auto intro = Qel::Audio::AudioControllerBase::Play({introLines[0], introLines[1]});
    intro.LikeVoice().Intervals({voiceInterval}).OnComplete({this, &Self::AfterIntro});
    intro.Start();
}

void TestingHearingController::SetTargetToy()
{
    // Fillers are unique only within a cycle, whereas targets are remembered for the whole test.
    memoriedIndexesFill.clear();
    int toys = static_cast<int>(allToysItems.size());
    // With cyclesCount 4 and six toys, the fifth call gives -1 and ends the test; with three toys
    // the fourth call already does, as no fresh target is left.
    int next = static_cast<int>(memoriedIndexesTarget.size()) < cyclesCount
                   ? DrawRemaining(toys, [this](int i) { return Holds(memoriedIndexesTarget, i); })
                   : -1;
    // The early return leaves the slots and both indices as the last cycle had them.
    if (next < 0 || toysControllers.empty()) {
        finish = true;
        return;
    }
    randIndexToy = next;
    memoriedIndexesTarget.push_back(randIndexToy);
    randIndexPos = Engine::Random::Range(0, static_cast<int>(toysControllers.size()));
    for (int slot = 0; slot < static_cast<int>(toysControllers.size()); ++slot) {
        auto* toy = toysControllers[static_cast<std::size_t>(slot)].Get();
        if (!toy) continue;
        if (slot == randIndexPos) {
            toy->SetToy(allToysItems[static_cast<std::size_t>(randIndexToy)].toySprite, true);
            continue;
        }
        // Earlier targets may come back as fillers; only this cycle's target and the fillers
        // already placed are barred.
        int filler = DrawRemaining(toys, [this](int i) { return i == randIndexToy || Holds(memoriedIndexesFill, i); });
        // A list with fewer toys than slots leaves the last slots empty rather than showing a toy twice.
        if (filler < 0) {
            toy->SetToy(nullptr, false);
            continue;
        }
        memoriedIndexesFill.push_back(filler);
        toy->SetToy(allToysItems[static_cast<std::size_t>(filler)].toySprite, false);
    }
}

float TestingHearingController::ZoomSize() const
{
    float size = startOrtoSize * zoomFactor;
    auto width = static_cast<float>(Engine::Screen::Width()), height = static_cast<float>(Engine::Screen::Height());
    if (zoomWidth <= 0 || width <= 0 || height <= 0) return size;
    // The orthographic size is half the height shown, so half of zoomWidth is scaled by height
    // over width. With a start size of 5.4 the close size is 3.24; a zoomWidth of 10 needs 3.75 on
    // a 4:3 screen, which wins, but about 2.81 on 16:9, where 3.24 stays.
    return std::max(size, zoomWidth / 2 * height / width);
}

void TestingHearingController::AfterIntro()
{
    // A list without a single toy has nothing to ask: the test closes at once.
    if (finish) {
        ZoomOut();
        return;
    }
    MoveCameras(zoomPosition, ZoomSize());
    // The finger waits as long as the zoom takes, so it points once the camera has arrived.
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    if (!finish) HintAtTarget(hintScale);
                                }},
                               hintAfterZoom);
    PlayTargetSound();
}

void TestingHearingController::PlayTargetSound()
{
    AudioController::Release(StreamGroup::VOICE);
    const auto& sound = allToysItems[static_cast<std::size_t>(randIndexToy)].toyAudio;
    // The slots open only when the sound has ended, so a toy can't be tapped before it was heard.
    AudioController::PlayVoice(sound, 1, false).OnComplete({this, &Self::ToysOn});
}

void TestingHearingController::ToysOn()
{
    if (finish) return;
    for (auto& slot : toysControllers)
        if (auto* toy = slot.Get()) toy->Activate(true);
}

void TestingHearingController::HintAtTarget(float scale)
{
    // Both indices are -1 until a first target is drawn.
    if (randIndexPos < 0 || randIndexPos >= static_cast<int>(toysControllers.size())) return;
    auto* toy = toysControllers[static_cast<std::size_t>(randIndexPos)].Get();
    if (!toy) return;
    Hint([&](FingerHintController& h) { h.StartTap(toy->gameObject(), hintOffset, scale); });
}

void TestingHearingController::OnToyTapOn(bool isTarget)
{
    StopHint();
    if (finish) return;
    if (isTarget)
        OnRight();
    else
        OnWrong();
}

void TestingHearingController::OnRight()
{
    // The next target is placed before the praise starts, so finish is already known for the hint
    // and for the praise's callback. The slots stay off meanwhile, because SetToy never switches
    // one on.
    SetTargetToy();
    // After the last answer nothing is left to point at: the finger stays away.
    if (!finish) {
        HintAtTarget(hintScale);
        right.Raise();
    }
    AudioController::Release(StreamGroup::VOICE);
    auto praise = AudioController::PlayRandom({"6wj-115", "6wj-116", "6wj-117"});
    praise.Group(static_cast<int>(StreamGroup::VOICE)).OnComplete({this, [this] {
                                                                       if (finish)
                                                                           ZoomOut();
                                                                       else
                                                                           PlayTargetSound();
                                                                   }});
    praise.Start();
}

void TestingHearingController::OnWrong()
{
    wrong.Raise();
    // The touch switched every slot off; they reopen at once, without waiting for the spoken line
    // to end.
    ToysOn();
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(missLine, 1, false);
    HintAtTarget(missHintScale);
}

void TestingHearingController::ZoomOut()
{
    // Keeps the closing line and the camera's return from starting twice.
    if (closing) return;
    closing = true;
    MoveCameras(startPosition, startOrtoSize);
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(closingLine, 1, false).OnComplete({this, &Self::Final});
}

void TestingHearingController::Final()
{
    // Final is also exposed as a schema method, so a second call must not start the ending again.
    if (ending.Started()) return;
    StopHint();
    onFinish.Raise();
    // The patient's walk out is left to the ending, which gets it as a callback, while onFinish
    // above has already been raised.
    ending.Start(*this, DiagnosticsTypes::HEARING, NextScene(), [] { onFinishGoExit.Raise(); });
}

Engine::Tween TestingHearingController::MoveCameras(Engine::Vec3 position, float size)
{
    return CameraZoom::Move(UICamera.Get(), position, size, zoomSeconds);
}

ENGINE_REGISTER_COMPONENT(TestingHearingController);

}  // namespace Game
