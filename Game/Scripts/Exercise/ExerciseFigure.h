#pragma once
// What the exercise figures share: the skeleton on track 0 and the entry last started, and the
// speed bands that pick a motion and its looping sound from the indicator's value. Each figure
// owns one and feeds it its own table.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Ref.h"

namespace Engine {
class Object;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

struct ExerciseBand {
    float lower;
    float upper;
    const char* animation;
    const char* sound;
};

class ExerciseFigure {
public:
    static constexpr float loopVolume = 0.8f;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::TrackEntryRef track;

    // Starts the motion on track 0; answers its length (0 without a figure).
    float Play(const std::string& name, bool loop);
    void PlayUnlessCurrent(const std::string& name, bool loop);
    bool IsCurrent(const std::string& name) const;
    float Duration(const std::string& name) const;
    void SetTimeScale(float scale);

    // The band a speed falls in: at least its lower bound, below its upper one; null for none.
    static const ExerciseBand* BandFor(const std::vector<ExerciseBand>& bands, float speed);
    // Switches to the band's motion and loop unless it is already playing; `stopSounds` first
    // silences the figure's band loops. Answers whether a band applied.
    bool ChooseBand(const std::vector<ExerciseBand>& bands, float speed, const std::function<void()>& stopSounds);

    // A scene-bound call after the motion's length in game time.
    static void After(const Engine::Object* owner, float seconds, std::function<void()> action);
};

}  // namespace Game
