#pragma once
// Hollin with the hoop: circling the finger picks the hoop up and keeps it going round his waist,
// the motion chosen by the indicator's band and the hoop's pace creeping up with every turn.

#include "Game/Scripts/Exercise/BandFigure.h"

namespace Engine {
class GameObject;
}

namespace Game {

class HoopController : public BandFigure<HoopController> {
    ENGINE_COMPONENT(HoopController, Engine::Component)
public:
    static constexpr const char* idleMotion = "abuse_hup_idle";
    static constexpr const char* startMotion = "abuse_hup_rotates_0";
    static constexpr const char* stopMotion = "abuse_hup_rotates_2";
    // The hoop's end comes from the scene; `finished` is never raised.
    static constexpr bool endsItself = false;
    static const std::vector<ExerciseBand>& Bands();

    // The hoop lying in the scene, hidden while he holds it.
    Engine::Ref<Engine::GameObject> hoop;
    float targetAnimationSpeed = 0.3f;

    static void Reflect(Engine::Schema<HoopController>& s);

    // The value scaled into min..max and held there.
    static float NormalizeValue(float value, float max, float min);
    static void StopSounds();

    void OnFinish();
    bool HupStarted() const { return Started(); }

protected:
    void OnEnable() override;

private:
    friend class BandFigure<HoopController>;
    void OnFilledValueChanged(float value);
    void OnGesture() { ShowHoop(false); }
    void OnBandStep(bool up);
    void StopBandSounds() { StopSounds(); }
    void Stop();
    void ShowHoop(bool show);
};

}  // namespace Game
