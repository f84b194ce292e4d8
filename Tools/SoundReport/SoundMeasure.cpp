/*
 * Reduces interleaved samples to one set of figures, taking peak and RMS over all channels
 * together. A channel count or frequency that is not positive, or an empty sound, returns early,
 * which keeps the divisions defined.
 */
#include "Tools/SoundReport/SoundMeasure.h"

#include <algorithm>
#include <cmath>

namespace Tools {

namespace {

constexpr float edgeSeconds = 0.005f;
constexpr float fullScale = 0.999f;

// The cut at 1e-6 meets the -120 dB floor exactly and keeps zero away from the logarithm.
float Db(double linear)
{
    return linear > 1e-6 ? float(20.0 * std::log10(linear)) : -120.0f;
}

float PeakOf(const std::vector<float>& samples, size_t from, size_t to)
{
    float peak = 0.0f;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

}  // namespace

SoundMeasure SoundMeasure::Of(const std::vector<float>& samples, int channels, int frequency)
{
    SoundMeasure m;
    m.channels = channels;
    m.frequency = frequency;
    if (channels <= 0 || frequency <= 0 || samples.empty()) return m;
    size_t frames = samples.size() / size_t(channels);
    m.seconds = float(double(frames) / frequency);
    double sum = 0.0;
    for (float s : samples) {
        sum += double(s) * s;
        if (std::abs(s) >= fullScale) ++m.clipped;
    }
    m.peak = PeakOf(samples, 0, samples.size());
    m.peakDb = Db(m.peak);
    m.rmsDb = Db(std::sqrt(sum / double(samples.size())));
    // At 44100 Hz stereo this is 220 frames, 440 samples. The cap keeps the subtraction below from
    // wrapping on a shorter sound.
    size_t edge = std::min(samples.size(), size_t(edgeSeconds * frequency) * size_t(channels));
    m.startLevel = PeakOf(samples, 0, edge);
    m.endLevel = PeakOf(samples, samples.size() - edge, samples.size());
    return m;
}

}  // namespace Tools
