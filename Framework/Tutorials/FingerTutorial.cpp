/*
 * Plays a chain of steps with one finger borrowed from the pool. Build wires the chain through the
 * steps' completion callbacks: each step starts the next, and the last one calls PassEnded, which
 * plays another pass or finishes. Play, Hide, Show and Pause work only while the finger is held;
 * once Stop or the last pass has given it back, the tutorial cannot be played again.
 */
#include "Framework/Tutorials/FingerTutorial.h"

#include <stdexcept>

#include "Engine/World/GameObject.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerManager.h"
#include "Framework/Tutorials/FingerUtils.h"
#include "Framework/Tutorials/TutorialPrimitiveBase.h"

namespace Qel::Tutorials {

std::shared_ptr<FingerTutorial> FingerTutorial::Create(Step step)
{
    return Create(std::vector<Step>{std::move(step)});
}

std::shared_ptr<FingerTutorial> FingerTutorial::Create(std::vector<Step> steps)
{
    if (steps.empty()) throw std::invalid_argument("a finger tutorial needs at least one step");
    // The steps are checked before Build takes a finger, so a bad list costs the pool nothing.
    for (const Step& step : steps)
        if (!step) throw std::invalid_argument("a finger tutorial was given an empty step");
    // Build calls weak_from_this, which needs a shared_ptr to own the object already; that is why
    // the wiring is not done in the constructor.
    std::shared_ptr<FingerTutorial> tutorial(new FingerTutorial());
    tutorial->Build(std::move(steps));
    return tutorial;
}

FingerTutorial::~FingerTutorial()
{
    // A tutorial dropped while it plays must not keep its finger from the pool.
    Stop();
}

void FingerTutorial::Build(std::vector<Step> steps)
{
    primitiveList = std::move(steps);
    firstPrimitive = primitiveList.front().get();
    finger = &FingerManager::GetAvaliableFinger();
    holdsFinger = true;
    for (const Step& step : primitiveList) step->SetFinger(*finger);

    // The tutorial owns the steps and the steps own these callbacks, so a shared pointer in them
    // would form a cycle and keep the tutorial alive for good.
    std::weak_ptr<FingerTutorial> self = weak_from_this();
    if (primitiveList.size() == 1) {
        firstPrimitive->onCompleteCallbacks.emplace_back([self] {
            if (auto t = self.lock()) t->Stop();
        });
        return;
    }
    for (std::size_t i = 0; i + 1 < primitiveList.size(); ++i) {
        // The plain pointer is enough: it is used only after the lock succeeds, and the tutorial
        // keeps its steps.
        TutorialPrimitiveBase* next = primitiveList[i + 1].get();
        primitiveList[i]->onCompleteCallbacks.emplace_back([self, next] {
            if (auto t = self.lock()) t->PlayStep(*next);
        });
    }
    lastPrimitive = primitiveList.back().get();
    lastPrimitive->onCompleteCallbacks.emplace_back([self] {
        if (auto t = self.lock()) t->PassEnded();
    });
}

void FingerTutorial::PlayStep(TutorialPrimitiveBase& step)
{
    if (!holdsFinger || !finger) return;
    activePrimitive = &step;
    step.Play();
}

void FingerTutorial::PassEnded()
{
    // Counts passes down as each one ends: with 3, the counter goes to 2 and 1, each starting
    // another pass, and then to 0, which finishes. Zero or a negative count gives a single pass.
    --loops;
    if (loops >= 1) {
        PlayStep(*firstPrimitive);
        return;
    }
    if (activePrimitive) activePrimitive->Kill();
    KillHideTimer();
    LetGoOfFinger();
    isPlaying = false;
    // By now the finger is back in the pool, so a callback can build a new tutorial that takes it.
    // The copy keeps the loop valid if a callback adds another through OnComplete.
    auto calls = OnCompleteCallbacks;
    for (const Action& call : calls) call();
}

void FingerTutorial::Play(float scale)
{
    if (!holdsFinger || !finger) return;
    KillHideTimer();
    if (activePrimitive) activePrimitive->Kill();
    // Playing always begins at the first step, even when a later one was active.
    PlayStep(*firstPrimitive);
    if (!finger) return;
    // The pool hands fingers out with the time scale and size their last user left, so both are
    // set here.
    finger->Resume();
    finger->Scale(scale);
    isPlaying = true;
}

void FingerTutorial::Hide()
{
    if (!holdsFinger || !finger || !activePrimitive) return;
    KillHideTimer();
    finger->Hide();
    activePrimitive->Kill();
    std::weak_ptr<FingerTutorial> self = weak_from_this();
    // The tween changes no value; it runs only to keep calling the update callback while the
    // finger is hidden and its step is killed. The link ties it to the finger's object.
    hideFingerTween = Engine::Tween::Float(0, 1, FingerUtils::INFINITY_SECONDS, [](float) {})
                          .SetLoops(-1)
                          .SetLink(finger->gameObject())
                          .OnUpdate([self] {
                              if (auto t = self.lock(); t && t->onUpdateCallback) t->onUpdateCallback();
                          });
    isPlaying = false;
}

void FingerTutorial::Show()
{
    if (!holdsFinger || !finger || !activePrimitive) return;
    KillHideTimer();
    finger->Show();
    // A finger paused before it was hidden would otherwise come back frozen.
    finger->Resume();
    // The step was killed by Hide, so it is played from its start; activePrimitive still remembers
    // which one it was.
    PlayStep(*activePrimitive);
    isPlaying = true;
}

void FingerTutorial::Pause()
{
    if (!holdsFinger || !finger) return;
    KillHideTimer();
    if (activePrimitive) activePrimitive->Pause();
    finger->Pause();
    isPlaying = false;
}

void FingerTutorial::Stop()
{
    KillHideTimer();
    // Every step is killed, not just the active one. Stop can be called repeatedly, as the
    // destructor does after an earlier Stop, because the finger is given back only once.
    for (const Step& step : primitiveList) step->Kill();
    LetGoOfFinger();
    isPlaying = false;
}

void FingerTutorial::NextStep()
{
    if (!holdsFinger || !activePrimitive) return;
    KillHideTimer();
    // Does not choose the next step itself; that is left to the completion callbacks wired in
    // Build.
    activePrimitive->Complete();
}

FingerTutorial& FingerTutorial::OnComplete(Action callback)
{
    OnCompleteCallbacks.push_back(std::move(callback));
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Action callback)
{
    // Each step gets its own copy; the one kept in the member serves the timer that Hide starts.
    for (const Step& step : primitiveList) step->onUpdateCallbacks.push_back(callback);
    onUpdateCallback = std::move(callback);
    return *this;
}

FingerTutorial& FingerTutorial::SetLoops(int count)
{
    loops = count;
    return *this;
}

void FingerTutorial::KillHideTimer()
{
    FingerUtils::KillAndClear(hideFingerTween);
}

void FingerTutorial::LetGoOfFinger()
{
    // Only the tutorial that holds the finger may give it back: once released it may already
    // serve another tutorial.
    if (!holdsFinger) return;
    holdsFinger = false;
    if (finger) finger->Release();
}

}  // namespace Qel::Tutorials
