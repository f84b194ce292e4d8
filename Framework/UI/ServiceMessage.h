#pragma once
// The toast: a short text shown for a while over everything, such as the transitions' report of
// downloaded bytes. One object, the template "ServiceMessage" on the service canvas, shown and
// hidden again and again; without the template a placeholder stands in and does nothing.
//
//     ServiceMessage::Show(fmt::format("{} MB", mb), 2);

#include <string_view>

#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Framework/Host/AgentObject.h"

namespace Engine::UI {
class Text;
enum class TextAnchor;
}  // namespace Engine::UI

namespace Qel {

class ServiceMessage : public AgentObject<ServiceMessage> {
    ENGINE_COMPONENT(ServiceMessage, AgentObject<ServiceMessage>)
public:
    static constexpr const char* template_path = "ServiceMessage";

    Engine::Ref<Engine::UI::Text> message;

    static void Reflect(Engine::Schema<ServiceMessage>& s) { s.Field("message", &Self::message); }

    // Shows the text, cancelling a pending hide; with a duration above 0 it hides after that
    // many seconds of game time, otherwise it stays until hidden.
    static ServiceMessage* Show(std::string_view text, float duration);
    static void Hide(float delay = 0);

    ServiceMessage& SetMessage(std::string_view text);
    ServiceMessage& SetAlligment(Engine::UI::TextAnchor anchor);
    // Pivot and anchors at the anchor's point of the screen: upper left 0 ... lower right 8.
    ServiceMessage& SetPosition(Engine::UI::TextAnchor anchor);

    bool IsEmptyTemplate() const { return is_empty_template; }
    bool IsVisible() const;

protected:
    void AgentAwake() override;

private:
    static ServiceMessage& Get();
    void CancelHide();
    void ScheduleHide(float delay);

    bool is_empty_template = false;
    Engine::RoutineHandle pendingHide;
};

}  // namespace Qel
