/*
 * Runs the vision test in two halves: the eye chart that the child picks from the wall, then
 * colour plates until none is left. Stages are chained by the ends of voice lines, not by a
 * per-frame update. AskRow draws a target, SetButton lays out the answers and sends the pointer,
 * and OnPointerArrived opens the buttons; answers move the row up or down until EndChart hands
 * over to SetDaltonismTable. Callbacks can come late, so `layout`, `answeredLayout`, `imgFinded`
 * and `plateFound` decide which still count. Final ends the test.
 */
#include "Game/Scripts/Examinations/TestingVision/TestingVisionController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Engine/World/Template.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/UI/GetScreen.h"
#include "Game/Scripts/Examinations/Shared/WalkAside.h"
#include "Game/Scripts/Examinations/TestingVision/ButtonSymbol.h"
#include "Game/Scripts/Examinations/TestingVision/CircleRotation.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismElement.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismTable.h"
#include "Game/Scripts/Examinations/TestingVision/SoundSymbol.h"
#include "Game/Scripts/Examinations/TestingVision/Table.h"
#include "Game/Scripts/Examinations/TestingVision/TableOnWall.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/CameraZoom.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {

// Releases the voices and plays the lines one after another, `gap` seconds apart.
Qel::Audio::PlayingSound Voices(std::vector<std::string> names, float gap = 0)
{
    AudioController::Release(StreamGroup::VOICE);
    // A single line has no neighbour to be spaced from, so `gap` plays no part here.
    if (names.size() == 1) return AudioController::PlayVoice(names.front());
    return AudioController::PlaySound(names, StreamGroup::VOICE, gap);
}

// Picks one name at random; the list must not be empty, since the chosen entry is read without a
// check.
std::string AnyOf(std::initializer_list<const char*> names)
{
    return *(names.begin() + Engine::Random::Range(0, static_cast<int>(names.size())));
}

std::string AskForSymbol()
{
    return AnyOf({"6wj-112", "6wj-113", "6wj-114"});
}

}  // namespace

void TestingVisionController::Reflect(Engine::Schema<TestingVisionController>& s)
{
    s.Field("UICamera", &Self::UICamera)
        .Field("buttons", &Self::buttons)
        .Field("tablesOnWall", &Self::tablesOnWall)
        .Field("tablesOnWallHolder", &Self::tablesOnWallHolder)
        .Field("tablesTemplates", &Self::tablesTemplates)
        .Field("daltonismTablesTemplates", &Self::daltonismTablesTemplates)
        .Field("symbolsPanel", &Self::symbolsPanel)
        .Field("tableInstantiatePos", &Self::tableInstantiatePos)
        .Field("circleController", &Self::circleController)
        .Field("pointer", &Self::pointer)
        .Field("doctor", &Self::doctor)
        .Field("chartCameraPosition", &Self::chartCameraPosition)
        .Field("plateCameraPosition", &Self::plateCameraPosition)
        .Field("plateCameraSize", &Self::plateCameraSize)
        .Field("answerHintOffset", &Self::answerHintOffset)
        .Method("Final", &Self::Final);
}

void TestingVisionController::OnEnable()
{
    ListenWhileEnabled(ButtonSymbol::tapOn, &Self::CheckButton);
    ListenWhileEnabled(ButtonSymbol::isTarget, &Self::OnIsTarget);
    ListenWhileEnabled(TableOnWall::tapOn, &Self::OnTableOnWallTapOn);
    ListenWhileEnabled(DaltonismElement::tapOn, &Self::OnDaltonismElementTapOn);
}

// Takes the finger away with the test, so that it does not go on pointing once this component is
// off.
void TestingVisionController::OnDisable()
{
    StopHint();
}

void TestingVisionController::Start()
{
    // Must be read before any zoom: this size is the unzoomed view that the chart's zoom is
    // reckoned from and that DoctorMakesRoom compares against.
    if (auto* camera = Engine::Camera::Main()) startSizeCam = camera->orthographicSize;
    GetCharacters();
    SetCharacter();
    EnableButtons(false);
    if (auto* ring = circleController.Get()) ring->gameObject().SetActive(false);
    // The wall charts come in only after both greeting lines have ended.
    Voices({"6wj-108", "6wj-109"}, voiceInterval).OnComplete({this, &Self::ShowWallCharts});
}

void TestingVisionController::ShowWallCharts()
{
    AudioController::PlaySound("Throw", StreamGroup::FX);
    if (auto* holder = tablesOnWallHolder.Get())
        Engine::Tween::MoveY(*holder, 0, wallChartsSeconds).SetEase(Engine::Ease::InElastic);
    DelayedCallHandler::Invoke(
        this,
        {this,
         [this] {
             // The child may have chosen a chart before the delay ran out, and then there is
             // nothing on the wall to point at.
             if (table || tablesOnWall.empty()) return;
             auto& chart = tablesOnWall[static_cast<std::size_t>(
                 Engine::Random::Range(0, static_cast<int>(tablesOnWall.size())))];
             if (auto* c = chart.Get())
                 Hint([c](FingerHintController& h) { h.StartTap(c->gameObject(), {}, wallChartHintScale); });
         }},
        wallChartHintDelay);
}

void TestingVisionController::OnTableOnWallTapOn(const std::string& name)
{
    // One chart a visit: the wall charts are gone once one is chosen.
    if (table) return;
    Table* source = nullptr;
    // Finds the chart template with the same object name as the touched wall chart; if several
    // share the name, the last one is used.
    for (auto& t : tablesTemplates)
        if (auto* candidate = t.Get(); candidate && candidate->gameObject().Name() == name) source = candidate;
    // Leaves before anything is hidden, so a name without a template keeps the wall charts up for
    // another choice.
    if (!source) return;
    StopHint();
    for (auto& chart : tablesOnWall)
        if (auto* c = chart.Get()) c->gameObject().SetActive(false);
    auto at = tableInstantiatePos ? tableInstantiatePos->Position() : Engine::Vec3{};
    // The test works on a copy beside the template, so the template stays unchanged when EndChart
    // destroys the chart.
    auto& copy = Engine::Instantiate(source->gameObject(), source->gameObject().Parent());
    copy.SetPosition(at);
    copy.SetEulerAngles({0, 0, 0});
    copy.SetActive(true);
    // From here on `table` is set, which turns away further taps on the wall and lets CheckButton
    // take answers.
    table = copy.GetComponent<Table>();
    if (auto* ring = circleController.Get()) ring->gameObject().SetActive(true);
    AskRow(AskForSymbol());
    MoveCameras(chartCameraPosition, startSizeCam * chartZoom);
}

// Starts one round of the chart: the voice asks while the target is drawn, the ring sized and the
// buttons laid out. Only the panel waits for the voice to end. Right and Wrong set `rowNumber`
// before coming back here.
void TestingVisionController::AskRow(const std::string& voice)
{
    auto ask = Voices({voice});
    // The panel comes up once, when the first row is asked for.
    if (symbolsPanel && !symbolsPanel->gameObject().ActiveSelf())
        ask.OnComplete({this, [this] { ShowSymbolsPanel(true); }});
    auto* chart = table.Get();
    if (!chart) return;
    chart->RowPointSet(rowNumber);
    if (auto* ring = circleController.Get()) ring->SetScale(rowNumber);
    SetButton();
}

// Gives each button one symbol of the row, by position, then sends the pointer to the target. With
// six buttons and a row of four, the last two stay hidden.
void TestingVisionController::SetButton()
{
    // A new number for every layout lets a pointer or hint callback from an earlier one see that
    // it is out of date.
    ++layout;
    CancelAnswerHint();
    auto* chart = table.Get();
    if (!chart) return;
    const auto& row = chart->rowTmp;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = buttons[i].Get();
        if (!button) continue;
        // Clears the button first, so that one left without a symbol keeps no name from the last
        // row and cannot pass for the target.
        button->SetName("");
        button->SetPicture(nullptr);
        button->gameObject().SetActive(false);
        if (i >= row.size() || !row[i]) continue;
        button->SetName(row[i]->Name());
        auto* picture = row[i]->GetComponent<Engine::SpriteRenderer>();
        button->SetPicture(picture ? picture->sprite : nullptr);
        button->gameObject().SetActive(true);
    }
    auto* target = chart->Target();
    if (!target) return;
    if (auto* ring = circleController.Get()) ring->SetPos(*target);
    auto* stick = pointer.Get();
    if (!stick) {
        // Without a pointer there is no journey to wait for, so the buttons open at once.
        OnPointerArrived(layout);
        return;
    }
    // Ends a move still under way towards the previous target, so that two moves do not pull at
    // the pointer together.
    Engine::Tweens::Kill(*stick);
    auto at = target->Position();
    // Captured by value: by the time the pointer arrives, `layout` may have moved on, and the
    // comparison shows it.
    int forLayout = layout;
    Engine::Tween::Move(*stick, {at.x, at.y, stick->Position().z}, pointerSeconds)
        .SetLink(gameObject())
        .OnComplete([this, forLayout] { OnPointerArrived(forLayout); });
}

void TestingVisionController::OnPointerArrived(int forLayout)
{
    // The child may have found the target while the pointer was on its way: its arrival must not
    // wake the buttons, or the same target could be counted again.
    if (forLayout != layout || answeredLayout == forLayout) return;
    imgFinded = false;
    EnableButtons(true);
    auto* target = table ? table->Target() : nullptr;
    if (!target) return;
    // Cleared before the name goes out, so that if no button answers, the hint does not point at
    // the last target's button.
    targetSymbol = {};
    symbolSet.Raise(target->Name());
    RequestAnswerHint(forLayout);
}

void TestingVisionController::RequestAnswerHint(int forLayout)
{
    // Drops a hint already waiting, so that at most one is pending.
    CancelAnswerHint();
    answerHint = DelayedCallHandler::Invoke(
        this,
        {this,
         [this, forLayout] {
             // Only the target still waiting for its answer.
             if (forLayout != layout || imgFinded) return;
             // The buttons wait in the hidden panel while the first row is asked for, too asleep to
             // hear the target: it is told again.
             auto* target = table ? table->Target() : nullptr;
             if (!targetSymbol && target) symbolSet.Raise(target->Name());
             if (!targetSymbol) return;
             auto& button = targetSymbol->gameObject();
             Hint([&](FingerHintController& h) { h.StartTap(button, answerHintOffset, answerHintScale); });
         }},
        answerHintDelay);
}

void TestingVisionController::CancelAnswerHint()
{
    DelayedCallHandler::StopDelayedCall(answerHint);
    answerHint = {};
}

// Called back through the button's event after symbolSet names the target; if several buttons
// share the name, the last to answer is kept.
void TestingVisionController::OnIsTarget(Engine::GameObject* button)
{
    if (button) targetSymbol = button->GetComponent<ButtonSymbol>();
}

// Covers hidden buttons too, so a button shown later already has the right state.
void TestingVisionController::EnableButtons(bool enable)
{
    for (auto& b : buttons)
        if (auto* button = b.Get()) button->SetInteractable(enable);
}

void TestingVisionController::CheckButton(const std::string& name)
{
    auto* target = table ? table->Target() : nullptr;
    if (!target || ending.Started()) return;
    // Every answer takes the finger away, and the hint still to come, which was asked for this
    // target's button and would point at a button that may be wrong by then.
    StopHint();
    CancelAnswerHint();
    // Compares names, not objects, so another symbol of the same name in the row counts as right.
    if (name == target->Name())
        Right();
    else
        Wrong();
}

// Closes the buttons, notes the answer and moves one row down. Praise, the symbol's own line and
// the next question then follow one another, each begun when the one before has ended.
void TestingVisionController::Right()
{
    if (imgFinded) return;
    EnableButtons(false);
    imgFinded = true;
    // Marks this layout as answered, so that a pointer still on its way does not open the buttons
    // again when it arrives.
    answeredLayout = layout;
    auto* target = table->Target();
    auto* sound = target ? target->GetComponent<SoundSymbol>() : nullptr;
    // Read now because the next AskRow draws a new target, and EndChart destroys the chart.
    soundName = sound ? sound->GetSoundName() : std::string();
    ++rowNumber;
    // The last row's answer skips the praise and the `right` event; EndChart plays the symbol's
    // line itself.
    if (rowNumber > lastRow) {
        EndChart();
        return;
    }
    right.Raise();
    Voices({AnyOf({"6wj-115", "6wj-116", "6wj-117"})})
        .OnComplete({this, [this] {
                         Voices({soundName})
                             .OnComplete(
                                 {this, [this] {
                                      // `rowNumber` is already the next row, so this comes after
                                      // row 2 is answered. The flag keeps the extra line from
                                      // playing again if the child drops back to row 2 and climbs
                                      // once more.
                                      if (rowNumber == 3 && !hintPlayed) {
                                          hintPlayed = true;
                                          Voices({"6wj-121"}).OnComplete({this, [this] { AskRow(AskForSymbol()); }});
                                          return;
                                      }
                                      AskRow(AskForSymbol());
                                  }});
                     }});
}

// Goes back one row, so a mistake on row 4 asks for a fresh target on row 3. On row 1 the same
// target stays, and neither the `wrong` event nor a voice line follows.
void TestingVisionController::Wrong()
{
    // A target already found waits for its voices; the buttons are off meanwhile.
    if (imgFinded) return;
    if (rowNumber == 1) {
        // Nothing to go back to, but the finger was taken away: it comes back for the same target.
        RequestAnswerHint(layout);
        return;
    }
    --rowNumber;
    wrong.Raise();
    Voices({AnyOf({"6wj-118", "6wj-119", "6wj-120"})}).OnComplete({this, [this] { AskRow(AskForSymbol()); }});
}

void TestingVisionController::ShowSymbolsPanel(bool show)
{
    auto* panel = symbolsPanel.Get();
    if (!panel) return;
    AudioController::PlaySound("Throw", StreamGroup::FX);
    auto& object = panel->gameObject();
    // The slide holds the panel through a reference, so a panel destroyed on the way is skipped
    // rather than written to.
    Engine::Ref<Engine::UI::RectTransform> rect(panel);
    auto slide = [rect](float to) {
        return Engine::Tween::To([rect] { return rect ? rect->anchoredPosition.y : 0.f; },
                                 [rect](float y) {
                                     if (auto* r = rect.Get()) r->anchoredPosition = {0, y};
                                 },
                                 to, panelSeconds);
    };
    // A slide in the other direction may still be running and would fight over the same position.
    Engine::Tweens::Kill(object);
    if (show) {
        // Switched on before it slides in, but off only after it has slid out, so that both
        // movements can be seen.
        object.SetActive(true);
        slide(0).SetLink(object);
        return;
    }
    Engine::Ref<Engine::GameObject> hidden(&object);
    slide(panelHiddenY).SetLink(object).OnComplete([hidden] {
        if (auto* o = hidden.Get()) o->SetActive(false);
    });
}

void TestingVisionController::MoveCameras(Engine::Vec3 position, float size)
{
    CameraZoom::Move(UICamera.Get(), position, size, zoomSeconds);
    DoctorMakesRoom(position, size);
}

// Keeps the doctor out of the zoomed view. With the view centred on x 0, size 3 and aspect 1.5,
// its right edge is at 4.5; for a half width of 1, a doctor at 5 reaches in to 4 and walks to 5.5,
// while one at 6 stays.
void TestingVisionController::DoctorMakesRoom(Engine::Vec3 position, float size)
{
    auto* figure = doctor.Get();
    if (!figure) return;
    if (size >= startSizeCam) {
        // NaN stands for "has not stepped aside", as every real x, 0 included, could be a home.
        if (!std::isnan(doctorHome)) WalkAside::To(*figure, doctorHome);
        doctorHome = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    // Once the doctor has stepped aside, the remembered home is used rather than the present
    // place, so a second zoom does not shift where the doctor returns to.
    float home = std::isnan(doctorHome) ? figure->gameObject().Position().x : doctorHome;
    auto* camera = Engine::Camera::Main();
    float viewRight = position.x + size * (camera ? camera->View().Aspect() : 1);
    if (home - doctorHalfWidth >= viewRight) return;
    doctorHome = home;
    WalkAside::To(*figure, viewRight + doctorHalfWidth);
}

// Sends the pointer off to the right, names the last symbol, then clears the chart away and zooms
// back out. Two more lines play before the camera goes to the first plate, so the chart is gone
// before any plate appears.
void TestingVisionController::EndChart()
{
    StopHint();
    AudioController::Release(StreamGroup::VOICE);
    if (auto* stick = pointer.Get()) {
        Engine::Tweens::Kill(*stick);
        auto at = stick->Position();
        Engine::Tween::Move(*stick, {Qel::GetScreen::Right() + pointerBeyondScreen, at.y, 0}, pointerSeconds);
    }
    Voices({soundName}).OnComplete({this, [this] {
                                        StopHint();
                                        // At the starting size DoctorMakesRoom also sends the
                                        // doctor home, if the doctor had stepped aside.
                                        MoveCameras({0, 0, -10}, startSizeCam);
                                        ShowSymbolsPanel(false);
                                        if (auto* chart = table.Get()) Engine::Destroy(&chart->gameObject());
                                        if (auto* ring = circleController.Get()) ring->gameObject().SetActive(false);
                                        Voices({"6wj-122", "6wj-123"}, voiceInterval)
                                            .OnComplete({this, [this] {
                                                             MoveCameras(plateCameraPosition, plateCameraSize);
                                                             SetDaltonismTable();
                                                         }});
                                    }});
}

// Replaces the current plate with one not shown yet and asks for one of its figures; when no plate
// is left, it zooms out and leads to Final. It runs first from EndChart, then after each figure
// found.
void TestingVisionController::SetDaltonismTable()
{
    if (auto* plate = daltonismTable.Get()) Engine::Destroy(&plate->gameObject());
    daltonismTable = {};
    targetDaltonosmItem = {};
    plateFound = false;
    while (memoryList.size() < daltonismTablesTemplates.size()) {
        int index = 0;
        // Draws again until the index is new. The outer condition guarantees one is left: with
        // three templates and 2 and 0 used, only 1 ends the loop.
        do index = Engine::Random::Range(0, static_cast<int>(daltonismTablesTemplates.size()));
        while (std::find(memoryList.begin(), memoryList.end(), index) != memoryList.end());
        // Noted before the template is looked at, so an empty reference or a plate without figures
        // is used up too and cannot keep the loop going.
        memoryList.push_back(index);
        auto* source = daltonismTablesTemplates[static_cast<std::size_t>(index)].Get();
        if (!source) continue;
        auto& copy = Engine::Instantiate(source->gameObject(), source->gameObject().Parent());
        copy.SetPosition({0, 0, 0});
        copy.SetEulerAngles({0, 0, 0});
        copy.SetActive(true);
        auto* plate = copy.GetComponent<DaltonismTable>();
        targetTableDaltonismTypes = plate ? plate->GetElementsTypes() : std::vector<DaltonismElementsTypes>{};
        // A plate with no figure to find would leave the child nothing to do: the next one comes.
        if (targetTableDaltonismTypes.empty()) {
            Engine::Destroy(&copy);
            continue;
        }
        daltonismTable = plate;
        // Indexes the list of kinds, not the plate's elements, which may hold empty references. A
        // kind with two figures is twice as likely to be drawn.
        indexTargetDaltonismElement = Engine::Random::Range(0, static_cast<int>(targetTableDaltonismTypes.size()));
        auto type = targetTableDaltonismTypes[static_cast<std::size_t>(indexTargetDaltonismElement)];
        // Cannot be null: the kind was taken from this same plate just above. If the plate has
        // several of the kind, the first gives the voice line and the hint.
        auto* element = plate->GetTargetElement(type);
        targetDaltonosmItem = &element->gameObject();
        Voices({element->GetAudio()}).OnComplete({this, [this] {
                                                      auto* p = daltonismTable.Get();
                                                      if (!p) return;
                                                      // Figures can be touched only once the question has
                                                      // been heard to the end.
                                                      p->ActivateElements(true);
                                                      if (auto* item = targetDaltonosmItem.Get())
                                                          Hint([item](FingerHintController& h) {
                                                              h.StartTap(*item, {}, plateHintScale);
                                                          });
                                                  }});
        return;
    }
    StopHint();
    MoveCameras({0, 0, -10}, startSizeCam);
    Voices({"6wj-141", "6wj-122", "6wj-44"}, voiceInterval).OnComplete({this, &Self::Final});
}

void TestingVisionController::OnDaltonismElementTapOn(DaltonismElementsTypes type)
{
    auto* plate = daltonismTable.Get();
    // Once found, the plate waits only for its praise to end.
    if (!plate || plateFound || ending.Started()) return;
    // The index is valid here because `daltonismTable` is set only for a plate with at least one
    // figure.
    auto target = targetTableDaltonismTypes[static_cast<std::size_t>(indexTargetDaltonismElement)];
    // Compares kinds, so any figure of the wanted kind will do. After a wrong one the plate stays
    // as it is, its figures still open to touch, and the child can try again.
    if (type != target) {
        wrong.Raise();
        Voices({AnyOf({"6wj-138", "6wj-139", "6wj-140"})});
        return;
    }
    StopHint();
    // Blocks further answers until SetDaltonismTable, called when the praise ends, clears it for
    // the next plate.
    plateFound = true;
    right.Raise();
    plate->ActivateElements(false);
    plate->ActivateAnimation(type);
    Voices({AnyOf({"6wj-115", "6wj-116", "6wj-117", "6wj-136", "6wj-137"})})
        .OnComplete({this, &Self::SetDaltonismTable});
}

// The stethoscope comes next if it is among the examinations; otherwise, or with no game state, it
// is the temperature.
Scenes TestingVisionController::NextScene() const
{
    auto* state = MainGameController::Instance();
    if (state && state->HasExamination(DiagnosticsTypes::STETHOSCOPE)) return Scenes::Stethoscope;
    return Scenes::MeasurementTemperature;
}

// Runs once, however often it is called: scenes can call it by name, and the last plate's closing
// lines lead here too. The finish is announced before the ending starts, and the patient's walk
// out waits for the callback given to it.
void TestingVisionController::Final()
{
    if (ending.Started()) return;
    onFinish.Raise();
    ending.Start(*this, DiagnosticsTypes::VISION, NextScene(), [] { onFinishGoExit.Raise(); });
}

ENGINE_REGISTER_COMPONENT(TestingVisionController);

}  // namespace Game
