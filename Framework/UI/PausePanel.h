#pragma once
// The pause dialogue: it opens when the game pauses and closes when it resumes, the back key
// toggles the pause while it is enabled, and a blocker tap resumes. While it shows, the screen
// does not go to sleep. With ignore_application_pause off, the application going to the
// background pauses the game too (and so opens the panel). Disabling it resumes a paused game.

#include "Framework/UI/DialoguePanel.h"

namespace Engine {
enum class Key;
}

namespace Qel {

class PausePanel : public DialoguePanel {
    ENGINE_COMPONENT(PausePanel, DialoguePanel)
public:
    // The stored screen-sleep setting has not been read yet.
    static constexpr int sleepNotRead = -10;

    bool show_on_esc = true;
    bool ignore_application_pause = true;
    // The screen-sleep setting before the panel first showed (an Engine::SleepTimeout).
    int defaultSleepTimeout = sleepNotRead;

    static void Reflect(Engine::Schema<PausePanel>& s);

    void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }
    void ShowPannel(bool param, bool use_tween) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBlockerClick() override;

private:
    void OnPause(bool paused);
    void OnKey(Engine::Key key);
    void OnApplicationPause(bool paused);
    void KeepScreenAwake(bool awake);
};

}  // namespace Qel
