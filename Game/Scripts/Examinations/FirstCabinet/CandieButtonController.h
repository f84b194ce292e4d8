#pragma once
// A skin button of the lollipop: a tap announces its picture, then its number, which names the
// look the patient holds.

#include "Engine/World/Event.h"
#include "Game/Scripts/Examinations/FirstCabinet/ToySkinButton.h"

namespace Game {

class CandieButtonController final : public ToySkinButton {
    ENGINE_COMPONENT(CandieButtonController, ToySkinButton)
public:
    static inline Engine::Event<std::shared_ptr<Engine::Sprite>> tapOn;
    static inline Engine::Event<int> tapOnIndex;

    Engine::Ref<Engine::UI::Image> skin;
    int index = 0;

    // In the .cpp, where the image type is complete.
    static void Reflect(Engine::Schema<CandieButtonController>& s);

    void OnTap() override
    {
        tapOn.Raise(PictureOf(skin));
        tapOnIndex.Raise(index);
    }
};

}  // namespace Game
