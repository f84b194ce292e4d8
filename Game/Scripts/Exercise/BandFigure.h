#pragma once
// What the hoop, the hopper ball and the running track share: a figure that rests until the first
// gesture, then plays its start motion and from there a motion and looping sound chosen by the
// band the indicator's value falls in, stepping back band by band as the value drains and
// stopping when it is empty. Each figure keeps its own class and its own class-wide events, and
// says only what differs: its motions, its sounds and what it does when it stops or ends.

#include <string>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFigure.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

template <class Derived>
class BandFigure : public Engine::Component {
public:
    // Each accepted gesture; the scene fills on it.
    static inline Engine::Event<> tapOn;
    // The figure ended the exercise itself (the ball and the track, on the gesture after full).
    static inline Engine::Event<> finished;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    float startSpeed = 0;
    float speed = 0;
    bool finish = false;

    static void Reflect(Engine::Schema<Derived>& s)
    {
        Engine::Ref<Engine::SkeletonAnimation> Derived::*figureField = &BandFigure::animator;
        float Derived::*startField = &BandFigure::startSpeed;
        s.Field("animator", figureField)
            .Field("startSpeed", startField)
            .Method("BackAction", &Derived::BackAction)
            .Method("OnFinish", &Derived::OnFinish);
    }

    // A decay step: one band down while the value is above the resting speed, else stop.
    void BackAction()
    {
        if (speed > startSpeed) {
            Self().OnBandStep(false);
            return;
        }
        speed = startSpeed;
        started = false;
        Self().Stop();
    }

    const ExerciseFigure& Figure() const { return figure; }
    bool Started() const { return started; }

protected:
    void Awake() override { figure.animator = animator; }
    void Start() override
    {
        speed = startSpeed;
        figure.Play(Derived::idleMotion, true);
    }

    // A gesture: the start motion the first time (a gesture meanwhile picks the band at once),
    // the band after; then the scene hears of it.
    void Act()
    {
        if (finish) return;
        Self().OnGesture();
        if (!started) {
            started = true;
            float length = figure.Play(Derived::startMotion, false);
            ExerciseFigure::After(this, length, [this] { ChooseBand(); });
        } else if (speed <= maxSpeed) {
            Self().OnBandStep(true);
        }
        tapOn.Raise();
    }

    // Switches to the band's motion and sound; a figure that ends itself does so from full on.
    void ChooseBand()
    {
        figure.ChooseBand(Derived::Bands(), speed, [this] { Self().StopBandSounds(); });
        if (!Derived::endsItself || speed < 1 || finish) return;
        finished.Raise();
        Self().OnFinish();
    }

    // The hooks a figure may change.
    void OnGesture() {}
    void OnBandStep(bool) { ChooseBand(); }

    ExerciseFigure figure;
    bool started = false;

private:
    // The speed beyond which a gesture no longer changes the band.
    static constexpr float maxSpeed = 1.1f;

    Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace Game
