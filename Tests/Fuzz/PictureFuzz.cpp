// A picture as downloaded (the store's icon and screenshot, cached icons): PNG or JPEG in memory.

#include <cstdint>
#include <span>
#include <string>

#include "Engine/Graphics/Image.h"
#include "Tests/Fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Home();
    std::string error;
    const Engine::Image image = Engine::Image::Decode(std::span<const std::uint8_t>(data, size), &error);
    if (image.Empty()) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    (void)image.GetPixel(image.Width() - 1, image.Height() - 1);
    return 0;
}
