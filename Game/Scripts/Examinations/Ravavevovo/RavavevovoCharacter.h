#pragma once
// The patient of the injections scene, seated: it trembles before the injection and cheers once
// calm, holds the cotton pad on its arm, takes the instruments that are brought to its arm and
// shows the plaster and the sticker it was given.

#include <memory>
#include <string>

#include "Engine/Animation/TrackEntry.h"
#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
class Collider2D;
struct Sprite;
}  // namespace Engine

namespace Game {

class RavavevovoCharacter : public Engine::Component, public Engine::ITriggerHandler2D {
    ENGINE_COMPONENT(RavavevovoCharacter, Engine::Component)
public:
    // The cotton wool is on the arm: the rubbing may begin.
    static inline Engine::Event<> needToStartSterilization;
    static constexpr const char* sitIdle = "sit_idel";
    static constexpr const char* joySound = "joy";

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::Collider2D> collider;
    Engine::Ref<Engine::SpriteRenderer> plaster;
    Engine::Ref<Engine::SpriteRenderer> sticker;
    Engine::Ref<Engine::GameObject> circleHint;
    Engine::TrackEntryRef track;

    static void Reflect(Engine::Schema<RavavevovoCharacter>& s);

    void StartTrembling();
    void Idle();
    void JoyAnimation();
    void JoyRandAnimation();
    void Final();
    void TakeCotton() { StartRoutine(TakeCottonCoroutine()); }
    Engine::Routine TakeCottonCoroutine();
    void ColliderEnable(bool enable);
    void ShowCircle(bool show);
    void ShowPlaster(std::shared_ptr<Engine::Sprite> picture);
    void ShowSticker(std::shared_ptr<Engine::Sprite> picture);
    // The name of the animation now on track 0, or empty.
    std::string Current() const;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    Engine::TrackEntryRef Loop(const std::string& name);
};

}  // namespace Game
