#pragma once
// The question "do you want to quit?" on the back key: Escape opens it as a warning panel
// (accept quits the application, cancel or a tap beside it closes it) and Escape again closes it.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
enum class Key;
}

namespace Qel {

class WarningPanel;

class QuitMenu : public Engine::Component {
    ENGINE_COMPONENT(QuitMenu, Engine::Component)
public:
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    // The open question, if any.
    Engine::Ref<WarningPanel> panel;

    static void Reflect(Engine::Schema<QuitMenu>& s);

    void ShowQuitDialogue();
    void HideDialogue();
    bool IsOpen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(Engine::Key key);
    static void Quit();
};

}  // namespace Qel
