/*
 * Ties the back key to a quit question shown as a warning panel. The panel reference is the state
 * that makes Escape a toggle: while it points to a live panel the next press closes it, otherwise
 * a new one is opened. Cancelling or tapping outside clears the reference, and the handler is
 * registered while the component is enabled.
 */
#include "Framework/UI/QuitMenu.h"

#include "Engine/Device/Device.h"
#include "Engine/Input/Key.h"
#include "Engine/Runtime/Application.h"
#include "Framework/Application/KeyListener.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/UI/WarningPanel.h"

namespace Qel {

void QuitMenu::Reflect(Engine::Schema<QuitMenu>& s)
{
    s.Field("localizationKey", &Self::localizationKey)
        .Field("defaultMessage", &Self::defaultMessage)
        .Method("ShowQuitDialogue", &Self::ShowQuitDialogue)
        .Method("HideDialogue", &Self::HideDialogue);
}

void QuitMenu::OnEnable()
{
    KeyListener::AddKey(Engine::Key::Escape, {this, &Self::OnKey});
}

void QuitMenu::OnDisable()
{
    KeyListener::RemoveListener({this, &Self::OnKey});
}

void QuitMenu::OnKey(Engine::Key key)
{
    if (key == Engine::Key::Escape) ShowQuitDialogue();
}

bool QuitMenu::IsOpen() const
{
    // A panel that has been disposed counts as closed even if the reference still points to it.
    return panel && !panel->IsDisposed();
}

void QuitMenu::ShowQuitDialogue()
{
    if (IsOpen()) {
        HideDialogue();
        return;
    }
    auto text = LocalizationManager::GetString(localizationKey, defaultMessage);
    WarningPanel* shown = WarningPanel::Show(text, false, true);
    // No panel was made, so there is nothing to bind and the next Escape tries again.
    if (!shown) return;
    // Accepting quits; the panel stays on screen while the application goes.
    shown->OnAccept(&QuitMenu::Quit, false).OnCancel({this, [this] { panel = {}; }}, true);
    // Forgets the panel just as cancelling does, so that the next Escape asks again.
    shown->OnFadeClick({this, [this] { panel = {}; }}, true);
    panel = Engine::Ref<WarningPanel>(*shown);
}

void QuitMenu::HideDialogue()
{
    if (IsOpen()) panel->HideMessage();
    // Cleared even when the panel was not open, which drops a stale reference to a disposed one.
    panel = {};
}

void QuitMenu::Quit()
{
    Engine::Device::RequestQuit();
    Engine::Application::RequestQuit();
}

ENGINE_REGISTER_COMPONENT(QuitMenu);

}  // namespace Qel
