/*
 * Drives the intro as a chain of calls to Story, which plays the current stage, advances the
 * counter and leaves something behind to call it again. That next call comes from a timer, the end
 * of AmbulanceArrives, a finished animation of the doctor (OnCompleteAnimation) or the end of
 * Wendle's run (RunToFriends). Each stage before the last must lead to exactly one such call:
 * Story takes no stage number, so a second call would skip ahead and a lost one would stop the
 * intro.
 */
#include "Game/Scripts/CutScene1/CScene1Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/Utils/EnumNames.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/CutScene1/CloudsController.h"
#include "Game/Scripts/MainMenu/MainMenuController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {

constexpr float cloudSeconds = 1;
constexpr float cameraMoveSeconds = 0.5f;
constexpr float runToFriendsSeconds = 0.5f;
constexpr float huddleSeconds = 3.1f;
// Camera sizes here are half the height of the view, so 5 shows ten units from top to bottom.
constexpr float wideSize = 5;

}  // namespace

void CScene1Controller::Reflect(Engine::Schema<CScene1Controller>& s)
{
    s.Field("_cloudsController", &Self::_cloudsController)
        .Field("_ambulance", &Self::_ambulance)
        .Field("_doctor", &Self::_doctor)
        .Field("_ambulancePos", &Self::_ambulancePos)
        .Field("_docPos", &Self::_docPos)
        .Field("_docPosDoor", &Self::_docPosDoor)
        .Field("objCam", &Self::objCam)
        .Field("delay", &Self::delay)
        .Field("doctorHalfWidth", &Self::doctorHalfWidth)
        .Field("objBlusette", &Self::objBlusette)
        .Field("objWendle", &Self::objWendle)
        .Field("objTibbo", &Self::objTibbo)
        .Field("objDoc", &Self::objDoc)
        .Field("objVemmVemm", &Self::objVemmVemm)
        .Field("vecPointBlusette", &Self::vecPointBlusette)
        .Field("vecPointWendle", &Self::vecPointWendle)
        .Field("vecPointTibbo", &Self::vecPointTibbo)
        .Field("title", &Self::title)
        .Field("back_1", &Self::back_1)
        .Field("animSuitcase", &Self::animSuitcase)
        .Field("cloudsPers", &Self::cloudsPers)
        .Field("imgLogo", &Self::imgLogo)
        .Field("logo", &Self::logo);
}

void CScene1Controller::OnEnable()
{
    Languages::OnLangChange() += {this, &Self::OnLangChange};
}

void CScene1Controller::OnDisable()
{
    Languages::OnLangChange() -= {this, &Self::OnLangChange};
}

void CScene1Controller::OnLangChange(Languages::Language lang)
{
    SwitchInscription(Qel::EnumName(lang));
}

void CScene1Controller::SwitchInscription(std::string_view lang)
{
    auto index = MainMenuController::LogoIndex(lang);
    // A language without an index keeps the sprite already shown. So does a bad list entry, which
    // is logged as well; the size test has to come before the element is read.
    if (!index || !imgLogo) return;
    if (static_cast<std::size_t>(*index) >= logo.size() || !logo[*index]) {
        Engine::Log::Error("{}: no logo for {}", gameObject().Path(), lang);
        return;
    }
    imgLogo->sprite = logo[*index];
}

void CScene1Controller::Start()
{
    // The subscription reports later changes, so the language already in force is applied once
    // here.
    SwitchInscription(Languages::GetLanguageName());
    StartRoutine(Music());
    if (objCam) cam = Engine::Ref<Engine::Camera>(objCam->GetComponent<Engine::Camera>());
    // Each figure's skeleton is its first child, so the figure object can be moved and mirrored
    // without touching the pose's own place.
    auto skeletonOf = [](const Engine::Ref<Engine::GameObject>& figure) {
        Engine::Ref<Engine::SkeletonAnimation> out;
        if (figure && figure->ChildCount() > 0)
            if (auto* s = figure->Child(0).GetComponent<Engine::SkeletonAnimation>()) out = Engine::Ref(*s);
        return out;
    };
    skelBlusette = skeletonOf(objBlusette);
    skelWendle = skeletonOf(objWendle);
    skelTibbo = skeletonOf(objTibbo);
    skelDoc = skeletonOf(objDoc);
    skelVemmVemm = skeletonOf(objVemmVemm);
    if (skelDoc) Listen(skelDoc->completed, &Self::OnCompleteAnimation);
    // Comes last because a delay of 0 runs the first stage inside this call, and the stages rely
    // on the references and the listener set up above.
    PlayStory(delay);
}

void CScene1Controller::PlayStory(float seconds)
{
    if (seconds <= 0)
        Story();
    else
        DelayedCallHandler::Invoke(this, {this, &Self::Story}, seconds);
}

void CScene1Controller::ChangeInjectorSkin(int index)
{
    if (!skelDoc) return;
    if (index <= 0) {
        skelDoc->SetAttachment("syringe_1", "syringe_1");
        skelDoc->SetAttachment("syringe_1_2", "syringe_2");
        return;
    }
    // Index 3 puts syringe_3_1 and syringe_3_2 in place. Index 1 gives syringe_1_1, which is not
    // the plain syringe_1 used above.
    auto prefix = "syringe_" + std::to_string(index);
    skelDoc->SetAttachment("syringe_1", prefix + "_1");
    skelDoc->SetAttachment("syringe_1_2", prefix + "_2");
}

void CScene1Controller::ResetAttachments()
{
    if (skelDoc) skelDoc->SetSlotsToSetupPose();
}

// Moves the story on from stages 1, 2 and 3, which set no timer for their successor. The names
// must match those Story plays, or the intro stays at that stage. The doctor's other animations,
// looping ones included, pass through without effect.
void CScene1Controller::OnCompleteAnimation(Engine::TrackEntry& entry)
{
    const auto& name = entry.Name();
    if (name == "Dok_show_injection" || name == "Dok_an_injection")
        Story();
    else if (name == "Doc_stacks_accessories_closed_case")
        DelayedCallHandler::Invoke(this, {this, &Self::Story}, 0.5f);
}

Engine::Routine CScene1Controller::Music()
{
    for (const char* part : {"Quib-Theme-8-Doctor_part1", "Quib-Theme-65-Tindravel_part1"}) {
        auto tune = AudioController::PlaySound(part, StreamGroup::MUSIC, 1, false);
        // The sound's result converts to its length in seconds, so the next part starts as this
        // one ends.
        auto wait = Engine::Seconds(static_cast<float>(tune));
        co_await wait;
    }
    AudioController::PlaySound("Quib-Theme-8-Doctor_2", StreamGroup::MUSIC, 1, true);
}

Engine::Vec3 CScene1Controller::DoctorWholeOrOut(float size, Engine::Vec3 position) const
{
    if (!cam || !objDoc || !objDoc->ActiveInHierarchy()) return position;
    // The close-ups are framed on a 16:9 screen; a wider one sees more to the sides, a narrower
    // one less, and either may then cut the doctor in two at an edge.
    const float halfWidth = size * cam->View().Aspect();
    const float left = objDoc->Position().x - doctorHalfWidth, right = objDoc->Position().x + doctorHalfWidth;
    constexpr float clear = 0.1f;
    for (float edge : {position.x - halfWidth, position.x + halfWidth}) {
        if (edge <= left || edge >= right) continue;
        // Out of the picture or wholly in it, whichever moves the camera less.
        const float toLeft = edge - left + clear, toRight = right - edge + clear;
        // At the left edge a move to the right puts him out of the picture; at the right edge a
        // move to the left does. A tie goes to leaving him out.
        if (edge < position.x)
            position.x += toRight <= toLeft ? toRight : -toLeft;
        else
            position.x += toLeft <= toRight ? -toLeft : toRight;
        // Both edges were computed from the old position, so the second is stale once the camera
        // has been shifted.
        break;
    }
    return position;
}

void CScene1Controller::CameraAt(float size, Engine::Vec3 position)
{
    position = DoctorWholeOrOut(size, position);
    if (cam) cam->orthographicSize = size;
    if (objCam) objCam->SetPosition(position);
}

void CScene1Controller::CameraTo(float size, Engine::Vec3 position, float seconds)
{
    if (!objCam) return;
    // Corrects the final framing; while the tweens run, an edge may still pass across the doctor.
    position = DoctorWholeOrOut(size, position);
    Engine::Tween::Move(*objCam, position, seconds);
    if (!cam) return;
    // The tween's functions hold their own reference to the camera and test it at each step, so
    // they do not depend on this component.
    Engine::Ref<Engine::Camera> camera = cam;
    Engine::Tween::To([camera] { return camera ? camera->orthographicSize : 0.f; },
                      [camera](float v) {
                          if (camera) camera->orthographicSize = v;
                      },
                      size, seconds)
        .SetLink(*objCam);
}

float CScene1Controller::Say(std::string_view line)
{
    return static_cast<float>(AudioController::PlaySound(line, StreamGroup::VOICE));
}

void CScene1Controller::Animate(const Engine::Ref<Engine::SkeletonAnimation>& figure, const char* animation, bool loop)
{
    // Track 0 is used throughout, so a new animation replaces the figure's current one.
    if (figure) figure->SetAnimation(0, animation, loop);
}

// The loop flag concerns Blusette alone; Wendle and Tibbo loop whatever it says.
void CScene1Controller::Hosts(const char* blusette, const char* wendle, const char* tibbo, bool blusetteLoops)
{
    Animate(skelBlusette, blusette, blusetteLoops);
    Animate(skelWendle, wendle);
    Animate(skelTibbo, tibbo);
}

Engine::Routine CScene1Controller::AmbulanceArrives()
{
    using Engine::Ease;
    using Engine::Tween;
    // Ambulance and camera share one duration and a linear ease, so they travel in step. The
    // "stop" animation starts after 1.1 s, 0.2 s before the ambulance arrives.
    Tween::Move(_ambulance->gameObject(), _ambulancePos->Position(), 1.3f).SetEase(Ease::Linear);
    Tween::MoveX(*objCam, 4, 1.3f).SetEase(Ease::Linear);
    _ambulance->SetAnimation(0, "go", true);
    co_await Engine::Seconds(1.1f);

    _ambulance->SetAnimation(0, "stop", false);
    // This 4 s move continues under the steps that follow: the 1 s pause, the 1.9 s walk and the
    // first 1.1 s of the path to the door.
    CameraTo(4, {1.37f, -0.53f, -10}, 4);
    co_await Engine::Seconds(1);

    auto& doctor = _doctor->gameObject();
    doctor.SetActive(true);
    Tween::Move(doctor, _docPos->Position(), 1.9f).SetEase(Ease::Linear);
    _doctor->SetAnimation(0, "Doc_walk_case", true);
    co_await Engine::Seconds(1.9f);

    // Up the path to the door he grows smaller, as he walks away from us.
    Tween::Scale(doctor, 0.18f, 1.7f).SetEase(Ease::Linear);
    Tween::Move(doctor, _docPosDoor->Position(), 1.7f).SetEase(Ease::Linear);
    _doctor->SetAnimation(0, "Doc_walk_case", true);
    co_await Engine::Seconds(1.7f);

    _doctor->SetAnimation(0, "Doc_case_knock_knock", false);
    co_await Engine::Seconds(0.3f);
    Tween::Scale(*title, 0.8f, 0.8f);
    co_await Engine::Seconds(1.3f);
    _doctor->SetAnimation(0, "Doc_idle_case", false);
    co_await Engine::Seconds(1);
    // Reached 8.3 s after the routine began, the sum of the waits above; this is what starts stage
    // 1.
    Story();
}

Engine::Routine CScene1Controller::ThoughtClouds()
{
    // The routine never calls Story: stage 5 sets its timer from the voice line, so a change of
    // timing here does not move the next stage.
    auto talk = skelDoc->SetAnimation(0, "Doc_talk_activ", false);
    auto first = Engine::Seconds(talk ? talk->Duration() : 0.f);
    co_await first;
    for (std::size_t k = 0; k < cloudsPers.size(); ++k) {
        if (cloudsPers[k]) Engine::Tween::Scale(*cloudsPers[k], 1.f, cloudSeconds).SetEase(Engine::Ease::OutSine);
        auto thinking = skelDoc->SetAnimation(0, "Doc_idle_oblako_" + std::to_string(k + 1), false);
        float half = 0;
        if (thinking) {
            thinking->timeScale = 2;
            // At time scale 2 the animation takes half its stated length, so a 3 s one is waited
            // on for 1.5 s. Without an animation the next cloud follows with no wait.
            half = thinking->Duration() / 2;
        }
        auto wait = Engine::Seconds(half);
        co_await wait;
    }
    skelDoc->SetAnimation(0, "Doc_idle", true);
    for (auto& cloud : cloudsPers)
        if (cloud) Engine::Tween::Scale(*cloud, 0.f, cloudSeconds).SetEase(Engine::Ease::OutSine);
}

// The three friends run together for their huddle, Wendle turned round; the story goes on
// when Wendle, who leads, arrives.
void CScene1Controller::RunToFriends()
{
    AudioController::PlaySound("run_toVemmVemm", StreamGroup::FX, 1);
    CameraTo(2, {-3.14f, -2.1f, -10}, cameraMoveSeconds);
    struct Runner {
        Engine::Ref<Engine::GameObject> figure;
        Engine::Ref<Engine::SkeletonAnimation> skeleton;
        Engine::Vec3 point;
    };
    // The runs last equally long whatever the distance, so the three arrive together.
    for (const Runner& r :
         {Runner{objBlusette, skelBlusette, vecPointBlusette}, Runner{objWendle, skelWendle, vecPointWendle},
          Runner{objTibbo, skelTibbo, vecPointTibbo}}) {
        if (!r.figure) continue;
        Animate(r.skeleton, "run");
        auto tween = Engine::Tween::Move(*r.figure, r.point, runToFriendsSeconds);
        // Copied for the callback, because the runner list is gone by the time the tween ends.
        auto skeleton = r.skeleton;
        // One runner alone may call Story; if all three did, the story would jump three stages.
        // Stage 14 therefore needs objWendle to be set.
        const bool leads = r.figure == objWendle;
        tween.OnComplete([this, skeleton, leads] {
            Animate(skeleton, "idel");
            if (leads) Story();
        });
    }
    if (objWendle) {
        // Taking the absolute value first makes him face the same way whether his x scale was 0.7
        // or -0.7; plain negation would turn a mirrored figure back.
        auto scale = objWendle->LocalScale();
        objWendle->SetLocalScale({-std::abs(scale.x), scale.y, scale.z});
    }
}

void CScene1Controller::Story()
{
    Engine::Log::Info("stage = {}", stage);
    if (stage > lastStage) return;
    // The counter moves on before the stage runs, so whatever calls Story next gets the following
    // stage. After the last stage it is 16 and the test above stops further calls.
    const int current = stage++;
    auto next = [this](float seconds) { DelayedCallHandler::Invoke(this, {this, &Self::Story}, seconds); };
    auto playFx = [](const char* name, float volume) { AudioController::PlaySound(name, StreamGroup::FX, volume); };
    switch (current) {
    case 0:
        StartRoutine(AmbulanceArrives());
        playFx("appearance_name", 1);
        break;
    case 1: {
        for (auto* hidden : {&_doctor->gameObject(), &_ambulance->gameObject(), back_1.Get(), title.Get()})
            if (hidden) hidden->SetActive(false);
        Say("6wj-1");
        DelayedCallHandler::Invoke(this, {this, [playFx] { playFx("syringe_air", 0.5f); }}, 2, true);
        CameraAt(wideSize, {0, -0.37f, -10});
        auto show = skelDoc->SetAnimation(0, "Dok_show_injection", false);
        // The close-up begins 5 s before the animation ends: 8 s long gives a delay of 3. A
        // shorter or missing animation gives 0 rather than a negative delay.
        const float closeUp = std::max(0.f, (show ? show->Duration() : 0.f) - 5);
        DelayedCallHandler::Invoke(this,
                                   {this,
                                    [this] {
                                        ChangeInjectorSkin(0);
                                        CameraTo(3.3f, {-1.65f, -0.7f, -10}, cameraMoveSeconds);
                                    }},
                                   closeUp);
        Hosts("blusette_Dok_show_injection", "wendil_Dok_show_injection", "tibbo_Dok_show_injection", false);
        break;
    }
    case 2: {
        playFx("injection", 0.5f);
        auto give = skelDoc->SetAnimation(0, "Dok_an_injection", false);
        // The syringe's slots go back to the setup pose 2 s before the animation ends, so a 6 s
        // one resets at 4.
        const float reset = std::max(0.f, (give ? give->Duration() : 0.f) - 2);
        DelayedCallHandler::Invoke(this, {this, &Self::ResetAttachments}, reset);
        Hosts("blusette_an_injection", "wendyl_Dok_an_injection", "tibbo_Dok_an_injection", false);
        break;
    }
    case 3:
        // The sound, the suitcase's trigger and the camera move share the same 0.5 s delay; change
        // them together.
        DelayedCallHandler::Invoke(this, {this, [playFx] { playFx("close_suitcase", 1); }}, 0.5f, true);
        skelDoc->SetAnimation(0, "Doc_stacks_accessories_closed_case", false);
        Animate(skelBlusette, "blusette_Doc_talk_activ");
        DelayedCallHandler::Invoke(this,
                                   {this,
                                    [this] {
                                        if (animSuitcase) animSuitcase->SetTrigger("Close");
                                        CameraTo(wideSize, {-0.85f, 0, -10}, cameraMoveSeconds);
                                    }},
                                   0.5f);
        break;
    case 4:
        delayPhrase_2 = Say("6wj-2");
        Animate(skelDoc, "Doc_talk");
        Hosts("blusette_Doc_talk", "wendil_Dok_talk", "tibbo_Dok_talk", false);
        next(delayPhrase_2);
        break;
    case 5: {
        const float line = Say("6wj-3");
        // Sets the position alone, as stage 3 has already asked for the wide size.
        if (objCam) objCam->SetPosition({0, 0, -10});
        if (_cloudsController) _cloudsController->StartRoutine(_cloudsController->HidePirra());
        StartRoutine(ThoughtClouds());
        Hosts("blusette_Doc_talk_activ", "wendil_Doc_talk_activ", "tibbo_Doc_talk_activ");
        next(line);
        break;
    }
    case 6: {
        const float line = Say("blusette_i_know");
        Animate(skelBlusette, "idle_talk_2");
        Animate(skelDoc, "Doc_idle");
        Animate(skelWendle, "wendil_Dok_show_injection");
        Animate(skelTibbo, "tibbo_Dok_an_injection");
        next(line);
        break;
    }
    case 7:
        delayPhrase_5 = Say("6wj-4");
        Animate(skelBlusette, "idle_talk");
        Animate(skelDoc, "Doc_idle_nods_his_head");
        Animate(skelWendle, "wendil_Dok_show_injection");
        Animate(skelTibbo, "tibbo_Dok_an_injection");
        CameraTo(2.2f, {-3.3f, -1.6f, -10}, cameraMoveSeconds);
        next(delayPhrase_5);
        break;
    case 8:
        // This line is spoken on through stages 9 and 10, so its length is kept in a field for
        // stage 11.
        delayPhrase_5 = Say("6wj-5");
        Animate(skelBlusette, "idle_talk_2");
        Animate(skelDoc, "Doc_idle");
        Animate(skelWendle, "wendil_Dok_show_injection");
        Animate(skelTibbo, "tibbo_Dok_an_injection");
        next(2);
        break;
    case 9:
        CameraAt(wideSize, {0, 0, -10});
        Hosts("idel", "joy", "joy");
        Animate(skelDoc, "Doc_idle_nods_his_head");
        next(1);
        break;
    case 10:
        CameraTo(2, {-5.5f, -1.8f, -10}, cameraMoveSeconds);
        Hosts("idel", "idel", "idle_talk_2");
        next(2);
        break;
    case 11:
        CameraAt(wideSize, {0, 0, -10});
        Hosts("idel", "speaking", "idel");
        Animate(skelDoc, "Doc_idle");
        // Stages 8, 9 and 10 have used up 2 + 1 + 2 = 5 s of the line, and the rest is waited out
        // here: a 7.5 s line leaves 2.5, one under 5 s leaves 0. Changing those waits means
        // changing this 5.
        delayPhrase_5 = std::max(delayPhrase_5 - 5, 0.f);
        next(delayPhrase_5);
        break;
    case 12: {
        const float line = Say("6wj-6");
        auto yes = skelDoc->SetAnimation(0, "Yes", false);
        DelayedCallHandler::Invoke(this, {this, [this] { Animate(skelDoc, "Doc_idle"); }}, yes ? yes->Duration() : 0.f);
        Hosts("idel", "idel", "idel");
        next(line);
        break;
    }
    case 13: RunToFriends(); break;
    case 14:
        Say("vemm_vemm");
        // One figure stands in for all three friends during the huddle, so they are hidden as it
        // appears.
        for (auto* friendObject : {objBlusette.Get(), objWendle.Get(), objTibbo.Get()})
            if (friendObject) friendObject->SetActive(false);
        if (objVemmVemm) objVemmVemm->SetActive(true);
        Animate(skelVemmVemm, "vemm1", false);
        next(huddleSeconds);
        break;
    case lastStage: SceneLoader::LeaveTo(Scenes::Sofa); break;
    default: break;
    }
}

ENGINE_REGISTER_COMPONENT(CScene1Controller);

}  // namespace Game
