#pragma once
// A skin button of the barrel organ: a tap announces its look by number.

#include "Engine/World/Event.h"
#include "Game/Scripts/Examinations/FirstCabinet/ToySkinButton.h"

namespace Game {

class SharmankaButtonController final : public ToySkinButton {
    ENGINE_COMPONENT(SharmankaButtonController, ToySkinButton)
public:
    static inline Engine::Event<int> tapOn;

    int skinIndex = 0;

    static void Reflect(Engine::Schema<SharmankaButtonController>& s) { s.Field("skinIndex", &Self::skinIndex); }

    void OnTap() override { tapOn.Raise(skinIndex); }
};

}  // namespace Game
