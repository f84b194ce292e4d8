#pragma once
// Readies the game state for a patient, as the reception would leave it, so that a scene can be
// opened on its own: the state and the medical card exist, the patient is the current one and
// carries its examination list.

#include <string>

namespace Playtest {

// Patients 0 to 3 are the reception's, with lists 1 to 4; 4 to 6 are the urgent-call patients,
// who have every row of the card checked. False, with `error`, when the state cannot be made.
bool PreparePatient(int patient, std::string& error);

}  // namespace Playtest
