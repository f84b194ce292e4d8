#pragma once
// The fill pattern every exercise scene shares: the panel at the top fills a step with each
// gesture, drains after a pause, zooms the camera in while the child works and out when they
// stop, speaks once on the way and ends the exercise by leading to the rest scene. Each scene
// controller owns one, fed with its own constants and told how to announce the value and how
// its figure reacts.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"

namespace Engine {
class Component;
class GameObject;
namespace UI {
class RectTransform;
class Slider;
}  // namespace UI
}  // namespace Engine

namespace Game {

struct ExerciseFillSettings {
    float step = 0.01f;
    float decay = 0.1f;
    // Seconds without a gesture before each decay step.
    float period = 1;
    std::string progressVoice = "6wj-238";
    float progressAt = 0.2f;
    // Spoken at the start as one sequence, 0.2 s apart.
    std::vector<std::string> startVoices{"6wj-237"};
    // 0 for a scene that never zooms.
    float zoom = 0.9f;
    Engine::Vec3 cameraPoint{-0.54f, 0.24f, -10};
    // The scene ends as soon as the value reaches 1; otherwise its figure ends it.
    bool finishOnFull = true;
    // The tap hint is asked for again after every gesture (a scene that never zooms out).
    bool hintAfterGesture = false;
};

class ExerciseFill {
public:
    static constexpr float zoomSeconds = 1;
    static constexpr float startVoiceGap = 0.2f;
    static constexpr const char* finishVoice = "6wj-239";

    explicit ExerciseFill(ExerciseFillSettings settings) : settings(std::move(settings)) {}

    // Raises the scene class's value event.
    std::function<void(float)> announce;
    // The figure's reaction to a decay step.
    std::function<void()> decayed;
    // The scene's own part of the ending (telling the figure, stopping a loop); runs once.
    std::function<void()> finishing;
    // The usual wiring: the value goes out through `event`, and the figure steps back when the
    // value decays and does its finish when the exercise ends.
    template <class Event, class Figure>
    void Follow(Event& event, Engine::Ref<Figure>& figure)
    {
        announce = [&event](float v) { event.Raise(v); };
        decayed = [&figure] {
            if (auto* f = figure.Get()) f->BackAction();
        };
        finishing = [&figure] {
            if (auto* f = figure.Get()) f->OnFinish();
        };
    }
    // Asks the hint host for the scene's idle hint.
    std::function<void()> idleHint;

    // Once before the first frame: remembers the camera, speaks, slides the panel in, hints.
    void Begin(Engine::Component& owner, Engine::UI::RectTransform* panel, Engine::UI::Slider* bar);
    // A gesture the scene accepts: zooms in, stops the hint and the decay, fills.
    void OnGesture();
    void Fill();
    // The end: runs once, whoever asks for it.
    void Finish();

    // The parts the crossbar, which fills its own way, shares.
    void ZoomIn();
    void ZoomOut();
    void StopDecay();
    void StartDecay(Engine::Routine routine);
    bool CameraOn() const { return cameraOn; }
    void SetCameraOn(bool on) { cameraOn = on; }

    float Value() const { return value; }
    bool HintPlayed() const { return hintPlayed; }
    void SetHintPlayed(bool played) { hintPlayed = played; }
    bool Finished() const { return finished; }
    float StartOrtoSize() const { return startOrtoSize; }
    const ExerciseFillSettings& Settings() const { return settings; }

private:
    Engine::Routine BackAction();
    void Show();
    void MoveCamera(float size, Engine::Vec3 position, bool hintWhenDone);

    ExerciseFillSettings settings;
    Engine::Component* owner = nullptr;
    Engine::Ref<Engine::UI::RectTransform> indicatorPanel;
    Engine::Ref<Engine::UI::Slider> filledIndicatorPanel;
    Engine::RoutineHandle decay;
    float value = 0;
    float startOrtoSize = 5;
    bool hintPlayed = false;
    bool cameraOn = false;
    bool finished = false;
};

}  // namespace Game
