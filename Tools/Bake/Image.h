#pragma once
// A picture in memory as straight (not premultiplied) RGBA, eight bits a channel, rows top down.
// The bake renders each sprite into one and copies them onto atlas pages.

#include <cstdint>
#include <vector>

namespace Bake {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* Pixel(int x, int y) const
    {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    std::uint8_t Alpha(int x, int y) const { return Pixel(x, y)[3]; }

    // Copies all of `source` with its top-left corner at (x, y); the caller keeps it inside.
    void Blit(const Image& source, int x, int y);
    // Fills from a cairo ARGB32 surface's pixels (premultiplied, native-endian words).
    static Image FromPremultipliedArgb(const std::uint8_t* data, int width, int height, int stride);
};

}  // namespace Bake
