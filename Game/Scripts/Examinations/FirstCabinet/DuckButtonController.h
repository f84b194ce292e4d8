#pragma once
// A skin button of the rubber duck: a tap announces its picture.

#include "Engine/World/Event.h"
#include "Game/Scripts/Examinations/FirstCabinet/ToySkinButton.h"

namespace Game {

class DuckButtonController final : public ToySkinButton {
    ENGINE_COMPONENT(DuckButtonController, ToySkinButton)
public:
    static inline Engine::Event<std::shared_ptr<Engine::Sprite>> tapOn;

    Engine::Ref<Engine::UI::Image> skin;

    // In the .cpp, where the image type is complete.
    static void Reflect(Engine::Schema<DuckButtonController>& s);

    void OnTap() override { tapOn.Raise(PictureOf(skin)); }
};

}  // namespace Game
