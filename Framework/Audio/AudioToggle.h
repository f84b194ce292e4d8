#pragma once
// A settings toggle for the sound: the main sound, vibration, or one sound group. It is on while
// what it stands for is silenced, shows the state each time it is enabled, and switches it when
// the player changes it. The main sound's choice is saved; a group's mute lasts for the run.
// A vibration toggle shows only on Android; the old music kind never shows.
//
//     <object template="UI/SoundToggle"><AudioToggle ToggleType="Music"/></object>

#include "Framework/Controls/ToggleButton.h"

namespace Qel::Audio {

class AudioToggle : public ToggleButton {
    ENGINE_COMPONENT(AudioToggle, ToggleButton)
public:
    enum class Toggles { MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5 };

    Toggles ToggleType = Toggles::Sounds;
    // False while the state is being shown, so that showing it switches nothing.
    bool active = false;

    static void Reflect(Engine::Schema<AudioToggle>& s) { s.Field("ToggleType", &Self::ToggleType); }

    // The group a kind mutes: 0 FX, 2 MUSIC, 1 VOICE; -1 for the other kinds.
    static int GroupOf(Toggles type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnValueChanged(bool param) override;

private:
    void SetValues();
};

}  // namespace Qel::Audio
