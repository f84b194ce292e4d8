#pragma once
// The patient of the stethoscope scene, sitting for the examination: it carries the listening
// zones (one of them, drawn when it starts, is the ill one), eats the remedy brought to its mouth,
// raises scrapping while its heel is scratched, cheers and walks out.

#include <string>
#include <vector>

#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Engine {
class Collider2D;
class SkeletonAnimation;
class SpriteRenderer;
struct Gesture;
}  // namespace Engine

namespace Game {

class ZoneController;

class StethoscopeCharacter : public Engine::Component, public ICharacter, public Engine::ITriggerHandler2D {
    ENGINE_COMPONENT(StethoscopeCharacter, Engine::Component)
public:
    // A scratch on the patient, at most one every scratchInterval seconds.
    static inline Engine::Event<> scrapping;
    static constexpr float scratchInterval = 0.3f;
    static constexpr float eatingSoundDelay = 1;
    static constexpr int lollipopIndex = 6;
    static constexpr float walkOutSeconds = 4;

    std::vector<Engine::Ref<ZoneController>> zones;
    // At the mouth: takes a remedy.
    Engine::Ref<Engine::Collider2D> colliderHint;
    Engine::Ref<Engine::Collider2D> scrapingZoneCollider;
    Engine::Ref<Engine::GameObject> scrappingZone;
    Engine::Ref<Engine::SpriteRenderer> pillHeartHint;
    Engine::Ref<Engine::SpriteRenderer> mintPillHint;
    Engine::Ref<Engine::SpriteRenderer> candieHint;
    int charIndex = 0;
    float eatPillAnimationDurationDevider = 2;
    float offsetY = 0.3f;

    static void Reflect(Engine::Schema<StethoscopeCharacter>& s);

    int GetIndex() const override { return charIndex; }

    void ActivateteZones(bool active);
    void EnableZones(bool enable);
    void ActivatePillCollider(bool active);
    void ActivateScrapingZoneCollider(bool active);
    void ActivateScrapingZoneImage(bool active);
    void ActivateHintHeartPill(bool active);
    void ActivateHintMintPill(bool active);
    void ActivateHintCandie(bool active);
    void SetLollipop(int index);
    void OnFinish() { JoyRandAnimation(); }
    void JoyRandAnimation();
    void GoExit();
    // The ill zone, once the patient has started.
    ZoneController* Target() const;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnDrag(const Engine::Gesture& gesture);
    void OnZonesCalled() { ActivateteZones(true); }
    // Plays on track 0 and gives the animation's length (0 without a figure).
    float Play(const std::string& name, bool loop);
    void EatPill(Engine::GameObject& remedy, Engine::SpriteRenderer* hint);
    void EatCandie(Engine::GameObject& remedy);
    void WalkOut();

    Engine::Ref<Engine::SkeletonAnimation> animator;
    std::string track;
    float lastSrapping = 0;
};

}  // namespace Game
