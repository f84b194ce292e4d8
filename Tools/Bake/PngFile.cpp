/*
 * Encodes an image through libpng's row-by-row writer and decodes one through its simplified
 * png_image interface. A write runs in a fixed order: encode into the temporary file, flush,
 * close, then rename over the target. Failures come back as a false result with a message when
 * writing, and as an empty optional when reading.
 */
#include "Tools/Bake/PngFile.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace Bake {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WritePng(const std::string& path, const Image& image, std::string& error)
{
    const std::string temporary = path + ".tmp";
    FilePtr file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + temporary;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, so a failure in the encoding calls
    // below ends up in this branch. The test of `info` comes first, so that a null `png` is not
    // dereferenced.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot encode " + path;
        return false;
    }
    png_init_io(png, file.get());
    // Pages are rebuilt on every change of their group, so encoding speed counts. Flat-coloured
    // art compresses well with one cheap row filter and run-length matching; trying every filter
    // on every row cost most of a bake.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.Pixel(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Bytes may still sit in the stdio buffer, so a full disk can show itself as late as this.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + temporary;
        return false;
    }
    // Closed before the rename, since some platforms refuse to rename an open file.
    file.reset();
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

std::optional<Image> ReadPng(const std::string& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // Set after the header is read, because that call fills in the file's own format; libpng then
    // converts to four bytes a pixel, the size Image allocates.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace Bake
