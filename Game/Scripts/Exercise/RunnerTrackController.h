#pragma once
// Hollin on the running track: the first tap sets him off, and every tap after keeps him running,
// from a jog to a sprint as the indicator fills; the first tap after it is full ends the run.

#include "Game/Scripts/Exercise/BandFigure.h"

namespace Game {

class RunnerTrackController : public BandFigure<RunnerTrackController> {
    ENGINE_COMPONENT(RunnerTrackController, Engine::Component)
public:
    static constexpr const char* idleMotion = "racetrack_0_idle";
    static constexpr const char* startMotion = "racetrack_1_start";
    static constexpr bool endsItself = true;
    static const std::vector<ExerciseBand>& Bands();

    static void Reflect(Engine::Schema<RunnerTrackController>& s);

    void OnFinish();
    bool RunStarted() const { return Started(); }

protected:
    void OnEnable() override;

private:
    friend class BandFigure<RunnerTrackController>;
    void OnFilledValueChanged(float value) { speed = value; }
    // A new pace silences every effect of the scene, not only the last run loop.
    static void StopBandSounds();
    void Stop();
};

}  // namespace Game
