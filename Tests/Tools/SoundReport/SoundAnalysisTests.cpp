// The measures of a sound, checked on waves whose numbers are known in advance.

#include "Tools/SoundReport/SoundMeasure.h"
#include "Tools/SoundReport/Spectrogram.h"

#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace Tools {
namespace {

constexpr int rate = 48000;

// Channels are interleaved and all carry the same sample: two seconds in stereo are 96000 frames
// and 192000 values. The wave starts at phase zero, so its first sample is 0.
std::vector<float> Sine(float hertz, float amplitude, float seconds, int channels = 1)
{
    std::vector<float> out;
    for (int i = 0; i < int(seconds * rate); ++i)
        for (int c = 0; c < channels; ++c)
            out.push_back(amplitude * float(std::sin(2.0 * std::numbers::pi * hertz * i / rate)));
    return out;
}

TEST(SoundMeasure, ReportsLengthLevelClippingAndEdges)
{
    // At 1000 Hz a cycle is 48 samples, so every twelfth of a cycle's samples can reach the true
    // peak of 0.5. That is 20 * log10(0.5) = -6.02 dB.
    auto sine = SoundMeasure::Of(Sine(1000.0f, 0.5f, 2.0f, 2), 2, rate);
    EXPECT_FLOAT_EQ(sine.seconds, 2.0f);
    EXPECT_EQ(sine.channels, 2);
    EXPECT_NEAR(sine.peak, 0.5f, 1e-3f);
    EXPECT_NEAR(sine.peakDb, -6.02f, 0.02f);
    EXPECT_NEAR(sine.rmsDb, -9.03f, 0.02f);  // a sine's RMS is its peak over the square root of two
    EXPECT_EQ(sine.clipped, 0);
    // The first sample is 0, so a start level of 0.5 has to be the peak of a short stretch and not
    // a single value.
    EXPECT_NEAR(sine.startLevel, 0.5f, 1e-3f);  // it starts and stops at full swing: it clicks

    std::vector<float> loud = Sine(100.0f, 1.5f, 1.0f);
    for (float& s : loud) s = std::clamp(s, -1.0f, 1.0f);
    // 480 samples are 10 ms at each end.
    for (size_t i = 0; i < 480; ++i) loud[i] = loud[loud.size() - 1 - i] = 0.0f;  // quiet ends
    auto clipped = SoundMeasure::Of(loud, 1, rate);
    // The wave is over full scale wherever the sine passes two thirds, more than half of the time,
    // so a tenth of a second is a low bar.
    EXPECT_GT(clipped.clipped, rate / 10);
    EXPECT_EQ(clipped.startLevel, 0.0f);
    EXPECT_EQ(clipped.endLevel, 0.0f);

    auto silence = SoundMeasure::Of(std::vector<float>(rate, 0.0f), 1, rate);
    // The logarithm of zero has no finite value; silence is reported at a floor of -120 dB.
    EXPECT_EQ(silence.rmsDb, -120.0f);
    EXPECT_EQ(SoundMeasure::Of({}, 1, rate).seconds, 0.0f);
}

TEST(Spectrogram, FindsEachToneInItsRowAndTime)
{
    // Half a second at 500 Hz, then half a second at 4 kHz.
    std::vector<float> wave = Sine(500.0f, 0.5f, 0.5f);
    std::vector<float> high = Sine(4000.0f, 0.5f, 0.5f);
    wave.insert(wave.end(), high.begin(), high.end());
    // Twenty columns over one second put the change of tone at column 10. Columns 4 and 15 are
    // well away from it, so each holds one tone.
    Spectrogram s = Spectrogram::Of(wave, 1, rate, 20, 192);
    ASSERT_EQ(s.Columns(), 20);
    ASSERT_EQ(s.Rows(), 192);
    EXPECT_NEAR(s.SecondsPerColumn(), 0.05f, 1e-6f);
    for (auto [column, hertz] : {std::pair{4, 500.0f}, std::pair{15, 4000.0f}}) {
        int row = s.LoudestRow(column);
        // A row spans from its own frequency to the next row's, and the tone has to lie in that
        // span with 3% to spare.
        EXPECT_LE(s.RowHertz(row), hertz * 1.03f) << hertz;
        EXPECT_GE(s.RowHertz(row + 1), hertz / 1.03f) << hertz;
    }
    EXPECT_NEAR(s.Level(4, s.LoudestRow(4)), -6.0f, 1.5f);
    EXPECT_LT(s.Level(4, s.LoudestRow(15)), -60.0f);
}

TEST(Spectrogram, WritesAPictureOfItsSize)
{
    Spectrogram s = Spectrogram::Of(Sine(440.0f, 0.5f, 1.0f, 2), 2, rate, 64, 128);
    // The process id keeps test runs going on at the same time from sharing the file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("acorn-spectrogram-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(s.WritePng(path));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 64u);
    EXPECT_EQ(image.height, 128u);
    png_image_free(&image);
    std::filesystem::remove(path);
    EXPECT_FALSE(s.WritePng("/nonexistent-folder/x.png"));
}

}  // namespace
}  // namespace Tools
