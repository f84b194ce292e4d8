#pragma once
// Blusette with the fan in the rest scene: once Hollin has sat down, each tap on her fans him, the
// fan quickening as the rest indicator fills, and she stops when it drains or is full.

#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class BlusetteRestController : public Engine::Component {
    ENGINE_COMPONENT(BlusetteRestController, Engine::Component)
public:
    static inline Engine::Event<> tapOn;
    static constexpr const char* fanSound = "fan_slow";

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::TrackEntryRef track;
    float startSpeed = 1;
    float speed = 1;
    bool veerStarted = false;
    bool finish = false;
    bool start = false;

    static void Reflect(Engine::Schema<BlusetteRestController>& s);

    // Whatever it is given, taps count from now on.
    void CanStart(bool val);
    void BackAction();
    void OnFinish();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnTap();
    void OnFilledValueChanged(float value) { speed = value + 1; }
    void OnScalesStart();
    float Play(const char* name, bool loop);
    void SetTimeScale(float scale);
    void StopFanning();
};

}  // namespace Game
