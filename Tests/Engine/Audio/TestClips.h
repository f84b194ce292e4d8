#pragma once
// Writes the Ogg Vorbis clips the audio tests play, so that no recorded sound is kept in the
// repository and every test states the sound it expects.

#include <functional>
#include <string>

namespace Engine::Testing {

// `wave(frame, channel)` gives each sample in -1..1.
using Wave = std::function<float(int frame, int channel)>;

void WriteOgg(const std::string& path, float seconds, int frequency, int channels, const Wave& wave);
Wave Sine(float hertz, float amplitude, int frequency);
// A folder of its own under the test home, emptied first.
std::string TestFolder(const std::string& name);

}  // namespace Engine::Testing
