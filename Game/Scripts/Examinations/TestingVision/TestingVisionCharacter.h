#pragma once
// The patient of the vision test, standing on the mark before the eye charts; it rejoices at the
// end for as long as the joy lasts and walks out to the left when the card has gone.

#include "Game/Scripts/Examinations/Shared/TestPatient.h"

namespace Game {

class TestingVisionCharacter : public TestPatient {
    ENGINE_COMPONENT(TestingVisionCharacter, TestPatient)
public:
    void GoToExit() override;

protected:
    void OnEnable() override;

private:
    void OnFinish() { React("joy", 1, true); }
};

}  // namespace Game
