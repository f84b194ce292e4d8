/*
 * Turns samples into a grid of levels and the grid into a PNG. The channels are averaged to mono,
 * a windowed Fourier transform is taken around each column's moment, and each row keeps the
 * strongest bin in its frequency band. RowHertz gives the band edges from rows and topHertz, so
 * both are set before the transform loop uses it. Levels are stored row by row with the lowest
 * frequency first, and the picture turns that order over.
 */
#include "Tools/SoundReport/Spectrogram.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

namespace Tools {

namespace {

constexpr float floorDb = -90.0f;

// Works in place and needs a power of two length, which windowSize is. The result is not scaled;
// the caller divides.
void Fft(std::vector<std::complex<float>>& data)
{
    size_t n = data.size();
    // Puts the data in bit-reversed order, with j counting as i does but from the top bit down.
    // For n = 8, i = 3 (011) pairs with j = 6 (110). Testing i < j swaps each pair once; swapping
    // twice would undo it.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    // Joins neighbouring transforms of half the length into one, doubling until a single transform
    // covers all the data.
    for (size_t length = 2; length <= n; length <<= 1) {
        float angle = -2.0f * std::numbers::pi_v<float> / float(length);
        std::complex<float> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            std::complex<float> w(1.0f, 0.0f);
            for (size_t k = 0; k < length / 2; ++k) {
                auto even = data[start + k];
                auto odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

// Dark blue through red to pale yellow: loud parts stand out at a glance.
void Colour(float level, png_byte* rgb)
{
    // Maps -90 dB to 0 and 0 dB to 1. At -45 dB t is 0.5, giving red 0.8, green 0 and blue 0.5 of
    // full.
    float t = std::clamp((level - floorDb) / -floorDb, 0.0f, 1.0f);
    rgb[0] = png_byte(255.0f * std::clamp(t * 2.0f - 0.2f, 0.0f, 1.0f));
    rgb[1] = png_byte(255.0f * std::clamp(t * 2.0f - 1.0f, 0.0f, 1.0f));
    rgb[2] = png_byte(255.0f * std::clamp(t < 0.5f ? t * 1.2f : 1.2f - t * 1.4f, 0.0f, 1.0f));
}

}  // namespace

Spectrogram Spectrogram::Of(const std::vector<float>& samples, int channels, int frequency, int columns, int rows)
{
    Spectrogram s;
    // The result keeps zero columns, which WritePng refuses. Empty samples do pass, and give a
    // grid at the floor level.
    if (channels <= 0 || frequency <= 0 || rows <= 0) return s;
    size_t frames = samples.size() / size_t(channels);
    std::vector<float> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += samples[i * channels + c];
        mono[i] = sum / float(channels);
    }
    // Two seconds give 100 columns, one second is raised to 64, and the cap holds from 32 seconds
    // on.
    if (columns <= 0) columns = std::clamp(int(double(frames) / frequency * 50.0), 64, 1600);
    s.columns = columns;
    s.rows = rows;
    s.topHertz = float(frequency) / 2.0f;
    double hop = double(frames) / columns;
    s.secondsPerColumn = float(hop / frequency);
    s.levels.assign(size_t(rows) * columns, floorDb);

    std::vector<float> window(windowSize);
    float windowSum = 0.0f;
    for (int i = 0; i < windowSize; ++i) {
        // Fades both ends of the window to zero, so cutting a wave midway spreads less into other
        // bins. The sum is kept to undo the loss of amplitude.
        window[i] = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * float(i) / float(windowSize - 1));
        windowSum += window[i];
    }
    std::vector<std::complex<float>> bins(windowSize);
    const float hertzPerBin = float(frequency) / float(windowSize);
    for (int column = 0; column < columns; ++column) {
        // Each window is centred on its column's moment.
        long centre = long((column + 0.5) * hop);
        for (int i = 0; i < windowSize; ++i) {
            long at = centre - windowSize / 2 + i;
            // Positions outside the sound read as silence, so the first and last columns still
            // fill a whole window.
            float v = at >= 0 && at < long(frames) ? mono[size_t(at)] : 0.0f;
            bins[i] = {v * window[i], 0.0f};
        }
        Fft(bins);
        for (int row = 0; row < rows; ++row) {
            // Low rows are narrower than a bin: they share the nearest one.
            int first = std::clamp(int(std::lround(s.RowHertz(row) / hertzPerBin)), 0, windowSize / 2 - 1);
            // At 44100 Hz a bin is about 21.5 Hz wide and row 0 spans 40 to 41.3 Hz: first rounds
            // to 2 while the upper edge truncates to 1. Raising last to first keeps the loop from
            // running empty.
            int last = std::clamp(int(s.RowHertz(row + 1) / hertzPerBin), first, windowSize / 2 - 1);
            float strongest = 0.0f;
            for (int b = first; b <= last; ++b) strongest = std::max(strongest, std::abs(bins[b]));
            // Scaled so that a full-scale sine reads 0 dB.
            float amplitude = 2.0f * strongest / windowSum;
            // Zero has no logarithm, so it takes the floor directly.
            s.levels[size_t(row) * columns + column] =
                amplitude > 0.0f ? std::max(floorDb, 20.0f * std::log10(amplitude)) : floorDb;
        }
    }
    return s;
}

// Rows step by an equal ratio. Row 0 gives lowestHertz and row `rows` gives topHertz, so row + 1
// is a valid upper edge even for the last row.
float Spectrogram::RowHertz(int row) const
{
    return lowestHertz * std::pow(topHertz / lowestHertz, float(row) / float(rows));
}

// A tie keeps the lower row, so a silent column gives 0.
int Spectrogram::LoudestRow(int column) const
{
    int best = 0;
    for (int row = 1; row < rows; ++row)
        if (Level(column, row) > Level(column, best)) best = row;
    return best;
}

bool Spectrogram::WritePng(const std::string& path) const
{
    if (columns == 0 || rows == 0) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false;  // survives the jump back from a libpng failure
    std::vector<png_byte> line(size_t(columns) * 3);
    // A libpng error jumps back here with a nonzero value, skipping the body and leaving ok false.
    // The line buffer is built before this point so that the jump passes over no destructor.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(columns), png_uint_32(rows), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) Colour(Level(x, rows - 1 - y), &line[size_t(x) * 3]);
            png_write_row(png, line.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // fclose comes first so that the file is closed even when ok is false; its result also catches
    // a failed final flush.
    return std::fclose(file) == 0 && ok;
}

}  // namespace Tools
