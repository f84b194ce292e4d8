#pragma once
// The patient of the hearing test, standing by the toy table; it walks out to the right.

#include "Game/Scripts/Examinations/Shared/TestPatient.h"

namespace Game {

class TestingHearingCharacter : public TestPatient {
    ENGINE_COMPONENT(TestingHearingCharacter, TestPatient)
public:
    void GoToExit() override;

protected:
    void OnEnable() override;

private:
    void OnFinish() { React("joy", 1, false); }
};

}  // namespace Game
