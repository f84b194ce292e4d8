#pragma once
// Hollin on the hopper ball: each tap is a bounce, the bounce chosen by the indicator's band, and
// the first tap after the indicator is full ends the exercise.

#include "Game/Scripts/Exercise/BandFigure.h"

namespace Engine {
class GameObject;
}

namespace Game {

class JumpBallController : public BandFigure<JumpBallController> {
    ENGINE_COMPONENT(JumpBallController, Engine::Component)
public:
    static constexpr const char* idleMotion = "boll_0_idle";
    static constexpr const char* startMotion = "boll_1";
    static constexpr bool endsItself = true;
    static const std::vector<ExerciseBand>& Bands();

    // The ball lying in the scene, hidden while he rides it.
    Engine::Ref<Engine::GameObject> ball;

    static void Reflect(Engine::Schema<JumpBallController>& s);

    void OnFinish();
    bool JumpBallStarted() const { return Started(); }

protected:
    void OnEnable() override;

private:
    friend class BandFigure<JumpBallController>;
    void OnFilledValueChanged(float value) { speed = value; }
    void OnGesture();
    void StopBandSounds();
    void Stop();
    // One of the two ways off the ball, then the ball back on the lawn and `idle`.
    void StopAndThen(const char* idle, bool loop);
};

}  // namespace Game
