#pragma once
// A syringe look in the syringe panel: a tap shows that look on the syringe and tells the doctor
// which one to hold up.

#include <memory>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
}

namespace Game {

class Injectors : public Engine::Component {
    ENGINE_COMPONENT(Injectors, Engine::Component)
public:
    // The look's two pictures: the barrel and the plunger.
    static inline Engine::Event<const std::vector<std::shared_ptr<Engine::Sprite>>&> tapOn;
    static inline Engine::Event<int> tapOnIndex;

    // The syringe's number; the doctor's hand shows syringe_<index>_1 and _2.
    int index = 0;
    std::vector<std::shared_ptr<Engine::Sprite>> imageParts;

    static void Reflect(Engine::Schema<Injectors>& s);

    void OnTap();

protected:
    void Awake() override;
};

}  // namespace Game
