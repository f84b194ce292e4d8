/*
 * Encodes images to PNG and JPEG bytes in memory and decodes them again, then feeds the decoder
 * bytes that are no picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Graphics/Image.h"

namespace {

Engine::Image Pattern()
{
    Engine::Image image(16, 8);
    // Red rises with x and green with y, so a swapped row, column or channel shows up. The right
    // half is half transparent, which would reveal colours changed by their alpha on the way.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) image.SetPixel(x, y, {x / 15.f, y / 7.f, 0.5f, x < 8 ? 1.f : 0.5f});
    return image;
}

}  // namespace

TEST(ImageCoding, PngRoundTripKeepsEveryPixel)
{
    Engine::Image image = Pattern();
    std::string error;
    auto bytes = image.EncodePng(&error);
    ASSERT_FALSE(bytes.empty()) << error;
    Engine::Image back = Engine::Image::Decode(bytes, &error);
    ASSERT_EQ(back.Width(), 16) << error;
    ASSERT_EQ(back.Height(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 4; ++c) ASSERT_EQ(back.Row(y)[x * 4 + c], image.Row(y)[x * 4 + c]);
}

TEST(ImageCoding, JpegRoundTripIsCloseAndOpaque)
{
    Engine::Image image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.SetPixel(x, y, {0.8f, 0.4f, 0.2f, 1.f});
    std::string error;
    auto bytes = image.EncodeJpg(90, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    Engine::Image back = Engine::Image::Decode(bytes, &error);
    ASSERT_EQ(back.Width(), 16) << error;
    // JPEG loses detail even in a flat colour, hence the room of 6 in 255 on the three colour
    // channels. It stores no alpha, so the decoder has to fill in 255.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(back.Row(5)[5 * 4 + c], image.Row(5)[5 * 4 + c], 6);
    EXPECT_EQ(back.Row(5)[5 * 4 + 3], 255);
}

TEST(ImageCoding, RubbishShortAndEmptyBytesGiveAnEmptyImage)
{
    auto png = Pattern().EncodePng();
    // Makes sure that the 20 bytes taken below are really a part of the picture and not all of it.
    ASSERT_GT(png.size(), 40u);
    const std::string text = "<html>not a picture</html>";
    std::vector<std::vector<std::uint8_t>> cases{
        {},
        std::vector<std::uint8_t>(text.begin(), text.end()),
        std::vector<std::uint8_t>(png.begin(), png.begin() + 20),  // a PNG signature and a cut header
    };
    for (const auto& bytes : cases) {
        std::string error;
        Engine::Image image = Engine::Image::Decode(bytes, &error);
        EXPECT_TRUE(image.Empty());
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(Engine::Image().EncodePng().empty());
}
