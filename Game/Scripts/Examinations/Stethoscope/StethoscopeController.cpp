/*
 * Runs the stethoscope examination as a chain of steps driven by static events from the head, the
 * zones, the remedies, the patient and the buttons. The flags choosing, lookChosen, illFound,
 * scratching and remedyTaken say which step is current, and handlers test them first, so a late
 * event or delayed call falls through. Finding the ill zone splits the path: a heel goes through
 * HeelStep and repeated scratches, another zone through RemedyStep and one fed remedy. Both
 * branches return the camera and end in Final. Start must run first, since it stores the camera's
 * home view and finds the patient that later steps use.
 */
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/Shared/WalkAside.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscope.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscopePill.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeCharacter.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeTray.h"
#include "Game/Scripts/Examinations/Stethoscope/ZoneController.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/CameraZoom.h"
#include "Game/Scripts/Interface/PanelsShowController.h"
#include "Game/Scripts/Rope/TubeRopeLine.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;
using Z = StethoscopeZones;

namespace {

// The returned sound serves two purposes for callers: its completion starts the next step, and its
// remaining time sets when Final runs. Releasing the voice group comes first, so the new lines do
// not share it with an earlier one.
Qel::Audio::PlayingSound Voices(const std::vector<std::string>& names)
{
    AudioController::Release(StreamGroup::VOICE);
    return AudioController::PlaySound(names, StreamGroup::VOICE, StethoscopeController::voiceInterval);
}

// The pixel column at the screen's width is turned into a world x when called, so the result
// belongs to the view of that moment. Callers ask again instead of keeping the number, because the
// camera moves during the scene.
float ScreenRight()
{
    return Engine::Screen::ScreenToWorld({static_cast<float>(Engine::Screen::Width()), 0}).x;
}

}  // namespace

// The strings are the names under which the members are known outside the code, so renaming a
// member must leave its string alone or change its users too. Final and PunchScale are listed to
// be reachable by name.
void StethoscopeController::Reflect(Engine::Schema<StethoscopeController>& s)
{
    s.Field("UICamera", &Self::UICamera)
        .Field("stethoscopeController", &Self::stethoscopeController)
        .Field("allMovablePills", &Self::allMovablePills)
        .Field("trayWithPill", &Self::trayWithPill)
        .Field("nurse", &Self::nurse)
        .Field("stethoscopeVariantsPanel", &Self::stethoscopeVariantsPanel)
        .Field("stethoscopePanel", &Self::stethoscopePanel)
        .Field("emotionsIndicator", &Self::emotionsIndicator)
        .Field("emotionsIndicatorFill", &Self::emotionsIndicatorFill)
        .Field("buttonChoosingDone", &Self::buttonChoosingDone)
        .Field("stethoscopeParts", &Self::stethoscopeParts)
        .Field("stethoscopePartsInPanel", &Self::stethoscopePartsInPanel)
        .Field("stethoscopeRopeMaterial", &Self::stethoscopeRopeMaterial)
        .Field("lineImage", &Self::lineImage)
        .Field("tubeRopeLine", &Self::tubeRopeLine)
        .Field("skinButtonPos", &Self::skinButtonPos)
        .Field("doneButtonPos", &Self::doneButtonPos)
        .Field("startStetoscopePos", &Self::startStetoscopePos)
        .Field("heartPos", &Self::heartPos)
        .Field("lungsPos", &Self::lungsPos)
        .Field("stomachPos", &Self::stomachPos)
        .Field("heelPos", &Self::heelPos)
        .Field("heartPillPos", &Self::heartPillPos)
        .Field("mintPillPos", &Self::mintPillPos)
        .Field("candiePos", &Self::candiePos)
        .Field("pillPosInChar", &Self::pillPosInChar)
        .Field("dragHeelPoses", &Self::dragHeelPoses)
        .Field("stethoscopeOnWendle", &Self::stethoscopeOnWendle)
        .Field("listeningCameraPosition", &Self::listeningCameraPosition)
        .Field("listeningCameraSize", &Self::listeningCameraSize)
        .Field("heelStrokeHalf", &Self::heelStrokeHalf)
        .Method("Final", &Self::Final)
        .Method("PunchScale", &Self::PunchScale);
}

// The head and the remedies share one inChar handler, because both only need the finger hint taken
// away on arrival.
void StethoscopeController::OnEnable()
{
    ListenWhileEnabled(ZoneController::operationFinished, &Self::OnZoneControllerOperationFinished);
    ListenWhileEnabled(AItemStethoscopeController::operationPillFinished, &Self::OnOperationPillFinished);
    ListenWhileEnabled(StethoscopeCharacter::scrapping, &Self::OnScrapping);
    ListenWhileEnabled(StethoscopeButtonController::tapOn, &Self::OnStethoscopeChahge);
    ListenWhileEnabled(MovableStethoscope::onStartMove, &Self::MovableStethoscope_onStartMove);
    ListenWhileEnabled(MovableStethoscope::inChar, &Self::OnMovableStethoscopeInChar);
    ListenWhileEnabled(MovableStethoscopePill::inChar, &Self::OnMovableStethoscopeInChar);
    ListenWhileEnabled(ButtonDoneController::tapOn, &Self::OnButtonChoosingDoneClick);
}

void StethoscopeController::OnDisable()
{
    StopHint();
}

void StethoscopeController::Start()
{
    // Only the size and height are remembered; MoveCameraOut supplies x 0 and z -10 itself.
    // Without a main camera the defaults 5.4 and 0 stay in force.
    if (auto* camera = Engine::Camera::Main()) {
        startOrtoSize = camera->orthographicSize;
        startYCamPos = camera->gameObject().Position().y;
    }
    if (auto* panel = stethoscopeVariantsPanel.Get()) PanelsShowController::ShowVerticalPanel(*panel, true, false);
    if (auto* panel = stethoscopePanel.Get()) PanelsShowController::ShowLargeHorisontalPanel(*panel, true, true);
    GetCharacters();
    // The reference stays empty when no figure comes or it lacks the component, so code using
    // charController has to test it.
    if (auto figure = SetCharacter()) charController = figure->GetComponent<StethoscopeCharacter>();
    if (auto* tube = tubeRopeLine.Get()) tube->SetEnableDisable(false);
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    // The child may have dragged the head away during the short
                                    // delay, which ends the choosing; the tap hint would then
                                    // point at a panel that is leaving.
                                    if (!choosing || !skinButtonPos) return;
                                    Hint([this](FingerHintController& h) { h.StartTap(*skinButtonPos, {}, 1); });
                                }},
                               firstHintDelay);
}

void StethoscopeController::OnStethoscopeChahge(const StethoscopeButtonController::Parts& parts,
                                                Engine::Color ropeColor)
{
    // The panel is on its way out once the head has been taken: a late tap changes nothing.
    if (!choosing) return;
    // One index addresses the same part in the room and in the panel. The two lists may be shorter
    // than parts or hold empty entries; such places are skipped, and the other picture still
    // changes.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i < stethoscopeParts.size())
            if (auto* part = stethoscopeParts[i].Get()) part->sprite = parts[i];
        if (i < stethoscopePartsInPanel.size())
            if (auto* picture = stethoscopePartsInPanel[i].Get()) picture->sprite = parts[i];
    }
    if (auto* picture = lineImage.Get()) picture->color = ropeColor;
    if (auto* tube = stethoscopeRopeMaterial.Get()) tube->color = ropeColor;
    // This is what lets the done button work; the button itself is switched on just below, after a
    // look has been picked.
    lookChosen = true;
    if (auto* done = buttonChoosingDone.Get()) {
        done->gameObject().SetActive(true);
        done->Fall();
    }
    if (doneButtonPos) Hint([this](FingerHintController& h) { h.StartTap(*doneButtonPos, {0, 1, 0}, 1); });
}

void StethoscopeController::PunchScale()
{
    auto* object = stethoscopeOnWendle.Get();
    if (!object) return;
    // A second tap can come in mid-swing. Stopping the old tween and restoring the rest scale,
    // mirrored in x, makes the new punch start from rest; otherwise the squeezed scale would
    // become the new base and the shape would drift.
    Engine::Tweens::Kill(*object);
    object->SetLocalScale({-1, 1, 1});
    Engine::Tween::PunchScale(*object, {-0.1f, 0.1f, 1}, 2, 3, 0).SetEase(Engine::Ease::Linear);
}

void StethoscopeController::CloseChoice()
{
    // Cleared before anything else, since both ways of ending the choice test it: whichever comes
    // first, button or drag, shuts out the other.
    choosing = false;
    StopHint();
    if (auto* panel = stethoscopeVariantsPanel.Get()) PanelsShowController::ShowVerticalPanel(*panel, false, false);
    // The big picture of the stethoscope would hang over the patient for the rest of the scene.
    if (auto* panel = stethoscopePanel.Get()) PanelsShowController::ShowLargeHorisontalPanel(*panel, false, true);
    if (auto* done = buttonChoosingDone.Get()) done->gameObject().SetActive(false);
    // The head is used from now on: it hangs on its tube.
    if (auto* tube = tubeRopeLine.Get()) tube->SetEnableDisable(true);
    // The heel, listened to and then scratched, lies at the bottom edge of the screen, where the
    // banner would cover it: the banner stays away for the rest of the examination.
    Qel::ADS::Core::AdsManager::HideSmallBanner();
}

// Confirming needs a picked look, while dragging the head does not. This path also raises
// tapOnBtnDone, speaks and zooms in, none of which the drag path does.
void StethoscopeController::OnButtonChoosingDoneClick()
{
    if (!choosing || !lookChosen) return;
    CloseChoice();
    tapOnBtnDone.Raise();
    Voices({"6wj-199", "6wj-200"});
    MoveCameraIn();
}

void StethoscopeController::MovableStethoscope_onStartMove()
{
    if (!choosing) return;
    CloseChoice();
    // Without the zoom, which brings the first zone hint, no hint would ever come.
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    // Things may have changed within the delay: a docked head is
                                    // already listening, and a found ill zone leaves nothing to
                                    // search for.
                                    auto* head = stethoscopeController.Get();
                                    if (!head || head->Docked() || illFound) return;
                                    NextZoneHint();
                                }},
                               firstHintDelay);
}

void StethoscopeController::OnMovableStethoscopeInChar()
{
    StopHint();
}

Engine::Tween StethoscopeController::MoveCameras(Engine::Vec3 position, float size)
{
    return CameraZoom::Move(UICamera.Get(), position, size, zoomSeconds);
}

void StethoscopeController::MoveCameraIn()
{
    // The view's right edge is its centre plus half-height times aspect. At 16:9 that is -0.42 + 3
    // * 1.78, about 4.91, so a nurse standing beyond x 3.81 (4.91 less her half width 1.1) is sent
    // to about 6.01.
    auto move = MoveCameras(listeningCameraPosition, listeningCameraSize);
    // Where the close view would cut her off at its right edge, she leaves it.
    float viewRight = listeningCameraPosition.x + listeningCameraSize * Engine::Screen::Aspect();
    NurseMakesRoom(viewRight, viewRight);
    // A move that is not active has no completion to wait for, so the first zone hint is given
    // directly; otherwise it would be lost.
    if (move.IsActive())
        move.OnComplete([this] { NextZoneHint(); });
    else
        NextZoneHint();
}

void StethoscopeController::MoveCameraOut()
{
    MoveCameras({0, startYCamPos, -10}, startOrtoSize);
    NurseComesBack();
}

Engine::GameObject* StethoscopeController::ZoneAnchor(StethoscopeZones zone) const
{
    const Engine::Ref<Engine::GameObject>* anchor = nullptr;
    switch (zone) {
    case Z::HEART: anchor = &heartPos; break;
    case Z::LUNGS: anchor = &lungsPos; break;
    case Z::STOMACH: anchor = &stomachPos; break;
    case Z::HEEL: anchor = &heelPos; break;
    }
    // An anchor set in the scene wins over the patient's own zone. If neither exists the result is
    // null, and the caller draws no hint.
    if (anchor && *anchor) return anchor->Get();
    if (auto* patient = charController.Get())
        for (auto& z : patient->zones)
            if (z && z->type == zone) return &z->gameObject();
    return nullptr;
}

// The heel has no remedy, so it gives null; its branch goes to HeelStep and does not ask for an
// anchor here.
Engine::GameObject* StethoscopeController::RemedyAnchor(StethoscopeZones zone) const
{
    switch (zone) {
    case Z::HEART: return heartPillPos.Get();
    case Z::LUNGS: return mintPillPos.Get();
    case Z::STOMACH: return candiePos.Get();
    case Z::HEEL: return nullptr;
    }
    return nullptr;
}

// Two passes over a fixed order. Say all four zones are lit: the heel is shown first and marked
// played. If the child listens to the heart instead, the next call skips the heel as played and
// the heart as dark, and shows the lungs, then the stomach. After those, the first pass finds
// nothing and the second returns to the heel, still lit. With no patient, no zone counts as lit
// and no hint appears.
void StethoscopeController::NextZoneHint()
{
    if (illFound) return;
    auto* patient = charController.Get();
    auto lit = [patient](Z zone) {
        if (patient)
            for (auto& z : patient->zones)
                if (z && z->type == zone && z->Lit()) return true;
        return false;
    };
    auto point = [this](Z zone) {
        // Recorded before the anchors are checked, so the list also holds zones whose gesture
        // could not be drawn for want of a start or a target.
        hinted.push_back(zone);
        auto* target = ZoneAnchor(zone);
        if (startStetoscopePos && target)
            Hint([&](FingerHintController& h) { h.StartDragNDrop(*startStetoscopePos, *target, hintScale); });
    };
    struct Step {
        Z zone;
        bool* played;
    };
    const Step order[] = {{Z::HEEL, &onHeelPlayed},
                          {Z::HEART, &onHeartPlayed},
                          {Z::LUNGS, &onLungsPlayed},
                          {Z::STOMACH, &onStomachPlayed}};
    for (auto [zone, played] : order) {
        // A zone already listened to is dark: pointing there would show the child nothing to do.
        if (*played || !lit(zone)) continue;
        *played = true;
        point(zone);
        return;
    }
    // The head may have stopped on another zone on its way to the one shown; the zones still lit
    // are shown again, or a child who follows the finger would be left with none.
    for (auto [zone, played] : order)
        if (lit(zone)) {
            point(zone);
            return;
        }
}

void StethoscopeController::OnZoneControllerOperationFinished(bool isTarget, ZoneController* zone)
{
    if (!zone || illFound) return;
    StopHint();
    auto* head = stethoscopeController.Get();
    if (!isTarget) {
        if (head) head->FinishOperationWithCharacter();
        // The zone must be switched off before NextZoneHint runs, because that method picks by
        // Lit() and could otherwise send the child back to the zone just heard.
        zone->Activate(false);
        AudioController::Release(StreamGroup::VOICE);
        AudioController::PlayVoice("6wj-201", 1, false);
        NextZoneHint();
        return;
    }
    // Set before the closing steps: from here NextZoneHint returns at once, including calls still
    // waiting on the zoom or a delay, and further zone results are ignored.
    illFound = true;
    if (auto* patient = charController.Get()) patient->ActivateteZones(false);
    if (head) {
        head->Undock();
        head->MoveInFinalPosistion();
    }
    // Copied out of the zone so that the callback below keeps a plain value and does not depend on
    // the zone pointer when the voices end.
    Z type = zone->type;
    if (type == Z::HEEL) {
        Voices({"6wj-208"}).OnComplete({this, &Self::HeelStep});
        return;
    }
    // The row is chosen by the zone's numeric value, so heart, lungs and stomach must be numbered
    // 0 to 2. The heel has no row and has to return above; a new zone type needs its own row or
    // branch.
    static constexpr const char* lines[][2] = {{"6wj-202", "6wj-203"}, {"6wj-204", "6wj-205"}, {"6wj-206", "6wj-207"}};
    auto& pair = lines[static_cast<int>(type)];
    Voices({pair[0], pair[1]}).OnComplete({this, [this, type] { RemedyStep(type); }});
}

void StethoscopeController::RemedyStep(StethoscopeZones zone)
{
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice("6wj-209", 1, false);
    if (auto* tray = trayWithPill.Get()) {
        tray->SetActive(true);
        // TrayX fills this with the tray's left edge at its stopping place, not where it is now,
        // so the nurse starts leaving while the tray is still sliding in.
        float left = 0;
        Engine::Tween::MoveX(*tray, TrayX(*tray, &left), zoomSeconds);
        NurseMakesRoom(left, ScreenRight());
    }
    auto* patient = charController.Get();
    if (patient) {
        if (zone == Z::HEART) patient->ActivateHintHeartPill(true);
        if (zone == Z::LUNGS) patient->ActivateHintMintPill(true);
        if (zone == Z::STOMACH) patient->ActivateHintCandie(true);
        patient->ActivatePillCollider(true);
    }
    // Marks the remedies that fit the ill zone; the others keep whatever value they had.
    for (auto& pill : allMovablePills)
        if (auto* p = pill.Get(); p && p->type == zone) p->isTarget = true;
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this, zone] {
                                    // A quick child can feed the patient before the delay is over,
                                    // and the finger would then show a finished task.
                                    if (remedyTaken) return;
                                    auto* from = RemedyAnchor(zone);
                                    Engine::GameObject* to = pillPosInChar.Get();
                                    if (!to)
                                        if (auto* patient = charController.Get(); patient && patient->colliderHint)
                                            to = &patient->colliderHint->gameObject();
                                    if (from && to)
                                        Hint([&](FingerHintController& h) { h.StartDragNDrop(*from, *to, hintScale); });
                                }},
                               remedyHintDelay);
}

float StethoscopeController::TrayX(Engine::GameObject& tray, float* left) const
{
    // The tray sits near the screen's right edge, clear of the patient. Where that leaves less room
    // than its row of remedies needs, it takes its narrower way; only when even that is too wide is
    // it made smaller, rather than covering the body.
    tray.SetLocalScale({1, 1, 1});
    // Example with the screen's right edge at 5 and the body's at 0.5: edge is 4.9, x 2.5, clear
    // 1.8 and room 3.1. A tray 3 wide keeps scale 1, but its left side at 1.0 would pass clear, so
    // x becomes 3.4 and the left side 1.9. A tray 4 wide shrinks to 0.775 and spans 1.8 to 4.9.
    float right = ScreenRight();
    float edge = right - trayEdgeMargin;
    float x = right - trayInset;
    float clear = BodyRight() + trayClearance;
    // With no marks to measure, BodyRight gives minus infinity. Room is then unlimited, the scale
    // stays 1 and the tray keeps its usual inset, limited only by the screen edge.
    float room = std::isfinite(clear) ? edge - clear : std::numeric_limits<float>::infinity();
    float width = 2 * trayInset;
    // The sprite is measured at full size, which is why the scale was reset above; a scale left
    // from an earlier call would be counted twice. With neither component, twice the inset stands
    // in for the width.
    if (auto* layouts = tray.GetComponent<StethoscopeTray>())
        width = layouts->Arrange(room);
    else if (auto* sprite = tray.GetComponent<Engine::SpriteRenderer>())
        width = sprite->Bounds().width;
    // The lower bound on width avoids dividing by zero. When room is very small or negative the
    // minimum scale wins, and the tray may then reach past clear.
    float scale = std::clamp(room / std::max(width, 1e-3f), trayMinScale, 1.f);
    float half = width * scale / 2;
    // Too near the patient where it would stop, it goes on to the edge: a tail or a paw reaches
    // further than the listening zones do.
    if (x - half < clear) x = edge - half;
    tray.SetLocalScale({scale, scale, 1});
    // Keeps the right side on screen when the tray is wider than its inset allows: at width 5.2
    // and full scale, x moves from right - 2.5 to right - 2.7.
    x = std::min(x, edge - half);
    if (left) *left = x - half;
    return x;
}

void StethoscopeController::NurseMakesRoom(float clearOf, float viewRight)
{
    auto* figure = nurse.Get();
    // A stored home means she has already been sent away. Without that test the call for the tray,
    // coming after the one for the zoom, would save her place outside the picture as home and she
    // would never return to her spot.
    if (!figure || !std::isnan(nurseHome)) return;
    float x = figure->gameObject().Position().x;
    if (x + nurseHalfWidth <= clearOf) return;
    nurseHome = x;
    WalkAside::To(*figure, viewRight + nurseHalfWidth);
}

void StethoscopeController::NurseComesBack()
{
    if (std::isnan(nurseHome)) return;
    if (auto* figure = nurse.Get()) WalkAside::To(*figure, nurseHome);
    // Back to not-a-number, which marks her as at home and lets NurseMakesRoom send her out again.
    nurseHome = std::numeric_limits<float>::quiet_NaN();
}

// Takes the furthest right edge among the zone marks and the three remedy hints at the mouth.
// Minus infinity is the starting value and also the answer when there is no patient or no mark,
// which TrayX handles.
float StethoscopeController::BodyRight() const
{
    // Measured by the marks, which keep their size switched off; the zones' colliders are off by
    // the time the tray comes, and an off collider has no extent.
    float right = -std::numeric_limits<float>::infinity();
    auto reach = [&right](const Engine::SpriteRenderer* mark) {
        if (mark) right = std::max(right, mark->Bounds().xMax());
    };
    if (auto* patient = charController.Get()) {
        for (auto& z : patient->zones)
            if (auto* zone = z.Get()) reach(zone->spriteRenderer.Get());
        for (auto* hint : {&patient->pillHeartHint, &patient->mintPillHint, &patient->candieHint}) reach(hint->Get());
    }
    return right;
}

void StethoscopeController::OnOperationPillFinished()
{
    // One remedy ends the step. A second event would otherwise start the voices again and schedule
    // Final twice; the flag also silences the delayed remedy hint.
    if (remedyTaken) return;
    remedyTaken = true;
    StopHint();
    if (auto* tray = trayWithPill.Get()) {
        // The callback holds a reference and asks it again when the slide ends, so a tray that has
        // gone by then is skipped.
        Engine::Ref<Engine::GameObject> t(tray);
        Engine::Tween::MoveX(*tray, ScreenRight() + trayOutside, zoomSeconds).OnComplete([t] {
            if (auto* o = t.Get()) o->SetActive(false);
        });
    }
    auto voices = Voices({"6wj-212", "6wj-44"});
    // The length is read as the voices start, because Final is timed from now. If they last 3
    // seconds, the camera goes back at 3 and Final runs at 3.5.
    float length = voices.TimeLeft();
    voices.OnComplete({this, &Self::MoveCameraOut});
    DelayedCallHandler::Invoke(this, {this, &Self::Final}, length + finalAfterVoices);
}

void StethoscopeController::HeelStep()
{
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice("6wj-213", 1, false);
    if (auto* panel = emotionsIndicator.Get()) PanelsShowController::ShowHorisontalPanel(*panel, true, true);
    if (auto* patient = charController.Get()) {
        patient->ActivateScrapingZoneCollider(true);
        patient->ActivateScrapingZoneImage(true);
    }
    // Opens the gate for OnScrapping and HeelHint. It must be set before the delayed hint fires,
    // or that hint would return without drawing.
    scratching = true;
    DelayedCallHandler::Invoke(this, {this, &Self::HeelHint}, remedyHintDelay);
}

void StethoscopeController::HeelHint()
{
    if (!scratching) return;
    Engine::Vec3 from, to;
    // Two set poses give the stroke. Otherwise it is centred on the patient's scratching spot:
    // with the spot at x 1 it runs from 0.55 to 1.45. With neither, there is no hint.
    if (dragHeelPoses.size() >= 2 && dragHeelPoses[0] && dragHeelPoses[1]) {
        from = dragHeelPoses[0]->Position();
        to = dragHeelPoses[1]->Position();
    } else if (auto* patient = charController.Get(); patient && patient->scrappingZone) {
        auto at = patient->scrappingZone->Position();
        from = {at.x - heelStrokeHalf, at.y, 0};
        to = {at.x + heelStrokeHalf, at.y, 0};
    } else {
        return;
    }
    Hint([&](FingerHintController& h) { h.StartDrag(from, to, hintScale); });
}

void StethoscopeController::OnScrapping()
{
    // Only the calm-down step counts: a drag on the patient before or after it is no scratch.
    if (!scratching) return;
    auto* fill = emotionsIndicatorFill.Get();
    if (!fill) return;
    // The gesture is restarted at each counted scratch, so the finger begins its stroke afresh
    // instead of running on from before.
    StopHint();
    HeelHint();
    // From an empty bar it takes about twenty scratches of 0.05. As the patient raises at most one
    // per 0.3 seconds, calming it takes some six seconds of rubbing.
    fill->SetValue(fill->Value() + scratchStep);
    float value = fill->Value();
    // Two limits, because the slider's maximum is set outside this code: a maximum below 1 ends
    // the step there, and a larger one still ends it at 1.
    if (value >= fill->maxValue || value >= 1) {
        // Cleared first, so that further scratches cannot run this ending again and a heel hint
        // still waiting does not appear.
        scratching = false;
        StopHint();
        fill->SetValue(1);
        if (auto* patient = charController.Get()) {
            patient->ActivateScrapingZoneCollider(false);
            patient->ActivateScrapingZoneImage(false);
            patient->JoyRandAnimation();
        }
        auto voices = Voices({"6wj-212", "6wj-44"});
        // Here the camera leaves while the voices are still speaking, and Final follows as they
        // end, without the extra half second of the remedy branch.
        float length = voices.TimeLeft();
        if (auto* panel = emotionsIndicator.Get()) PanelsShowController::ShowHorisontalPanel(*panel, false, true);
        MoveCameraOut();
        DelayedCallHandler::Invoke(this, {this, &Self::Final}, length);
    } else if (!AudioController::IsSoundPlaying("scraping", StreamGroup::FX)) {
        AudioController::PlaySound("scraping", StreamGroup::FX);
    }
    // Spoken once, on the first scratch that takes the bar past half. Unlike Voices, it does not
    // release the voice group first, so it does not cut a line short that way.
    if (value > halfwayFill && !heelHintPlayed) {
        heelHintPlayed = true;
        if (!AudioController::IsSoundPlaying("6wj-214", StreamGroup::VOICE) &&
            !AudioController::IsSoundPlaying("6wj-215", StreamGroup::VOICE))
            AudioController::PlaySound(std::vector<std::string>{"6wj-214", "6wj-215"}, StreamGroup::VOICE,
                                       voiceInterval);
    }
}

void StethoscopeController::Final()
{
    // The delay has to be handed over before Start is called. It equals the patient's
    // walkOutSeconds, 4 seconds, so look at both when changing either.
    ending.nextSceneDelay = nextSceneDelay;
    ending.Start(*this, DiagnosticsTypes::STETHOSCOPE, Scenes::TelegaChoose, [this] {
        Qel::ADS::Core::AdsManager::HideSmallBanner();
        if (auto* patient = charController.Get()) patient->GoExit();
    });
}

ENGINE_REGISTER_COMPONENT(StethoscopeController);

}  // namespace Game
