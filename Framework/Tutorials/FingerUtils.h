#pragma once
// The lengths of the finger's animations, measured from its figure when the manager starts, and
// the small helpers the gestures share: setting the finger's animations, ending tweens, copies
// and shuffles.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Random.h"

namespace Engine {
class AnimationState;
class SkeletonAnimation;
class SkeletonData;
class Tween;
class Sequence;
}  // namespace Engine

namespace Qel::Tutorials {

class FingerUtils {
public:
    static inline float SWIPE_ANIM_LEENGTH = 0;
    static inline float TAP_ANIM_LENGTH = 0;
    static inline float TAP_DOWN_ANIM_LENGTH = 0;
    static inline float TAP_UP_ANIM_LENGTH = 0;
    static inline float SHAKE_ANIM_LENGTH = 0;
    static inline float ZOOM_ANIM_LENGTH = 0;
    static inline float DOUBLE_TAP_ANIM_LENGTH = 0;
    static inline float TWIST_ANIM_LENGTH = 0;
    static inline float POINT_ANIM_LENGTH = 0;
    static inline float WIPE_ANIM_LENGTH = 0;
    // Seconds that stand for "until told otherwise".
    static constexpr float INFINITY_SECONDS = 1000;

    // Measures the ten lengths; false, with the lengths left as they were, when the figure is
    // missing or lacks one of the animations.
    static bool Init(const Engine::SkeletonData* data);
    // The named animation's duration; nothing (and an error) without a figure or without that
    // animation.
    static bool GetAnimLength(const Engine::SkeletonData* data, const std::string& name, float& length);
    // The first animation on track 0, looping only when asked and alone; the second, when given,
    // queued after it.
    static void SetSkeletonAnimation(Engine::SkeletonAnimation* animation, const std::string& first,
                                     const std::string& second, bool loop);
    static Engine::TrackEntryRef SetAnimationAtRandomFrame(Engine::AnimationState& state, int track,
                                                           const std::string& name, bool loop);
    // Ends a tween that is still alive, without completing it.
    static void KillAndClear(const Engine::Tween& tween);
    // Ends a sequence that is still alive; it first jumps to its end (unless it loops for ever).
    static void KillAndClear(const Engine::Sequence& sequence);

    template <class T>
    static std::vector<T> Copy(const std::vector<T>& items)
    {
        return items;
    }
    // A shuffled copy; the input is left as it was.
    template <class T>
    static std::vector<T> Shuffle(std::vector<T> items)
    {
        for (int k = static_cast<int>(items.size()) - 1; k >= 0; --k) {
            int a = Engine::Random::Range(0, k + 1);
            std::swap(items[k], items[a]);
        }
        return items;
    }

    // Back to unmeasured, when the run ends.
    static void Reset();
};

}  // namespace Qel::Tutorials
