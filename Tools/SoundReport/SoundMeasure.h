#pragma once
// The numbers that tell whether a sound is fit for the game without listening to it: how long it
// is, how loud, whether it clips, and whether it starts and ends quietly enough not to click.

#include <vector>

namespace Tools {

struct SoundMeasure {
    float seconds = 0.0f;
    int frequency = 0;
    int channels = 0;
    float peak = 0.0f;        // largest magnitude, linear
    float peakDb = -120.0f;   // the same in dB below full scale
    float rmsDb = -120.0f;    // loudness over the whole sound
    int clipped = 0;          // samples at full scale
    float startLevel = 0.0f;  // largest magnitude in the first and last few milliseconds
    float endLevel = 0.0f;

    // `samples` are interleaved in `channels`.
    static SoundMeasure Of(const std::vector<float>& samples, int channels, int frequency);
};

}  // namespace Tools
