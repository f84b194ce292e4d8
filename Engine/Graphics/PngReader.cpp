/*
 * Decodes a PNG into an RGBA image with libpng's row interface. Read() opens the file,
 * ReadHeader() sets up the conversion to four bytes a pixel, and ReadRows() fills the image,
 * premultiplying on the way if asked. They share a Reader, where OnError() leaves its message
 * before jumping back, and Read() frees what the Reader holds, on failure as on success.
 */
#include "Engine/Graphics/PngReader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace Engine::PngReader {

namespace {

struct Reader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // A plain array rather than a string, because the jump out of OnError() runs no destructors;
    // longer messages are cut to 199 characters. Empty means that libpng reported nothing.
    char message[200] = {};
};

// libpng reports errors by jumping back to the setjmp of the function that called it; the
// functions that do so below hold nothing that needs a destructor.
void OnError(png_structp png, png_const_charp text)
{
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(reader->message, sizeof reader->message, "%s", text);
    // libpng requires that an error handler does not return. The jump is valid while the function
    // that called setjmp is still running, which is why ReadHeader() and ReadRows() both set their
    // own.
    std::longjmp(png_jmpbuf(png), 1);
}

void OnWarning(png_structp, png_const_charp) {}

void PremultiplyRow(std::uint8_t* row, int width)
{
    for (int x = 0; x < width; ++x, row += 4) {
        const unsigned a = row[3];
        if (a == 255) continue;
        // Adding 127 before the division rounds to the nearest: 201 at alpha 128 gives (25728 +
        // 127) / 255 = 101, where plain division gives 100.
        row[0] = static_cast<std::uint8_t>((row[0] * a + 127) / 255);
        row[1] = static_cast<std::uint8_t>((row[1] * a + 127) / 255);
        row[2] = static_cast<std::uint8_t>((row[2] * a + 127) / 255);
    }
}

// The header, with every transformation that turns the file into 8-bit RGBA set up.
bool ReadHeader(Reader& reader, png_uint_32& width, png_uint_32& height, int& passes)
{
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_init_io(reader.png, reader.file);
    png_read_info(reader.png, reader.info);
    width = png_get_image_width(reader.png, reader.info);
    height = png_get_image_height(reader.png, reader.info);
    const int type = png_get_color_type(reader.png, reader.info);
    if (png_get_bit_depth(reader.png, reader.info) == 16) png_set_strip_16(reader.png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(reader.png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(reader.png, reader.info) < 8)
        png_set_expand_gray_1_2_4_to_8(reader.png);
    if (png_get_valid(reader.png, reader.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(reader.png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(reader.png);
    // A file without transparency gets an opaque fourth byte. One with a tRNS chunk is excepted
    // because that chunk is turned into alpha above.
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(reader.png, reader.info, PNG_INFO_tRNS))
        png_set_add_alpha(reader.png, 0xff, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(reader.png);
    png_read_update_info(reader.png, reader.info);
    // Confirms that the conversions came out as four bytes a pixel, the stride by which ReadRows()
    // steps through the buffer. No message is set here, hence the caller's fallback text.
    return png_get_rowbytes(reader.png, reader.info) == static_cast<png_size_t>(width) * 4;
}

bool ReadRows(Reader& reader, std::uint8_t* pixels, png_uint_32 width, png_uint_32 height, int passes, bool premultiply)
{
    if (setjmp(png_jmpbuf(reader.png))) return false;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // A pass of an interlaced file fills in some pixels and keeps the others in the row, so
    // premultiplying after each pass would darken the early ones repeatedly.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) {
            std::uint8_t* row = pixels + y * stride;
            png_read_row(reader.png, row, nullptr);
            // An interlaced file is whole only after its last pass.
            if (premultiply && pass == passes - 1) PremultiplyRow(row, static_cast<int>(width));
        }
    png_read_end(reader.png, nullptr);
    return true;
}

}  // namespace

bool IsPng(const std::filesystem::path& file)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    png_byte signature[8];
    const bool png = std::fread(signature, 1, sizeof signature, f) == sizeof signature &&
                     png_sig_cmp(signature, 0, sizeof signature) == 0;
    std::fclose(f);
    return png;
}

Image Read(const std::filesystem::path& file, bool premultiply, std::string* error)
{
    Reader reader;
    auto fail = [&](const std::string& what) {
        if (reader.png) png_destroy_read_struct(&reader.png, reader.info ? &reader.info : nullptr, nullptr);
        if (reader.file) std::fclose(reader.file);
        if (error) *error = fmt::format("{}: {}", file.string(), what);
        return Image();
    };
    reader.file = std::fopen(file.c_str(), "rb");
    if (!reader.file) return fail("cannot open the file");
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnError, OnWarning);
    if (!reader.png) return fail("cannot start the PNG reader");
    reader.info = png_create_info_struct(reader.png);
    if (!reader.info) return fail("cannot start the PNG reader");
    png_uint_32 width = 0, height = 0;
    int passes = 1;
    if (!ReadHeader(reader, width, height, passes))
        return fail(reader.message[0] ? reader.message : "not a PNG that can be read as RGBA");
    constexpr png_uint_32 largest = 16384;
    // Checked before the image is made, so a header cannot ask for more than 16384 x 16384 x 4
    // bytes, which is 1 GiB.
    if (width == 0 || height == 0 || width > largest || height > largest)
        return fail(fmt::format("a picture of {}x{} is not drawn", width, height));
    Image image(static_cast<int>(width), static_cast<int>(height));
    if (!ReadRows(reader, image.Data(), width, height, passes, premultiply))
        return fail(reader.message[0] ? reader.message : "the file is cut short");
    png_destroy_read_struct(&reader.png, &reader.info, nullptr);
    std::fclose(reader.file);
    return image;
}

}  // namespace Engine::PngReader
