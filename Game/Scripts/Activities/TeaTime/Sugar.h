#pragma once
// The sugar lumps on the spoon over the cup: tapped, they drop into the tea, and a moment after
// they are in, the tea party is over.

#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Activities/TeaTime/ObjectInteraction.h"

namespace Game {

class Sugar : public ObjectInteraction {
    ENGINE_COMPONENT(Sugar, ObjectInteraction)
public:
    static inline Engine::Event<> sugarAdded;
    static inline Engine::Event<> sugarFinished;

    static constexpr float settleSeconds = 0.15f;

    std::vector<Engine::Ref<Engine::GameObject>> sugarItems;
    // The lumps fall to this object's height.
    Engine::Ref<Engine::GameObject> cupPos;
    // The lumps' speed in units a second; the scene also waits this many seconds for them.
    float duration = 1;
    Engine::Ease ease = Engine::Ease::InQuad;

    static void Reflect(Engine::Schema<Sugar>& s);

    void OnPress() override;
};

}  // namespace Game
