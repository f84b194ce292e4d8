#pragma once
// Tiny Ogg Theora movies written by the tests that play them: 64 x 48 at 10 frames a second,
// one solid colour a frame.

#include <filesystem>
#include <vector>

namespace Engine::Testing {

struct Yuv {
    unsigned char y, u, v;
};

// Fails the calling test when the encoder cannot be set up or the file not written.
void WriteMovie(const std::filesystem::path& file, const std::vector<Yuv>& frames);

}  // namespace Engine::Testing
