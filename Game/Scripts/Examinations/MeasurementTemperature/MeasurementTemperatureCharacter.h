#pragma once
// The patient of the temperature scene, lying in bed: one figure a patient under the cabinet's
// holder, the current one switched on by the scene. It shows where the chosen thermometer goes,
// takes each item that touches it (by the item's tag) and reacts: ill once the fever is read,
// eating the pill, drinking the water.

#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/TermometrType.h"

namespace Engine {
class Collider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class MeasurementTemperatureCharacter : public Engine::Component, public Engine::ITriggerHandler2D, public ICharacter {
    ENGINE_COMPONENT(MeasurementTemperatureCharacter, Engine::Component)
public:
    // A thermometer of that kind touched the patient.
    static inline Engine::Event<TermometrType> termometrSet;

    static constexpr float illAfterReading = 3;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    int track = 0;
    Engine::Ref<Engine::Collider2D> colliderTermometr;
    Engine::Ref<Engine::Collider2D> colliderPillWater;
    Engine::Ref<Engine::SpriteRenderer> simpleTermometrHint;
    Engine::Ref<Engine::SpriteRenderer> electroTermometrHint;
    Engine::Ref<Engine::SpriteRenderer> liserTermometrHint;
    Engine::Ref<Engine::SpriteRenderer> pillHint;
    Engine::Ref<Engine::SpriteRenderer> glassHint;
    Engine::Ref<Engine::GameObject> pill;
    int charIndex = 0;

    static void Reflect(Engine::Schema<MeasurementTemperatureCharacter>& s);

    int GetIndex() const override { return charIndex; }
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    void ColliderTermometrEnable(bool enable);
    void ColliderPillWaterEnable(bool enable);
    void ActivateHintSimpleTermometr(bool show) { ShowHint(simpleTermometrHint.Get(), show); }
    void ActivateHintElectroTermometr(bool show) { ShowHint(electroTermometrHint.Get(), show); }
    void ActivateHintLiserTermometr(bool show) { ShowHint(liserTermometrHint.Get(), show); }
    void ActivateHintPill(bool show) { ShowHint(pillHint.Get(), show); }
    void ActivateHintGlass(bool show) { ShowHint(glassHint.Get(), show); }

protected:
    void OnEnable() override;
    void Start() override;

private:
    static void ShowHint(Engine::SpriteRenderer* hint, bool show);
    Engine::SpriteRenderer* HintFor(TermometrType type) const;
    float Play(const char* animation, bool loop);
    void OnKindTap(TermometrType type);
    void OnTermometrFinished(Engine::GameObject*);
    void OnPillFinished();
    void OnGlassFinished();
    void TakeTermometr(TermometrType type, Engine::GameObject& item);

    bool kindShown = false;
};

}  // namespace Game
