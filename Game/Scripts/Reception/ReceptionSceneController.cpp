/*
 * Directs the reception from the welcome to the change of scene. Open sends the receptionist to
 * her desk and picks the patient whose turn it is; her arrival there switches the tap targets on.
 * A tap on a patient, the exercise character or the telephone goes through CloseChoices, which
 * lets only the first one through, and then leads to its own scene. Walks and camera moves are
 * tweens, while routines wait out the same lengths of time, so a duration changed in one place has
 * to match the other.
 */
#include "Game/Scripts/Reception/ReceptionSceneController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/CameraAspectResizer.h"
#include "Game/Scripts/Reception/ClockController.h"
#include "Game/Scripts/Reception/ReceptionCharacter.h"
#include "Game/Scripts/Reception/ReceptionChoice.h"
#include "Game/Scripts/Reception/ThinkCloudController.h"
#include "Game/Scripts/State/Card/MainCardController.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

using Engine::Seconds;
using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr const char* music = "Quib-Theme-8-Doctor_2";
// The first letter is a Cyrillic Es: the clip is named so.
constexpr const char* ticking = "\xD1\x81lock";
}  // namespace

void ReceptionSceneController::Reflect(Engine::Schema<ReceptionSceneController>& s)
{
    s.Field("characters", &Self::characters)
        .Field("blusette", &Self::blusette)
        .Field("blusetteAnimator", &Self::blusetteAnimator)
        .Field("hollinAnimator", &Self::hollinAnimator)
        .Field("hollinController", &Self::hollinController)
        .Field("urgentCallController", &Self::urgentCallController)
        .Field("blusetteStartPos", &Self::blusetteStartPos)
        .Field("blusetteHollinStartPos", &Self::blusetteHollinStartPos)
        .Field("clockController", &Self::clockController)
        .Field("blusetteCloudController", &Self::blusetteCloudController)
        .Field("skipHollinBtn", &Self::skipHollinBtn)
        .Field("TVAnimated", &Self::TVAnimated)
        .Field("hollinCameraPosition", &Self::hollinCameraPosition)
        .Field("hollinCameraSize", &Self::hollinCameraSize)
        .Field("hintHeight", &Self::hintHeight)
        .Field("roomHalfWidth", &Self::roomHalfWidth)
        .Field("patientHalfWidth", &Self::patientHalfWidth)
        .Method("SkipHollinTalk", &Self::SkipHollinTalk);
}

// Patients' clouds and the receptionist's cloud both take their text from here, so equal times
// give equal texts. The numbers are not padded: 9 and 30 give "9:30", 9 and 5 give "9:5".
std::string ReceptionSceneController::VisitTimeText(int hour, int minute)
{
    return fmt::format("{}:{}", hour, minute);
}

float ReceptionSceneController::ScreenRightEdge()
{
    auto* camera = Engine::Camera::Main();
    // Callers add 2 or 5 units to this to place a goal out of view; with no main camera they count
    // from 0.
    return camera ? camera->View().WorldRect().xMax() : 0;
}

// The result is the distance from the start to a point at 0.3 of the goal's coordinates, taken as
// seconds, and not the length of the way. From (1, 0, 0) to (10, 0, 0) it is |1 - 3| = 2 seconds.
float ReceptionSceneController::WalkOutSeconds(Engine::Vec3 from, Engine::Vec3 to)
{
    float dx = from.x - 0.3f * to.x, dy = from.y - 0.3f * to.y, dz = from.z - 0.3f * to.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void ReceptionSceneController::OnEnable()
{
    ListenWhileEnabled(ReceptionCharacter::tapOn, &Self::OnCharacterTap);
    ListenWhileEnabled(HollinReceptionController::tapOn, &Self::OnHollinTap);
    ListenWhileEnabled(UrgentCallReceptionController::tapOn, &Self::OnUrgentCallTap);
}

void ReceptionSceneController::Start()
{
    if (auto* camera = Engine::Camera::Main()) startCameraOrtoSize = camera->orthographicSize;
    // Music already running from before is left to play on instead of starting over.
    if (!AudioController::IsSoundPlaying(music, StreamGroup::MUSIC)) AudioController::PlayMusic(music, 1, true);
    AudioController::PlaySound(ticking, StreamGroup::FX, 0.5f, true);
    if (auto* card = MainCardController::Instance()) card->Reset();
    StartRoutine(Open());
}

Engine::Routine ReceptionSceneController::Open()
{
    auto* state = MainGameController::Instance();
    bool firstVisit = state && state->isFirstStart;
    if (firstVisit) {
        // The patients walk in while the receptionist welcomes the child.
        Animate(blusetteAnimator.Get(), blusetteTrack, "idle_talk_shapka", true);
        auto welcome = AudioController::PlayVoice("6wj-10");
        auto wait = welcome.Wait();
        co_await wait;
    }
    // The welcome takes a while, and a choice made during it has already closed the targets; going
    // on would open the scene again.
    if (partHollin || choiceMade_) co_return;

    if (auto* tv = TVAnimated.Get()) tv->SetActive(false);
    // On a first visit the patients show their own clouds as they sit down, so startCloud is not
    // raised: the exercise character's cloud is shown directly and the telephone's waits until the
    // receptionist is at her desk. On later visits the one event brings up the clouds of patients,
    // character and telephone together.
    if (firstVisit) {
        if (auto* hollin = hollinController.Get()) hollin->Activate();
        phoneCloudAtDesk_ = true;
    } else {
        startCloud.Raise();
    }
    AudioController::PlayVoice("6wj-11");
    AudioController::PlaySound("cloud_show", StreamGroup::FX, 1);
    SendBlusetteToDesk();
    SetTargetCharacter();
}

void ReceptionSceneController::Animate(Engine::SkeletonAnimation* figure, Engine::TrackEntryRef& track,
                                       const char* name, bool loop)
{
    if (figure) track = figure->SetAnimation(0, name, loop);
}

void ReceptionSceneController::WalkBlusette(Engine::Vec3 to, float turn)
{
    auto* her = blusette.Get();
    if (!her) return;
    her->SetLocalEulerAngles({0, turn, 0});
    Animate(blusetteAnimator.Get(), blusetteTrack, "walk_hat", true);
    // The handle is about to be overwritten, and a loop still playing under the old one could no
    // longer be stopped through it.
    StopBlusetteSteps();
    blusetteSteps_ = AudioController::PlaySound("walk_loop", StreamGroup::FX, 1, true);
    // The walk takes walkSeconds whatever the distance; callers wait by that constant.
    Engine::Tween::Move(*her, to, walkSeconds).SetEase(Engine::Ease::Linear).SetLink(*her);
}

void ReceptionSceneController::StopBlusetteSteps()
{
    if (blusetteSteps_.IsLive()) blusetteSteps_.Stop();
}

void ReceptionSceneController::SendBlusetteToDesk()
{
    auto* desk = blusetteStartPos.Get();
    auto* her = blusette.Get();
    // Both objects are needed: without them no arrival is scheduled, and it is OnBlusetteAtDesk
    // that switches the tap targets on.
    if (!desk || !her) return;
    WalkBlusette(desk->Position(), her->LocalEulerAngles().y);
    Engine::Ref<ReceptionSceneController> self(this);
    // The call is linked to the scene's object and not to hers, so it can still come after
    // CloseChoices has killed her walk.
    Engine::Tween::DelayedCall(walkSeconds, [self] {
        if (auto* scene = self.Get()) scene->OnBlusetteAtDesk();
    }).SetLink(gameObject());
}

void ReceptionSceneController::OnBlusetteAtDesk()
{
    StopBlusetteSteps();
    // After a choice the colliders and clouds must stay off, even though this call was already
    // under way.
    if (choiceMade_) return;
    if (auto* cloud = blusetteCloudController.Get()) cloud->ShowCloud(true);
    Animate(blusetteAnimator.Get(), blusetteTrack, "idel_hat", true);
    AudioController::PlaySound("cloud_show", StreamGroup::FX, 1);
    for (auto& character : characters)
        if (auto* c = character.Get()) c->Activate();
    if (auto* hollin = hollinController.Get()) hollin->ActivateCollider();
    if (auto* phone = urgentCallController.Get()) {
        // The flag is cleared as it is read, so the telephone's delayed cloud is shown here once,
        // and on later visits, when startCloud has shown it, not at all.
        if (std::exchange(phoneCloudAtDesk_, false)) phone->Activate();
        phone->ActivateCollider();
    }
}

void ReceptionSceneController::SetTargetCharacter()
{
    if (characters.empty()) {
        Engine::Log::Error("{} has no patients to wait", gameObject().Path());
        return;
    }
    auto* state = MainGameController::Instance();
    int indexPers = state ? state->indexPers : 0;
    int index = indexPers;
    // Saved values 0 to 2 take the patients in order, and a value outside that range takes a
    // random one. Starting at 0, visits give patients 0, 1 and 2 while the saved value goes to 1,
    // 2 and 3; at 3 the choice is random from then on.
    if (index > 2 || index < 0) index = Engine::Random::Range(0, static_cast<int>(characters.size()));
    if (index >= static_cast<int>(characters.size()) || !characters[static_cast<std::size_t>(index)]) {
        Engine::Log::Error("{} has no patient {}", gameObject().Path(), index);
        return;
    }
    auto& target = *characters[static_cast<std::size_t>(index)];
    targetVisitHour = target.GetVisitHour();
    targetVisitMinute = target.GetVisitMinute();
    // The patient whose turn it is hints in a loop, the others once.
    target.ShowHintLoop();
    targetPers = &target.gameObject();

    Engine::Ref<ReceptionSceneController> self(this);
    Engine::Tween::DelayedCall(hintDelay, [self] {
        auto* scene = self.Get();
        // The child may have chosen during the delay, and a finger shown now would point at a
        // closed target.
        if (!scene || scene->choiceMade_) return;
        auto* patient = scene->targetPers.Get();
        auto* hints = FingerHintController::Instance();
        if (!patient || !hints) return;
        // Read when the hint is due, since on a first visit the patient may have been walking when
        // the call was made.
        auto at = patient->Position();
        hints->StartTap({at.x, at.y + scene->hintHeight, 0}, 1);
    }).SetLink(gameObject());

    for (auto& character : characters)
        if (auto* c = character.Get(); c && c != &target) c->ShowHintOnce();
    // A random pick is not saved, so the value stays outside 0 to 2 and the picks stay random.
    if (state && indexPers <= 2 && indexPers >= 0) state->indexPers = index + 1;

    if (auto* clock = clockController.Get()) clock->SetTime(targetVisitHour, targetVisitMinute);
    if (auto* cloud = blusetteCloudController.Get()) cloud->SetTime(VisitTimeText(targetVisitHour, targetVisitMinute));
}

// Each tap handler calls this before it acts and gives up on false. The flag is set before
// anything is closed, so the first choice wins.
bool ReceptionSceneController::CloseChoices()
{
    if (choiceMade_) return false;
    choiceMade_ = true;
    StopHint();
    for (auto& character : characters)
        if (auto* c = character.Get()) c->Deactivate();
    // Her walk to the desk may still be running and would pull against the walk that the choice
    // starts next.
    if (auto* her = blusette.Get()) Engine::Tweens::Kill(*her);
    if (auto* cloud = blusetteCloudController.Get()) cloud->ShowCloud(false);
    if (auto* hollin = hollinController.Get()) hollin->Deactivate();
    if (auto* phone = urgentCallController.Get()) phone->Deactivate();
    return true;
}

void ReceptionSceneController::OnCharacterTap(Engine::GameObject* tapped)
{
    auto* patient = tapped ? tapped->GetComponent<ReceptionCharacter>() : nullptr;
    // The patient is looked up before CloseChoices, so an object without the component does not
    // use up the one choice. A patient other than the one whose turn it is gets accepted too.
    if (!patient || !CloseChoices()) return;
    if (auto* state = MainGameController::Instance()) state->targetCharacterIndex = patient->GetIndex();
    patient->GoToSurvey();
    StartRoutine(TakePatient());
}

Engine::Routine ReceptionSceneController::TakePatient()
{
    co_await Seconds(leaveDelay);
    auto* her = blusette.Get();
    if (!her) co_return;
    WalkBlusette({ScreenRightEdge() + 2, her->Position().y, 0}, 180);
    co_await Seconds(walkSeconds);
    StopBlusetteSteps();
    // The home button may have taken the child away meanwhile.
    if (SceneLoader::IsLoadingLevel()) co_return;
    // Cleared only on this route and only when no other scene is loading; the exercise character's
    // and the telephone's handlers leave it as it is.
    if (auto* state = MainGameController::Instance()) state->isFirstStart = false;
    SceneLoader::SwitchToScene(Scenes::FirstCabinetCard, -1);
}

void ReceptionSceneController::OnHollinTap(Engine::GameObject*)
{
    if (!CloseChoices()) return;
    Qel::ADS::Core::AdsManager::HideSmallBanner();
    if (auto* state = MainGameController::Instance()) state->DecrementIndexVariants();
    partHollin = true;

    // Read again: the camera's size by the screen's shape may have been set after this scene's start.
    if (auto* camera = Engine::Camera::Main()) startCameraOrtoSize = camera->orthographicSize;
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlaySound(std::vector<std::string>{"6wj-229", "6wj-230", "6wj-231"}, StreamGroup::VOICE, 0.2f);
    Engine::Ref<ReceptionSceneController> self(this);
    // The skip button comes up only once the camera has arrived, while HollinTalk already runs
    // beside the move.
    MoveCamera(hollinCameraPosition, hollinCameraSize, [self] {
        auto* scene = self.Get();
        if (!scene || !scene->partHollin) return;
        if (auto* skip = scene->skipHollinBtn.Get()) skip->SetActive(true);
    });
    StartRoutine(HollinTalk());
}

void ReceptionSceneController::MoveCamera(Engine::Vec3 position, float size, std::function<void()> done)
{
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    auto& eye = camera->gameObject();
    if (roomHalfWidth > 0) {
        // A wide screen sees more to the sides than the room has: keep the view inside it.
        auto view = camera->View();
        // The orthographic size is half the view's height, so half the width is size times aspect.
        // With roomHalfWidth 10, size 3 and aspect 2 it is 6, and the camera's x may run from -4
        // to 4; a goal of 7 is held at 4. The room is taken as centred on x 0, and a view at least
        // as wide as the room is not held.
        float halfWidth = size * view.Aspect();
        if (halfWidth < roomHalfWidth) {
            const bool heldRight = position.x > roomHalfWidth - halfWidth,
                       heldLeft = position.x < halfWidth - roomHalfWidth;
            if (heldRight || heldLeft) {
                size = PatientsWholeOrOut(size, view.Aspect(), heldRight);
                halfWidth = size * view.Aspect();
            }
            position.x = std::clamp(position.x, -roomHalfWidth + halfWidth, roomHalfWidth - halfWidth);
        }
    }
    Engine::Tween::Move(eye, position, cameraSeconds).SetLink(eye);
    Engine::Ref<Engine::Camera> lens(camera);
    auto zoom = Engine::Tween::To([lens] { return lens ? lens->orthographicSize : 0.f; },
                                  [lens](float value) {
                                      if (auto* c = lens.Get()) c->orthographicSize = value;
                                  },
                                  size, cameraSeconds)
                    .SetLink(eye);
    // Zoom and move last equally long, so the end of the zoom stands for the end of both. With no
    // main camera the callback is not called.
    if (done) zoom.OnComplete(std::move(done));
}

float ReceptionSceneController::PatientsWholeOrOut(float size, float aspect, bool heldRight) const
{
    // Distances from the held edge; the view is twice its half width across.
    const float held = heldRight ? roomHalfWidth : -roomHalfWidth;
    constexpr float clear = 0.1f;
    // The patient the far edge would halve at `across`: its near and far side, or nothing.
    auto halved = [&](float across) -> std::optional<std::pair<float, float>> {
        for (const auto& character : characters) {
            const auto* patient = character.Get();
            // A patient that is not shown cannot be cut, so it has no say in the size.
            if (!patient || !patient->gameObject().ActiveInHierarchy()) continue;
            const float from = std::abs(held - patient->gameObject().Position().x);
            if (across > from - patientHalfWidth && across < from + patientHalfWidth)
                return std::pair{from - patientHalfWidth, from + patientHalfWidth};
        }
        return std::nullopt;
    };
    auto cut = halved(2 * size * aspect);
    if (!cut) return size;
    // A little wider, so that the whole patient comes in, rather than nearer, which takes the tops
    // of the heads away; nearer only when wider would halve the next one.
    constexpr float widerAtMost = 1.15f;
    const float wider = (cut->second + clear) / (2 * aspect);
    if (wider <= size * widerAtMost && !halved(2 * wider * aspect)) return wider;
    return (cut->first - clear) / (2 * aspect);
}

Engine::Routine ReceptionSceneController::HollinTalk()
{
    auto* her = blusette.Get();
    auto* spot = blusetteHollinStartPos.Get();
    auto* hollinFigure = hollinAnimator.Get();
    // The figure is used without further checks below, so the talk does not begin unless all three
    // are there.
    if (!her || !spot || !hollinFigure) {
        Engine::Log::Error("{} lacks the receptionist, her place by the exercise character or its figure",
                           gameObject().Path());
        co_return;
    }
    auto* she = blusetteAnimator.Get();

    WalkBlusette(spot->Position(), 180);
    co_await Seconds(2);
    StopBlusetteSteps();
    her->SetLocalEulerAngles({0, 0, 0});
    Animate(she, blusetteTrack, "idle_talk_shapka", true);
    co_await Seconds(3);
    // They take turns: he tells how he puffs after a few steps, and she listens and answers.
    struct Turn {
        const char* hers;
        const char* his;
        float seconds;
    };
    static constexpr Turn turns[] = {{"idel_hat", "sit_down_talk", 2},
                                     {"idle_talk_shapka", "sit_down_severe_short_wind", 4},
                                     {"idel_hat", "sit_down_talk", 6},
                                     {"idle_talk_shapka", "sit_down_severe_short_wind", 3}};
    // Both clips loop until the turn's time is up; the four turns take 2 + 4 + 6 + 3 = 15 seconds.
    for (const auto& turn : turns) {
        Animate(she, blusetteTrack, turn.hers, true);
        Animate(hollinFigure, hollinTrack, turn.his, true);
        co_await Seconds(turn.seconds);
    }

    // Back to the size for the screen's present shape: the window may have changed it meanwhile.
    float size = startCameraOrtoSize;
    if (auto* camera = Engine::Camera::Main())
        if (auto* resizer = camera->GetComponent<CameraAspectResizer>()) size = resizer->RestingSize();
    // At x 0 neither side of the room holds the view, so MoveCamera keeps this size unchanged.
    MoveCamera({0, 0, -10}, size);
    co_await Seconds(cameraSeconds);

    auto& him = hollinFigure->gameObject();
    Animate(hollinFigure, hollinTrack, "sits_down_up", false);
    // As with a patient, he rises on the spot for half the clip and steps down during the other
    // half.
    float half = hollinFigure->Duration("sits_down_up") / 2;
    co_await Seconds(half);
    auto from = him.Position();
    Engine::Tween::Move(him, {from.x + 1, from.y - 1.2f, 0}, half).SetEase(Engine::Ease::Linear).SetLink(him);
    co_await Seconds(half);

    Animate(hollinFigure, hollinTrack, "walk", true);
    Engine::Vec3 door{ScreenRightEdge() + 5, him.Position().y, 0};
    Engine::Vec3 centre = gameObject().Position();
    float seconds = WalkOutSeconds(centre, {door.x, centre.y, 0});
    Engine::Tween::Move(him, door, seconds).SetEase(Engine::Ease::Linear).SetLink(him);
    WalkBlusette({ScreenRightEdge() + 2, her->Position().y, 0}, 180);
    // The scene changes when her walk is over; his own walk, timed from this object's position, is
    // not waited for.
    co_await Seconds(walkSeconds);
    StopBlusetteSteps();
    if (SceneLoader::IsLoadingLevel()) co_return;
    SceneLoader::SwitchToScene(Scenes::HollinStartCutScene, -1);
}

void ReceptionSceneController::SkipHollinTalk()
{
    if (!partHollin || skipped_ || SceneLoader::IsLoadingLevel()) return;
    skipped_ = true;
    // HollinTalk would otherwise run on and ask for the scene change itself. Her looped steps are
    // stopped separately, because the routine that would have ended them is gone.
    StopAllRoutines();
    StopBlusetteSteps();
    if (auto* skip = skipHollinBtn.Get()) skip->SetActive(false);
    // Skipping the talk skips only the talk: the circuit still opens with the weighing.
    SceneLoader::SwitchToScene(Scenes::HollinStartCutScene, -1);
}

void ReceptionSceneController::OnUrgentCallTap()
{
    if (!CloseChoices()) return;
    if (auto* state = MainGameController::Instance()) state->DecrementIndexVariants();
    AudioController::Release(StreamGroup::VOICE);
    // No one walks out on this route, so the change is asked for at once and needs no routine.
    SceneLoader::SwitchToScene(Scenes::SofaBeforeUrgentCall, -1);
}

ENGINE_REGISTER_COMPONENT(ReceptionSceneController);

}  // namespace Game
