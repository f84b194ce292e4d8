/*
 * Turns a touch on a bookcase toy into its sound and, where it has one, its motion, then reports
 * the tap to the whole scene. The type picks the reaction from a fixed table, and a delayed call
 * brings the figure back to its idle. A toy without an animator hops instead, from the scale
 * remembered when it awoke.
 */
#include "Game/Scripts/Examinations/Ravavevovo/ToyInBookCaseController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Input/Gestures.h"
#include "Engine/World/FieldCodec.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
struct Reaction {
    const char* sound;
    const char* motion;  // null: the toy only sounds
    // Read only when motion is set; the toys that only sound leave it null, and a null must not
    // reach the std::string built from it.
    const char* idle;
};

Reaction ReactionOf(ToysInBooCase type)
{
    switch (type) {
    case ToysInBooCase::SHEEP: return {"v_lamb", nullptr, nullptr};
    case ToysInBooCase::PHONE: return {"vemm_vemm", nullptr, nullptr};
    case ToysInBooCase::ROBOT: return {"v_robot", "moove", "idel"};
    case ToysInBooCase::SHARMANKA: return {"sharmanka", "play", "0"};
    }
    // Reached only by a value outside the enum, which then sounds like the sheep.
    return {"v_lamb", nullptr, nullptr};
}

const bool registered = [] {
    using T = ToysInBooCase;
    // Runs during static initialisation, so that the type can be given by name in scene data.
    Engine::RegisterEnum<T>(
        {{"SHEEP", T::SHEEP}, {"PHONE", T::PHONE}, {"ROBOT", T::ROBOT}, {"SHARMANKA", T::SHARMANKA}});
    return true;
}();
}  // namespace

void ToyInBookCaseController::Reflect(Engine::Schema<ToyInBookCaseController>& s)
{
    s.Field("type", &Self::type).Field("animator", &Self::animator).Method("React", &Self::React);
}

void ToyInBookCaseController::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
}

void ToyInBookCaseController::OnTouchStart(const Engine::Gesture& gesture)
{
    // The touch event is shared by all the toys, so each one answers only when it is the object
    // picked.
    if (gesture.picked.Get() == &gameObject()) React();
}

void ToyInBookCaseController::React()
{
    auto reaction = ReactionOf(type);
    if (!AudioController::IsSoundPlaying(reaction.sound, StreamGroup::FX))
        AudioController::PlaySound(reaction.sound, StreamGroup::FX, 1);
    // A motion still on track 0 is left to finish, so quick taps don't restart it; once the idle
    // has taken over, the names differ and the next tap plays it again.
    if (reaction.motion && animator && animator->CurrentName(0) != reaction.motion) {
        auto entry = animator->SetAnimation(0, reaction.motion, false);
        // Without an entry the length is 0, and the idle follows with no wait.
        float length = entry ? entry->Duration() : 0;
        std::string idle = reaction.idle;
        Qel::DelayedCallHandler::Invoke(this,
                                        {this,
                                         [this, idle] {
                                             if (animator) animator->SetAnimation(0, idle, true);
                                         }},
                                        length);
    }
    if (!animator) {
        // A toy drawn as one picture answers a touch with a hop.
        Engine::Tweens::Kill(gameObject());
        // A hop killed halfway leaves the toy stretched, and the next punch would start from that
        // size, so repeated taps could make it drift.
        gameObject().SetLocalScale(restingScale);
        Engine::Tween::PunchScale(gameObject(), {0.15f, 0.15f, 0}, 0.4f, 4, 0.5f);
    }
    // Raised even when the sound and motion were skipped as still playing.
    tapOn.Raise();
}

void ToyInBookCaseController::Awake()
{
    restingScale = gameObject().LocalScale();
}

ENGINE_REGISTER_COMPONENT(ToyInBookCaseController);

}  // namespace Game
