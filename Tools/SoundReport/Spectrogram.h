#pragma once
// A coarse picture of a sound's frequencies over time, so that a sound can be looked at: a voice,
// a tune and a drum show plainly different patterns. Columns run through time, rows from low to
// high frequency on a musical (logarithmic) scale from `lowestHertz`, and each cell holds a level
// in dB below full scale.

#include <string>
#include <vector>

namespace Tools {

class Spectrogram {
public:
    static constexpr int windowSize = 2048;
    static constexpr float lowestHertz = 40.0f;

    // Mixes the channels down; `columns` 0 picks about fifty a second, and at least 64.
    static Spectrogram Of(const std::vector<float>& samples, int channels, int frequency, int columns = 0,
                          int rows = 192);

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    // The lowest frequency a row covers.
    float RowHertz(int row) const;
    float SecondsPerColumn() const { return secondsPerColumn; }
    float Level(int column, int row) const { return levels[size_t(row) * columns + column]; }
    // The row of the loudest cell in a column.
    int LoudestRow(int column) const;

    // High frequencies at the top; -90 dB and below black, 0 dB white. False when it cannot write.
    bool WritePng(const std::string& path) const;

private:
    int columns = 0;
    int rows = 0;
    float topHertz = 0.0f;
    float secondsPerColumn = 0.0f;
    std::vector<float> levels;
};

}  // namespace Tools
