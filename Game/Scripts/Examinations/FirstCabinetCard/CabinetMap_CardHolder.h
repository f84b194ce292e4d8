#pragma once
// The stack of patient cards on the card scene's desk. Each tap on the stack brings the card at
// the back over the others to the front, until the current patient's card has come up; the stack
// is laid out so that this takes at least two taps.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Gesture;
}

namespace Game {

class CabinetMap_Card;

class CabinetMap_CardHolder : public Engine::Component {
    ENGINE_COMPONENT(CabinetMap_CardHolder, Engine::Component)
public:
    // The patient's card starts to rise.
    static inline Engine::Event<CabinetMap_Card*> OnActiveElementSelected;
    static constexpr float tapDelay = 0.5f;
    static constexpr const char* sound = "\xD1\x81hanging_cards";  // the first letter is a Cyrillic es

    // Null when the scene has none.
    static CabinetMap_CardHolder* instnace();

    bool isEnabled = false;
    int _stepOrder = 40;
    float _stepPos = 0.03f;

    static void Reflect(Engine::Schema<CabinetMap_CardHolder>& s);

    // Takes a copy of the cards (back to front), keeps the patient's card off both ends and lays the stack out.
    CabinetMap_CardHolder& SetCards(const std::vector<Engine::Ref<CabinetMap_Card>>& cards);
    CabinetMap_CardHolder& SetEnableDisable(bool enable);
    // A tap on the stack: the card at the back comes to the front.
    void TapStack();

    const std::vector<Engine::Ref<CabinetMap_Card>>& Cards() const { return _list_Cards; }
    int Counter() const { return _counter; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);
    void DoSort();
    Engine::Vec2 Slot(int index) const;

    Engine::Ref<Engine::GameObject> activePos, otherPos;
    std::vector<Engine::Ref<CabinetMap_Card>> _list_Cards;
    int _counter = 0;
    float _delayTimer = 0;
};

}  // namespace Game
