#pragma once
// The patient of the height scene: one figure a patient under the cabinet's holder, the current
// one switched on by the scene. Its height, a scene value, is where the slider stops and what the
// verdict speaks of; the figure is scaled in the scene so that the top of its head stands at that
// mark of the wall ruler.

#include "Engine/World/Event.h"
#include "Game/Scripts/Examinations/Shared/MeasurementPatient.h"

namespace Game {

class MeasurementHeightPatient : public MeasurementPatient {
    ENGINE_COMPONENT(MeasurementHeightPatient, MeasurementPatient)
public:
    // The patient stands on the measuring spot.
    static inline Engine::Event<> standInPos;
    // On the way out it walks up the room a little, towards the door.
    static constexpr float exitRise = 2;

    // The registered patient: the first figure made while none is alive.
    static MeasurementHeightPatient* Instance();

    int height = 0;

    static void Reflect(Engine::Schema<MeasurementHeightPatient>& s) { s.Field("height", &Self::height); }

    int GetHeight() const { return height; }
    void RaiseStandInPos() override { standInPos.Raise(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Final() { WalkOut(exitRise); }
    void OnSkinSet() { Joy(); }
};

}  // namespace Game
