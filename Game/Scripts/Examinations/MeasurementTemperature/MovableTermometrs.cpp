/*
 * Gives each kind of thermometer its own way of showing the temperature once it touches the
 * patient, and lets the glass report that it was drunk. A skin tap changes the sprite; later
 * OnCharacterCollision raises inCHar, starts the reading and attaches the item to the hint. The
 * simple and electro kinds count up frame by frame in a routine, while the laser one shows its
 * value at once and waits. All three end in FinishOperationWithCharacter, which closes the step.
 * The goal comes from the scene controller, so the kinds agree.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/MovableTermometrs.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Time.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/ATermometrButtonController.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/DigitalReadout.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/MeasurementTemperatureController.h"

namespace Game {

namespace {
// Falls back to the lowest fever, 37.2, when no scene controller is registered, so a reading can
// still run and finish.
float TargetTemperature()
{
    auto* scene = MeasurementTemperatureController::Instance();
    return scene ? scene->targetTemperature : MeasurementTemperatureController::lowestTemperature;
}
}  // namespace

// Keeps two decimals, so 37.2 becomes "37.20" and the text keeps its width while counting.
std::string TemperatureText(float degrees)
{
    return fmt::format("{:.2f}", degrees);
}

// The glass thermometer.

void MovableSimpleTermometr::Reflect(Engine::Schema<MovableSimpleTermometr>& s)
{
    s.Field("indicator", &Self::indicator)
        .Field("spriteRenderer", &Self::spriteRenderer)
        .Field("lines", &Self::lines)
        .Field("delta", &Self::delta);
}

void MovableSimpleTermometr::OnEnable()
{
    ListenWhileEnabled(SimpleTermometrButton::tapOn, &Self::OnSkin);
}

void MovableSimpleTermometr::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (auto* r = spriteRenderer.Get()) r->sprite = std::move(sprite);
}

// The line index picks the column that Read will stretch, so line and indicator change together.
// An index outside the list, or an empty entry, leaves the indicator as it was.
void MovableSimpleTermometr::OnSkin(std::shared_ptr<Engine::Sprite> sprite, int indexLine)
{
    for (auto& line : lines)
        if (auto* l = line.Get()) l->SetActive(false);
    SetSprite(std::move(sprite));
    if (indexLine >= 0 && indexLine < static_cast<int>(lines.size()) && lines[indexLine]) {
        lines[indexLine]->SetActive(true);
        indicator = lines[indexLine];
    }
    PunchScale();
}

void MovableSimpleTermometr::OnCharacterCollision(Engine::GameObject& hint)
{
    // Raised first, so the scene takes the pointing hand away before the reading begins.
    inCHar.Raise();
    StartRoutine(Read());
    AttachTo(hint);
    LayAmongPersonage();
}

Engine::Routine MovableSimpleTermometr::Read()
{
    float goal = TargetTemperature();
    // Counts from 0, not from body temperature, and scales by frame time, so the reading lasts
    // about goal / growPerSecond seconds at any frame rate. The speed has to be above zero or the
    // loop would not end.
    for (float t = 0; t < goal;) {
        t += growPerSecond * Engine::Time::DeltaTime();
        // Looked up every frame; without a column the count still runs, so the step finishes all
        // the same.
        if (auto* column = indicator.Get()) {
            auto scale = column->LocalScale();
            column->SetLocalScale({scale.x, t * heightPerDegree + delta, 0});
        }
        co_await Engine::NextFrame();
    }
    FinishOperationWithCharacter();
}

// The digital thermometer.

void MovableElectroTermometr::Reflect(Engine::Schema<MovableElectroTermometr>& s)
{
    s.Field("animator", &Self::animator)
        .Field("textTime", &Self::textTime)
        .Field("spriteRenderer", &Self::spriteRenderer)
        .Field("numbers", &Self::numbers);
}

void MovableElectroTermometr::OnEnable()
{
    // This event carries only the sprite, so it can be bound straight to SetSprite.
    ListenWhileEnabled(ElectroTermometrButton::tapOn, &Self::SetSprite);
}

void MovableElectroTermometr::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (auto* r = spriteRenderer.Get()) r->sprite = std::move(sprite);
    PunchScale();
}

void MovableElectroTermometr::PlayAnimation(const std::string& triggerName)
{
    if (auto* a = animator.Get()) a->SetTrigger(triggerName);
}

void MovableElectroTermometr::ResetAnimation()
{
    if (auto* a = animator.Get()) a->ResetAllTriggers();
}

void MovableElectroTermometr::OnCharacterCollision(Engine::GameObject& hint)
{
    inCHar.Raise();
    // Clears triggers left waiting, so that "On" is the only one the animator has to act on.
    ResetAnimation();
    PlayAnimation("On");
    StartRoutine(Read());
    AttachTo(hint);
}

// Same count as the glass thermometer, but shown as text. "Off" is played before the finish is
// reported.
Engine::Routine MovableElectroTermometr::Read()
{
    float goal = TargetTemperature();
    for (float t = 0; t < goal;) {
        t += countPerSecond * Engine::Time::DeltaTime();
        if (auto* text = textTime.Get()) text->SetText(TemperatureText(t));
        co_await Engine::NextFrame();
    }
    ResetAnimation();
    PlayAnimation("Off");
    FinishOperationWithCharacter();
}

// The infrared thermometer.

void MovableLiserTermometr::Reflect(Engine::Schema<MovableLiserTermometr>& s)
{
    s.Field("liser", &Self::liser)
        .Field("textTime", &Self::textTime)
        .Field("spriteRenderer", &Self::spriteRenderer)
        .Field("numbers", &Self::numbers);
}

void MovableLiserTermometr::OnEnable()
{
    ListenWhileEnabled(LiserTermometrButton::tapOn, &Self::SetSprite);
}

void MovableLiserTermometr::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (auto* r = spriteRenderer.Get()) r->sprite = std::move(sprite);
    PunchScale();
}

void MovableLiserTermometr::OnCharacterCollision(Engine::GameObject& hint)
{
    inCHar.Raise();
    if (auto* beam = liser.Get()) beam->gameObject().SetActive(true);
    // There is no counting here: the final value stands on the display while the beam is lit, and
    // Finish comes after finishAfter.
    if (auto* text = textTime.Get()) text->SetText(TemperatureText(TargetTemperature()));
    AttachTo(hint);
    Qel::DelayedCallHandler::Invoke(this, {this, &Self::Finish}, finishAfter);
}

void MovableLiserTermometr::Finish()
{
    // The beam goes out before the step is reported as finished.
    if (auto* beam = liser.Get()) beam->gameObject().SetActive(false);
    FinishOperationWithCharacter();
}

void MovableGlass::OnCharacterAction()
{
    // The glass vanishes as soon as it is handed over, unlike the pill, which stays until halfway
    // through the eating.
    gameObject().SetActive(false);
    PostEventOperationGlassFinished();
}

ENGINE_REGISTER_COMPONENT(MovableSimpleTermometr);
ENGINE_REGISTER_COMPONENT(MovableElectroTermometr);
ENGINE_REGISTER_COMPONENT(MovableLiserTermometr);
ENGINE_REGISTER_COMPONENT(MovablePill);
ENGINE_REGISTER_COMPONENT(MovableGlass);

}  // namespace Game
