/*
 * Shows one shared text toast, made from its template on first use. Show replaces the text and
 * restarts the hide timer, so there is at most one pending hide. If the template cannot be used, a
 * bare component marked is_empty_template stands in, and its setters do nothing but can still be
 * chained.
 */
#include "Framework/UI/ServiceMessage.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Framework/Host/ServiceContainer.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Qel {

ServiceMessage& ServiceMessage::Get()
{
    if (!CheckUIAgent(template_path) && !Instance())
        ServiceContainer::AddComponent<ServiceMessage>().is_empty_template = true;
    return *Instance();
}

// The toast starts hidden; the template's root is active so that it comes to life as the agent.
void ServiceMessage::AgentAwake()
{
    if (!ServiceContainer::IsServiceObject(&gameObject())) gameObject().SetActive(false);
}

bool ServiceMessage::IsVisible() const
{
    return !is_empty_template && gameObject().ActiveSelf();
}

ServiceMessage* ServiceMessage::Show(std::string_view text, float duration)
{
    auto& toast = Get();
    if (toast.is_empty_template) return &toast;
    // An earlier message's timer would otherwise hide this one too soon. With a duration of 0 or
    // less the toast stays until Hide.
    toast.CancelHide();
    toast.gameObject().SetActive(true);
    toast.gameObject().SetAsLastSibling();
    toast.SetMessage(text);
    if (duration > 0) toast.ScheduleHide(duration);
    return &toast;
}

void ServiceMessage::Hide(float delay)
{
    auto* toast = Instance();
    if (!toast || toast->is_empty_template) return;
    toast->CancelHide();
    if (delay > 0)
        toast->ScheduleHide(delay);
    else
        toast->gameObject().SetActive(false);
}

void ServiceMessage::CancelHide()
{
    DelayedCallHandler::StopDelayedCall(pendingHide);
    pendingHide = {};
}

// Callers cancel first: this overwrites pendingHide, and an older call could no longer be stopped.
void ServiceMessage::ScheduleHide(float delay)
{
    // Undestroyable: the toast lives on the service object and outlives the scene that asked.
    pendingHide =
        DelayedCallHandler::Invoke(this, {this, [this] { gameObject().SetActive(false); }}, delay, false, true);
}

ServiceMessage& ServiceMessage::SetMessage(std::string_view text)
{
    if (!is_empty_template && message) message->text = std::string(text);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(Engine::UI::TextAnchor anchor)
{
    if (!is_empty_template && message) message->alignment = anchor;
    return *this;
}

ServiceMessage& ServiceMessage::SetPosition(Engine::UI::TextAnchor anchor)
{
    if (is_empty_template) return *this;
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect) return *this;
    // The anchors count row by row from the top left: value 5 is row 1, column 2, which gives the
    // point (1, 0.5), the middle of the right edge.
    int value = static_cast<int>(anchor);
    int row = value / 3, column = value % 3;
    Engine::Vec2 point{column * 0.5f, 1 - row * 0.5f};
    rect->pivot = point;
    rect->anchorMin = point;
    rect->anchorMax = point;
    return *this;
}

ENGINE_REGISTER_COMPONENT(ServiceMessage);

}  // namespace Qel
