/*
 * Turns the movement of a slider into a measurement that can finish only once. Value changes run
 * freely until the slider comes down to the patient's height; there it is pinned and two voice
 * lines follow, each started by the one before. The end of the second makes the patient react and
 * raises the closing event. The two flags keep repeated reports from starting the chain again.
 */
#include "Game/Scripts/Examinations/MeasurementHeight/RulerController.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Interface/Slider.h"
#include "Engine/Interface/Text.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightPatient.h"
#include "Game/Scripts/Hints/FingerHintController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr std::string_view creak = "splinter";
constexpr std::string_view measuredLine = "6wj-35";

int PatientHeight()
{
    auto* patient = MeasurementHeightPatient::Instance();
    // With no patient registered the height counts as 0, so the slider can go down to 0 before it
    // locks.
    return patient ? patient->GetHeight() : 0;
}
}  // namespace

void RulerController::Reflect(Engine::Schema<RulerController>& s)
{
    s.Field("txtValueHeight", &Self::txtValueHeight)
        .Field("sliderValueHeight", &Self::sliderValueHeight)
        .Method("BtnDown", &Self::BtnDown)
        .Method("BtnUp", &Self::BtnUp)
        .Method("ValueChange", &Self::ValueChange);
}

RulerController::Verdict RulerController::VerdictFor(int height)
{
    // The bands are tested from the lowest up, so each limit belongs to its own band: 81 gives the
    // third line without joy, 82 the fourth with joy.
    if (height <= 77) return {"6wj-37", false};
    if (height <= 79) return {"6wj-38", false};
    if (height <= 81) return {"6wj-39", false};
    if (height <= 83) return {"6wj-40", true};
    if (height <= 86) return {"6wj-41", true};
    if (height <= 89) return {"6wj-42", true};
    return {"6wj-43", true};
}

void RulerController::BtnDown()
{
    auto* slider = sliderValueHeight.Get();
    // The exact comparison holds because locking writes this same converted whole number into the
    // slider; a slider already at its stop does not creak.
    if (!slider || slider->Value() == static_cast<float>(PatientHeight())) return;
    AudioController::PlaySound(creak, StreamGroup::FX, 1, true);
}

void RulerController::BtnUp()
{
    AudioController::StopSound(creak);
}

void RulerController::ValueChange()
{
    auto* slider = sliderValueHeight.Get();
    if (!slider) return;
    auto height = static_cast<float>(PatientHeight());
    if (slider->Value() <= height) {
        // Setting the value may report a change again; the lock makes that one harmless.
        bool first = !locked;
        locked = true;
        slider->SetValue(height);
        slider->SetInteractable(false);
        // The finger may still be down here, so the looping creak is stopped without waiting for
        // BtnUp.
        AudioController::StopSound(creak);
        if (first) {
            StopHint();
            AudioController::Release(StreamGroup::VOICE);
            AudioController::PlayVoice(measuredLine, 1, false).OnComplete({this, &Self::OnMeasured});
        }
    }
    // Read after the clamp, so a slider pulled to 79.4 for a height of 80 shows the pinned value.
    if (auto* text = txtValueHeight.Get()) text->text = fmt::format("{}", slider->Value());
}

void RulerController::OnMeasured()
{
    if (verdictGiven) return;
    verdictGiven = true;
    auto* slider = sliderValueHeight.Get();
    int height = slider ? static_cast<int>(std::trunc(slider->Value())) : PatientHeight();
    auto verdict = VerdictFor(height);
    // The verdict is a local that is gone when the line ends, hence the copied flag; the patient
    // is looked up only then, and the ending is raised even without one.
    AudioController::PlayVoice(verdict.voice, 1, false).OnComplete({this, [joyful = verdict.joyful] {
                                                                        if (auto* patient =
                                                                                MeasurementHeightPatient::Instance())
                                                                            patient->React(joyful);
                                                                        final.Raise();
                                                                    }});
}

ENGINE_REGISTER_COMPONENT(RulerController);

}  // namespace Game
