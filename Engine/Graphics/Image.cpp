/*
 * Reads pictures from files or memory, reads and writes single pixels, makes grey copies, and
 * encodes pictures to files or byte vectors. PNG files go to PngReader; other reading and all
 * writing go through a picture library opened at run time. Whatever that library decodes passes
 * through one conversion step that leaves tightly packed RGBA rows. A failure comes back as an
 * empty result or false, with the reason in the caller's string when one is given.
 */
#include "Engine/Graphics/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/ColorByte.h"
#include "Engine/Core/SharedLibrary.h"
#include "Engine/Graphics/PngReader.h"

namespace Engine {
namespace {

// The picture library, for what is not a PNG read by PngReader (JPEG pictures sent from outside)
// and for writing pictures. It is opened when first needed rather than linked: it brings the
// decoders of half a dozen formats that the game's own pages never need.
struct ImageLibrary {
    // The signatures must match the library's own functions exactly: they are looked up by name at
    // run time, so no linker or header checks them.
    SDL_Surface* (*load)(const char* file);
    SDL_Surface* (*loadRW)(SDL_RWops* source, int freeSource);
    int (*isPNG)(SDL_RWops* source);
    int (*isJPG)(SDL_RWops* source);
    int (*savePNG)(SDL_Surface* surface, const char* file);
    int (*savePNGRW)(SDL_Surface* surface, SDL_RWops* destination, int freeDestination);
    int (*saveJPGRW)(SDL_Surface* surface, SDL_RWops* destination, int freeDestination, int quality);
};

const ImageLibrary* OpenImageLibrary()
{
    return OpenFunctionTable<ImageLibrary>(
        "libSDL2_image-2.0.so.0", "picture library", [](ImageLibrary& image, auto find) {
            // The chain stops at the first name not found, so the table counts as filled only when
            // all the functions are there, even if a caller needs just one.
            return find("IMG_Load", image.load) && find("IMG_Load_RW", image.loadRW) &&
                   find("IMG_isPNG", image.isPNG) && find("IMG_isJPG", image.isJPG) &&
                   find("IMG_SavePNG", image.savePNG) && find("IMG_SavePNG_RW", image.savePNGRW) &&
                   find("IMG_SaveJPG_RW", image.saveJPGRW);
        });
}

// Null, with the reason in `error`, when the library cannot be opened.
const ImageLibrary* Img(std::string* error)
{
    // Opening is tried once, at the first call. A failure is remembered too: later calls return
    // null again and still set the message.
    static const ImageLibrary* const library = OpenImageLibrary();
    if (!library && error) *error = "the picture library cannot be opened";
    return library;
}

}  // namespace

// Negative sizes become 0, giving an empty image. The buffer's size uses the clamped members,
// which works because they are declared before `data_`, and is widened before multiplying so that
// the product is not computed in int.
Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), data_(static_cast<std::size_t>(width_) * height_ * 4, 0)
{
}

namespace {

// Takes the surface and frees it.
Image FromSurface(SDL_Surface* loaded, std::string_view what, std::string* error)
{
    // RGBA32 names the order of the bytes in memory, red first on either endianness, which is the
    // layout Image keeps.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = fmt::format("{}: {}", what, SDL_GetError());
        return {};
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while Image has no
    // padding between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Row(y), static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// An SDL stream that writes into a byte vector, for the encoders that only write to streams. It
// must outlive the stream it opens.
struct VectorStream {
    // Borrowed from the caller, so the encoded bytes remain after the stream is closed.
    std::vector<std::uint8_t>& bytes;
    Sint64 position = 0;

    SDL_RWops* Open()
    {
        // SDL's callbacks are plain function pointers, so the lambdas capture nothing and find
        // this object again through `data1`.
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = this;
        rw->size = [](SDL_RWops* ops) -> Sint64 { return static_cast<Sint64>(Of(ops).bytes.size()); };
        rw->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
            VectorStream& stream = Of(ops);
            Sint64 base = whence == RW_SEEK_SET   ? 0
                          : whence == RW_SEEK_CUR ? stream.position
                                                  : static_cast<Sint64>(stream.bytes.size());
            // A position past the end is allowed; the vector grows only when something is written
            // there.
            Sint64 to = base + offset;
            if (to < 0) return SDL_SetError("seek before the start");
            stream.position = to;
            return to;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
            VectorStream& stream = Of(ops);
            auto at = static_cast<std::size_t>(stream.position);
            std::size_t length = size * count;
            // Grows only when the write passes the end, so an encoder can seek back and patch
            // earlier bytes. With 100 bytes held, writing 8 at position 40 keeps the size at 100;
            // writing 8 at 96 makes it 104. A gap left by a seek is filled with zeros.
            if (stream.bytes.size() < at + length) stream.bytes.resize(at + length);
            std::memcpy(stream.bytes.data() + at, data, length);
            stream.position = static_cast<Sint64>(at + length);
            return count;
        };
        rw->close = [](SDL_RWops* ops) -> int {
            SDL_FreeRW(ops);
            return 0;
        };
        return rw;
    }
    static VectorStream& Of(SDL_RWops* ops) { return *static_cast<VectorStream*>(ops->hidden.unknown.data1); }
};

}  // namespace

Image Image::Load(const std::filesystem::path& file, std::string* error)
{
    // PNG files take this path without the picture library being opened, so they load even where
    // it is not installed.
    if (PngReader::IsPng(file)) return PngReader::Read(file, false, error);
    const ImageLibrary* img = Img(error);
    if (!img) return {};
    SDL_Surface* loaded = img->load(file.c_str());
    if (!loaded) {
        if (error) *error = fmt::format("{}: {}", file.string(), SDL_GetError());
        return {};
    }
    return FromSurface(loaded, file.string(), error);
}

Image Image::Decode(std::span<const std::uint8_t> bytes, std::string* error)
{
    if (bytes.empty()) {
        if (error) *error = "no image bytes";
        return {};
    }
    const ImageLibrary* img = Img(error);
    if (!img) return {};
    // The stream reads the caller's bytes in place, which is enough because decoding ends before
    // this call returns. SDL takes the length as an int, hence the cap.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX)));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return {};
    }
    // Only the two formats pictures are sent in; anything else is refused before a decoder sees it.
    bool known = img->isPNG(rw) || img->isJPG(rw);
    // The stream is still owned here and must be closed by hand. Both checks put the read position
    // back, so the decoder below starts at the first byte.
    if (!known) {
        SDL_RWclose(rw);
        if (error) *error = "the bytes are neither PNG nor JPEG";
        return {};
    }
    // The 1 hands the stream over: the library closes it whether or not decoding succeeds.
    SDL_Surface* loaded = img->loadRW(rw, 1);
    if (!loaded) {
        if (error) *error = fmt::format("image in memory: {}", SDL_GetError());
        return {};
    }
    return FromSurface(loaded, "image in memory", error);
}

std::vector<std::uint8_t> Image::EncodePng(std::string* error) const
{
    return Encode(false, 0, error);
}

std::vector<std::uint8_t> Image::EncodeJpg(int quality, std::string* error) const
{
    // Quality is brought into range rather than refused: 0 encodes as 1 and 250 as 100.
    return Encode(true, std::clamp(quality, 1, 100), error);
}

std::vector<std::uint8_t> Image::Encode(bool jpeg, int quality, std::string* error) const
{
    std::vector<std::uint8_t> out;
    if (Empty()) {
        if (error) *error = "the image is empty";
        return out;
    }
    const ImageLibrary* img = Img(error);
    if (!img) return out;
    // The surface borrows `data_` instead of copying it; the cast is needed because SDL takes a
    // non-const pointer. Freeing the surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(data_.data()), width_, height_,
                                                              32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    VectorStream stream{out};
    SDL_RWops* rw = surface ? stream.Open() : nullptr;
    if (!rw) {
        if (error) *error = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return out;
    }
    // The 1 makes the encoder close `rw`, so only the surface is left to free.
    int result = jpeg ? img->saveJPGRW(surface, rw, 1, quality) : img->savePNGRW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (result != 0) {
        if (error) *error = SDL_GetError();
        // A failed encoder may have written part of a picture; callers get either a whole file or
        // nothing.
        out.clear();
    }
    return out;
}

// Lets the library write the file itself, without the in-memory stream that Encode uses.
bool Image::SavePng(const std::filesystem::path& file, std::string* error) const
{
    const ImageLibrary* img = Img(error);
    if (!img) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(data_.data()), width_, height_,
                                                              32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = img->savePNG(surface, file.c_str()) == 0;
    if (!ok && error) *error = fmt::format("{}: {}", file.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Color Image::GetPixel(int x, int y) const
{
    // Reading outside the picture gives a clear colour and SetPixel ignores such writes, so
    // callers may run over the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = Row(y) + std::ptrdiff_t(x) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Image::SetPixel(int x, int y, Color c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = Row(y) + std::ptrdiff_t(x) * 4;
    p[0] = ColorByte(c.r);
    p[1] = ColorByte(c.g);
    p[2] = ColorByte(c.b);
    p[3] = ColorByte(c.a);
}

Image Image::Grey() const
{
    Image grey = *this;
    std::uint8_t* p = grey.data_.data();
    for (std::size_t i = 0; i < grey.data_.size(); i += 4) {
        // The weights add up to 256, so the shift divides by their sum and 128 rounds to nearest.
        // White stays 255; pure red gives (255 * 54 + 128) >> 8 = 54.
        int l = (p[i] * 54 + p[i + 1] * 183 + p[i + 2] * 19 + 128) >> 8;
        p[i] = p[i + 1] = p[i + 2] = static_cast<std::uint8_t>(std::min(l, 255));
    }
    return grey;
}

}  // namespace Engine
