#pragma once
// The patient of the weight scene: one figure a patient under the cabinet's holder, the current
// one switched on by the scene. Its weight, a scene value, is what the scale's display shows and
// what the verdict speaks of.

#include "Engine/World/Event.h"
#include "Game/Scripts/Examinations/Shared/MeasurementPatient.h"

namespace Game {

class MeasurementWeightPatient : public MeasurementPatient {
    ENGINE_COMPONENT(MeasurementWeightPatient, MeasurementPatient)
public:
    // The patient stands on the scale.
    static inline Engine::Event<> standInPos;

    // The registered patient: the first figure made while none is alive.
    static MeasurementWeightPatient* Instance();

    float weight = 0;

    static void Reflect(Engine::Schema<MeasurementWeightPatient>& s) { s.Field("weight", &Self::weight); }

    float GetWeight() const { return weight; }
    void RaiseStandInPos() override { standInPos.Raise(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Off the scale and out along the floor.
    void Final() { WalkOut(0); }
    void OnSkinSet() { Joy(); }
};

}  // namespace Game
