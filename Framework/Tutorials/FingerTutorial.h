#pragma once
// A chain of gesture steps played by one pooled finger: each step's completion plays the next,
// the last one ends a pass, and after `loops` passes the finger goes back to the pool and the
// completion callbacks run. A step that loops for ever holds the chain on itself until NextStep.
// Once a tutorial has stopped or completed it has let go of its finger and does nothing more;
// the game builds a new one for every hint.

#include <memory>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/World/Ref.h"
#include "Framework/Events/Delegate.h"

namespace Qel::Tutorials {

class Finger;
class TutorialPrimitiveBase;

class FingerTutorial : public std::enable_shared_from_this<FingerTutorial> {
public:
    using Step = std::shared_ptr<TutorialPrimitiveBase>;

    // Takes a free finger from the manager. Throws std::invalid_argument for no steps or an
    // empty one, and std::logic_error when the manager has not been initialised.
    static std::shared_ptr<FingerTutorial> Create(Step step);
    static std::shared_ptr<FingerTutorial> Create(std::vector<Step> steps);
    ~FingerTutorial();
    FingerTutorial(const FingerTutorial&) = delete;
    FingerTutorial& operator=(const FingerTutorial&) = delete;

    // From the first step, at this scale; also restarts a tutorial that is playing.
    void Play(float scale);
    // Hides the finger and ends its step; the update callback goes on being called while hidden.
    void Hide();
    // Shows the finger again and plays the step it was on from its start.
    void Show();
    // Freezes the finger; Play or Show start it again.
    void Pause();
    // Gives the finger back without running the completion callbacks.
    void Stop();
    // Ends the step now as if it had completed.
    void NextStep();

    FingerTutorial& OnComplete(Action callback);
    // Called on every update of every step and, while hidden, on every frame.
    FingerTutorial& OnUpdate(Action callback);
    // Passes through the chain; 0 or less plays one.
    FingerTutorial& SetLoops(int count);

    bool IsPlaying() const { return isPlaying; }
    // Still holds its finger: not stopped, not completed.
    bool HoldsFinger() const { return holdsFinger; }
    Finger* GetFinger() const { return finger.Get(); }
    const std::vector<Step>& Steps() const { return primitiveList; }
    TutorialPrimitiveBase* ActiveStep() const { return activePrimitive; }
    int Loops() const { return loops; }

private:
    FingerTutorial() = default;
    void Build(std::vector<Step> steps);
    void PlayStep(TutorialPrimitiveBase& step);
    void PassEnded();
    void KillHideTimer();
    void LetGoOfFinger();

    std::vector<Step> primitiveList;
    TutorialPrimitiveBase* firstPrimitive = nullptr;
    TutorialPrimitiveBase* lastPrimitive = nullptr;
    TutorialPrimitiveBase* activePrimitive = nullptr;
    Engine::Ref<Finger> finger;
    int loops = 1;
    bool isPlaying = false;
    bool holdsFinger = false;
    std::vector<Action> OnCompleteCallbacks;
    Action onUpdateCallback;
    Engine::Tween hideFingerTween;
};

}  // namespace Qel::Tutorials
