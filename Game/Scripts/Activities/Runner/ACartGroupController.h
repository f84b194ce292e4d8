#pragma once
// What both carts share: the cart with the three hosts on three lanes, its lane changes (by the
// player or by a shove), its run loops and its stop at the end of a ride. The house cart and the
// street cart add their reactions to what they run into.

#include <string>
#include <vector>

#include "Engine/Animation/TrackEntry.h"
#include "Engine/Physics/Collision2D.h"
#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class ACartGroupController : public Engine::Component,
                             public Engine::ITriggerHandler2D,
                             public Engine::ICollisionHandler2D {
    ENGINE_COMPONENT(ACartGroupController, Engine::Component)
public:
    static constexpr float laneSeconds = 0.2f;
    static constexpr float laughVolume = 0.5f;

    static void Reflect(Engine::Schema<ACartGroupController>& s);

    // World y of lanes 0, 1 and 2, ascending.
    std::vector<float> lineCoordinates;
    int currentLineNumber = 1;
    int CurrentLine = 1;
    Engine::Ref<Engine::GameObject> positionController;
    Engine::Ref<Engine::SkeletonAnimation> tibbo, wendle, blusette, telega;

    // One lane up (towards larger numbers, up the screen) or down; nothing at the edge or once stopped.
    void LineControll(bool isIncreasing);
    // The cart is shoved onto a neighbouring lane.
    void AutoChangeLine();
    // No more lane changes; contacts end too unless the cart reacts while stopped.
    virtual void Stop();
    bool Stopped() const { return stopped; }
    Engine::GameObject* GetPosition() const { return positionController.Get(); }
    // All four skeletons back on their run loops.
    void ResetAnimationsState();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void Start() override;

    // What the cart does on touching something with that tag; true when the cart is shoved.
    virtual bool React(Engine::GameObject& other, const std::string& tag)
    {
        (void)other;
        (void)tag;
        return false;
    }

    // The street cart still reacts to what it touches while it rolls up to the house.
    virtual bool ReactsWhenStopped() const { return false; }

    Engine::TrackEntryRef Once(Engine::SkeletonAnimation* skeleton, const std::string& name);
    Engine::TrackEntryRef Looping(Engine::SkeletonAnimation* skeleton, const std::string& name);
    static float Length(const Engine::TrackEntryRef& entry);
    // A laugh starts only when that laugh is not already playing.
    static void Laugh(const std::string& name, float volume = laughVolume);
    Engine::Routine WaitFor(float seconds);

    Engine::TrackEntryRef tibboTrack, wendleTrack, blusetteTrack, telegaTrack;
    Engine::Ref<Engine::Collider2D> collider;
    int tempLineValue = 1;
    bool stopped = false;
};

}  // namespace Game
