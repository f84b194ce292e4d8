#pragma once
// The system clipboard while a window system is up, else one kept in memory for the run (tests,
// the playtest), so that copying never reaches outside a run that has no display.

#include <string>

namespace Engine::Clipboard {

std::string Text();
void SetText(const std::string& text);
// Forgets the in-memory text; called when the run ends.
void Reset();

}  // namespace Engine::Clipboard
