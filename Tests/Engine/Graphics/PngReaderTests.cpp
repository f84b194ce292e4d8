/*
 * Reads PNG files of several colour types and compares the samples with known values, both
 * straight and premultiplied. The files are made with libpng directly, so the reader is not tested
 * against the engine's own encoder. Damaged, foreign and absent files must give an empty image and
 * an error that names the file.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Engine/Graphics/PngReader.h"
#include "GraphicsFixture.h"

namespace Engine::Testing {

namespace {

// Writes a 2x1 picture in the given libpng format from 8-bit RGBA samples.
std::filesystem::path Write(const std::filesystem::path& file, png_uint_32 format, const std::uint8_t (&rgba)[8])
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> converted(PNG_IMAGE_SIZE(image));
    std::copy(std::begin(rgba), std::end(rgba), converted.begin());
    // Read back through libpng's own conversion, so the file holds the samples in `format`.
    std::vector<std::uint8_t> encoded(1024);
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    png_alloc_size_t size = encoded.size();
    // These checks are EXPECT and not ASSERT because ASSERT returns without a value, which a
    // function that returns a path cannot do.
    EXPECT_TRUE(png_image_write_to_memory(&image, encoded.data(), &size, 0, converted.data(), 0, nullptr));
    png_image again{};
    again.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&again, encoded.data(), size));
    // Must come after the header is read, which sets the format to the file's own, and before the
    // size of the sample buffer is worked out from it.
    again.format = format;
    std::vector<std::uint8_t> samples(PNG_IMAGE_SIZE(again));
    EXPECT_TRUE(png_image_finish_read(&again, nullptr, samples.data(), 0, nullptr));
    EXPECT_TRUE(png_image_write_to_file(&again, file.c_str(), 0, samples.data(), 0, nullptr));
    return file;
}

}  // namespace

// Art and pictures reach the reader in every colour type; each comes out as 8-bit RGBA, and
// premultiplied when the renderer asks for it.
TEST_F(GraphicsTest, PngReaderGivesRgbaForEveryColourType)
{
    struct Case {
        const char* name;
        png_uint_32 format;
        std::uint8_t in[8];
        std::uint8_t straight[8];
        std::uint8_t premultiplied[8];
    };
    // Premultiplied samples are colour x alpha / 255: grey 200 with alpha 51 becomes 40. The rgb
    // inputs are opaque since that format drops alpha, and the 16-bit ones are black and white
    // since libpng's linear format changes the values between.
    const Case cases[] = {
        {"rgba",
         PNG_FORMAT_RGBA,
         {255, 0, 0, 128, 10, 20, 30, 255},
         {255, 0, 0, 128, 10, 20, 30, 255},
         {128, 0, 0, 128, 10, 20, 30, 255}},
        {"rgb",
         PNG_FORMAT_RGB,
         {10, 20, 30, 255, 40, 50, 60, 255},
         {10, 20, 30, 255, 40, 50, 60, 255},
         {10, 20, 30, 255, 40, 50, 60, 255}},
        {"grey-alpha",
         PNG_FORMAT_GA,
         {100, 100, 100, 255, 200, 200, 200, 51},
         {100, 100, 100, 255, 200, 200, 200, 51},
         {100, 100, 100, 255, 40, 40, 40, 51}},
        {"16-bit",
         PNG_FORMAT_LINEAR_RGB_ALPHA,
         {255, 255, 255, 255, 0, 0, 0, 255},
         {255, 255, 255, 255, 0, 0, 0, 255},
         {255, 255, 255, 255, 0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = Write(TempDir() / (std::string(c.name) + ".png"), c.format, c.in);
        ASSERT_TRUE(PngReader::IsPng(file));
        std::string error;
        for (bool premultiply : {false, true}) {
            Image image = PngReader::Read(file, premultiply, &error);
            ASSERT_EQ(image.Width(), 2) << error;
            ASSERT_EQ(image.Height(), 1);
            const std::uint8_t* expected = premultiply ? c.premultiplied : c.straight;
            // One step of difference is allowed for rounding. Data holds the two pixels one after
            // the other, four samples each.
            for (int i = 0; i < 8; ++i) EXPECT_NEAR(image.Data()[i], expected[i], 1) << "sample " << i;
        }
    }
}

TEST_F(GraphicsTest, PngReaderNamesTheFileOfACutOrForeignPicture)
{
    const std::uint8_t pixels[8] = {1, 2, 3, 255, 4, 5, 6, 255};
    auto whole = Write(TempDir() / "whole.png", PNG_FORMAT_RGBA, pixels);
    std::ifstream in(whole, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    auto cut = TempDir() / "cut.png";
    // The closing chunk of a PNG takes 12 bytes, so losing 20 also damages the chunk before it,
    // while the signature at the start stays whole.
    std::ofstream(cut, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() - 20));
    auto foreign = TempDir() / "foreign.png";
    std::ofstream(foreign) << "not a picture at all";
    for (const auto& file : {cut, foreign, TempDir() / "absent.png"}) {
        std::string error;
        EXPECT_TRUE(PngReader::Read(file, true, &error).Empty()) << file;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
    // The text file fails the check of the signature too, without a full read.
    EXPECT_FALSE(PngReader::IsPng(foreign));
}

}  // namespace Engine::Testing
