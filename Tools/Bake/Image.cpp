/*
 * Copies pixel rows from one image into another and turns premultiplied ARGB words into the
 * straight RGBA bytes that images hold here.
 */
#include "Tools/Bake/Image.h"

#include <algorithm>
#include <cstring>

namespace Bake {

void Image::Blit(const Image& source, int x, int y)
{
    const std::size_t rowBytes = static_cast<std::size_t>(source.width) * 4;
    for (int row = 0; row < source.height; ++row) std::memcpy(Pixel(x, y + row), source.Pixel(0, row), rowBytes);
}

Image Image::FromPremultipliedArgb(const std::uint8_t* data, int width, int height, int stride)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may exceed width * 4, so the row start is worked out in
        // bytes before the cast.
        const auto* words = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = words[x];
            const std::uint32_t a = p >> 24;
            std::uint8_t* out = image.Pixel(x, y);
            // A clear pixel keeps the zeros the constructor wrote, and the lambda below never
            // divides by zero.
            if (a == 0) continue;
            // Rounded division undoes the premultiplication with the least error.
            auto straight = [a](std::uint32_t c) {
                // With a = 128 and c = 64 this is (16320 + 64) / 128 = 128.
                return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out[0] = straight((p >> 16) & 0xff);
            out[1] = straight((p >> 8) & 0xff);
            out[2] = straight(p & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

}  // namespace Bake
