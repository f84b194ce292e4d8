/*
 * Shows the scene load's progress in three ways: an image's fill, a text and a rectangle's upper
 * anchor. The listener base they share subscribes to SceneLoaderBase while the component is
 * enabled and resets the display first, so a view switched on in mid-load stays empty until the
 * next report. Each view looks up its target on its own object in Awake; without one, its updates
 * do nothing.
 */
#include <cmath>

#include <fmt/core.h>

#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Framework/Scenes/LoadingIndicator.h"
#include "Framework/Scenes/LoadingPercent.h"
#include "Framework/Scenes/LoadingProgressRect.h"
#include "Framework/Scenes/SceneLoaderBase.h"

namespace Qel {

void LoadProgressListener::OnEnable()
{
    ResetProgress();
    SceneLoaderBase::AddLoadProgressListener({this, &Self::Changed});
}

// Has to pass the same object and method as OnEnable, because the loader finds the entry to drop
// by equality.
void LoadProgressListener::OnDisable()
{
    SceneLoaderBase::RemoveLoadProgressListener({this, &Self::Changed});
}

void LoadingIndicator::Awake()
{
    if (auto* image = GetComponent<Engine::UI::Image>()) indicator = Engine::Ref<Engine::UI::Image>(*image);
}

void LoadingIndicator::ResetProgress()
{
    if (indicator) indicator->fillAmount = 0;
}

void LoadingIndicator::ShowProgress(float value)
{
    if (indicator) indicator->fillAmount = value;
}

std::string LoadingPercent::Format(float value)
{
    // NaN and infinity come out as "0.0%"; an ordinary 0.256 becomes "25.6%".
    if (!std::isfinite(value)) value = 0;
    return fmt::format("{:.1f}%", value * 100);
}

void LoadingPercent::Awake()
{
    if (auto* text = GetComponent<Engine::UI::Text>()) percent_field = Engine::Ref<Engine::UI::Text>(*text);
}

void LoadingPercent::ResetProgress()
{
    if (percent_field) percent_field->text.clear();
}

void LoadingPercent::ShowProgress(float value)
{
    if (percent_field) percent_field->text = Format(value);
}

void LoadingProgressRect::Awake()
{
    if (auto* rect = GetComponent<Engine::UI::RectTransform>())
        transform = Engine::Ref<Engine::UI::RectTransform>(*rect);
}

void LoadingProgressRect::ResetProgress()
{
    if (transform) transform->anchorMax = {0, 1};
}

void LoadingProgressRect::ShowProgress(float value)
{
    if (transform) transform->anchorMax = {value, 1};
}

ENGINE_REGISTER_COMPONENT(LoadingIndicator);
ENGINE_REGISTER_COMPONENT(LoadingPercent);
ENGINE_REGISTER_COMPONENT(LoadingProgressRect);

}  // namespace Qel
