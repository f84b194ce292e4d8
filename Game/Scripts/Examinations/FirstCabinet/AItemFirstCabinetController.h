#pragma once
// The base of the first cabinet's toys in play: a toy handed out grows in and is activated, each
// touch on an activated toy is announced (it calms the patient), and a toy sent back shrinks away
// and then tells its shelf button to return. While it is going back it takes no touch and no new
// look, so that nothing can cut its way home short.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetToysTypes.h"

namespace Engine {
class Collider2D;
struct Gesture;
}  // namespace Engine

namespace Game {

class AItemFirstCabinetController : public Engine::Component {
    ENGINE_COMPONENT(AItemFirstCabinetController, Engine::Component)
public:
    static inline Engine::Event<FirstCabinetToysTypes> itemBack;
    static inline Engine::Event<FirstCabinetToysTypes> tapOn;
    static inline Engine::Event<FirstCabinetToysTypes> tapUp;
    static constexpr float growSeconds = 0.2f;

    FirstCabinetToysTypes type = FirstCabinetToysTypes::SHARMANKA;

    static void Reflect(Engine::Schema<AItemFirstCabinetController>& s) { s.Field("type", &Self::type); }

    bool IsActivated() const { return isActivated; }
    // Shrinking on its way back to the shelf.
    bool IsReturning() const { return returning; }
    FirstCabinetToysTypes GetToyType() const { return type; }
    void PostEventItemBack();

    virtual void On_TouchUp(const Engine::Gesture& gesture);
    virtual void On_TouchStart(const Engine::Gesture& gesture);
    virtual void Action();
    virtual void BackAction();
    virtual void PunchScale();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsMine(const Engine::Gesture& gesture) const;
    // Grows to the toy's size in play.
    void GrowTo(float scale);
    // Scale set to the size in play, then the shared gentle throb of a new look.
    void Throb(float scale);
    // Shrinks away and, at the end, tells the shelf.
    void ShrinkAndReturn();

    // Touchable only while in play: the scene starts it switched off.
    void SetTouchable(bool touchable);

    bool isActivated = false;
    bool returning = false;
    Engine::Ref<Engine::Collider2D> collider;
};

}  // namespace Game
