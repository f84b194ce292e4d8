#pragma once
// The run-wide mark that a side game has already calmed the patient: the first cabinet then skips
// the toys and lets the patient go at once. The first copy made in a run stays across scene loads;
// later copies remove their object. It is held in memory only.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class FirstCabinetProgress : public Engine::Component {
    ENGINE_COMPONENT(FirstCabinetProgress, Engine::Component)
public:
    // Null before the first copy has come to life.
    static FirstCabinetProgress* Instance();

    // Set by a side game before it switches to the first cabinet; cleared by the first cabinet.
    bool Passed = false;

    static void Reflect(Engine::Schema<FirstCabinetProgress>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
