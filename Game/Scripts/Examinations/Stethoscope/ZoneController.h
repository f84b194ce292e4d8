#pragma once
// A listening zone on the patient (heart, lungs, stomach or heel): when the stethoscope's head
// touches it, the head docks, the zone's body sound loops and the bar fills; when the bar is full
// the zone reports whether it was the ill one.

#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeZones.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class ZoneController : public Engine::Component, public Engine::ITriggerHandler2D {
    ENGINE_COMPONENT(ZoneController, Engine::Component)
public:
    static inline Engine::Event<bool, ZoneController*> operationFinished;
    // The tag of the stethoscope's head.
    static constexpr const char* headTag = "Injector";

    StethoscopeZones type = StethoscopeZones::HEART;
    Engine::Ref<Engine::Collider2D> collider;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    bool isTarget = false;
    bool isChecked = false;
    // The zone's own object while its listening runs.
    Engine::Ref<Engine::GameObject> collidedItem;

    static void Reflect(Engine::Schema<ZoneController>& s);
    // The body sound heard at each zone.
    static const char* SoundOf(StethoscopeZones zone);

    void Activate(bool active);
    // Only while the zone has not been listened to.
    void EnableCollider(bool enable);
    bool GetTarget() const { return isTarget; }
    StethoscopeZones GetZoneType() const { return type; }
    // Lit: it can still be listened to.
    bool Lit() const;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void OnEnable() override;

private:
    void OnFilled();
};

}  // namespace Game
