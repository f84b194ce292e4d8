#include "Engine/Graphics/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureMemory.h"

namespace Engine {

namespace {
// Bumped whenever a renderer goes, so that handles made by an older one are never touched.
unsigned rendererGeneration = 1;

std::int64_t BytesOf(int width, int height)
{
    return static_cast<std::int64_t>(width) * height * 4;
}

// `out` may be `in`.
void Premultiply(const std::uint8_t* in, std::uint8_t* out, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; i += 4) {
        unsigned a = in[i + 3];
        out[i] = static_cast<std::uint8_t>((in[i] * a + 127) / 255);
        out[i + 1] = static_cast<std::uint8_t>((in[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<std::uint8_t>((in[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<std::uint8_t>(a);
    }
}
// The size a PNG file gives in its header, or nothing when the file is not a readable PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), header) || std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto number = [&](int at) {
        return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    std::uint32_t width = number(16), height = number(20);
    constexpr std::uint32_t largest = 16384;
    if (width == 0 || height == 0 || width > largest || height > largest) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}
}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file)
{
    // A PNG is read when it is first drawn or its pixels are asked for: the pages of an atlas
    // that a scene never shows cost neither time nor memory.
    if (auto size = PngSize(file)) {
        std::shared_ptr<Texture> texture(new Texture());
        texture->name_ = file.stem().string();
        texture->file_ = file;
        texture->width_ = size->first;
        texture->height_ = size->second;
        return texture;
    }
    std::string error;
    Image image = Image::Load(file, &error);
    if (image.Empty()) {
        Log::Error("cannot read picture {}", error);
        return nullptr;
    }
    auto texture = FromImage(std::move(image), file.stem().string());
    texture->file_ = file;
    // Pixels of a file are read back from it when asked for; most pages are never read.
    texture->Handle();
    if (texture->handle_) texture->pixels_.reset();
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height)
{
    return FromImage(Image(width, height));
}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name)
{
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = image.Width();
    texture->height_ = image.Height();
    texture->pixels_ = std::move(image);
    return texture;
}

Texture::~Texture()
{
    if (handle_ && generation_ == rendererGeneration) {
        SDL_DestroyTexture(handle_);
        TextureMemory::Remove(BytesOf(width_, height_));
    }
}

void Texture::SetFilter(Filter filter)
{
    filter_ = filter;
    if (handle_ && generation_ == rendererGeneration)
        SDL_SetTextureScaleMode(handle_, filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

const Image& Texture::Pixels() const
{
    if (!pixels_) {
        std::string error;
        pixels_ = file_.empty() ? Image() : Image::Load(file_, &error);
        if (pixels_->Empty() || pixels_->Width() != width_ || pixels_->Height() != height_) {
            if (error.empty()) error = fmt::format("it is no longer {}x{}", width_, height_);
            Log::Error("cannot read back the pixels of {}: {}", name_, error);
            pixels_ = Image(width_, height_);
        }
    }
    return *pixels_;
}

Color Texture::GetPixel(int x, int y) const
{
    return Pixels().GetPixel(x, height_ - 1 - y);
}

std::vector<Color> Texture::GetPixels() const
{
    const Image& image = Pixels();
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = height_ - 1; y >= 0; --y)
        for (int x = 0; x < width_; ++x) out.push_back(image.GetPixel(x, y));
    return out;
}

void Texture::SetPixel(int x, int y, Color c)
{
    // Pixels() reads them in where they are not yet; they are a mutable field, so changing them is sound.
    const_cast<Image&>(Pixels()).SetPixel(x, height_ - 1 - y, c);
}

void Texture::SetPixels(const std::vector<Color>& pixels)
{
    if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
        Log::Error("texture {} is {}x{} but was given {} pixels", name_, width_, height_, pixels.size());
        return;
    }
    auto& image = const_cast<Image&>(Pixels());  // a mutable field, read in where it is not yet
    std::size_t i = 0;
    for (int y = height_ - 1; y >= 0; --y)
        for (int x = 0; x < width_; ++x) image.SetPixel(x, y, pixels[i++]);
}

void Texture::Apply()
{
    dirty_ = true;
    grey_.reset();
}

std::shared_ptr<Texture> Texture::GreyCopy() const
{
    if (!grey_) {
        grey_ = FromImage(Pixels().Grey(), name_ + " (grey)");
        grey_->filter_ = filter_;
    }
    return grey_;
}

SDL_Texture* Texture::Handle() const
{
    Renderer* renderer = Renderer::Current();
    if (!renderer || width_ == 0 || height_ == 0) return nullptr;
    if (generation_ != rendererGeneration) {
        handle_ = nullptr;
        dirty_ = true;
    }
    if (!handle_) {
        handle_ =
            SDL_CreateTexture(renderer->Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!handle_) {
            Log::Error("cannot make a {}x{} texture for {}: {}", width_, height_, name_, SDL_GetError());
            return nullptr;
        }
        generation_ = rendererGeneration;
        TextureMemory::Add(BytesOf(width_, height_));
        SDL_SetTextureBlendMode(handle_, static_cast<SDL_BlendMode>(Renderer::PremultipliedBlend()));
        SDL_SetTextureScaleMode(handle_, filter_ == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    if (dirty_) {
        // A file's pixels read only to be uploaded are not kept; those read or changed by a
        // script before are.
        const std::size_t bytes = static_cast<std::size_t>(width_) * height_ * 4;
        if (!pixels_ && !file_.empty()) {
            // Premultiplied where they lie, as nothing else will read them.
            auto& read = const_cast<Image&>(Pixels());  // a mutable field, read in just now
            Premultiply(read.Data(), read.Data(), bytes);
            SDL_UpdateTexture(handle_, nullptr, read.Data(), width_ * 4);
            pixels_.reset();
        } else {
            std::vector<std::uint8_t> premultiplied(bytes);
            Premultiply(Pixels().Data(), premultiplied.data(), bytes);
            SDL_UpdateTexture(handle_, nullptr, premultiplied.data(), width_ * 4);
        }
        dirty_ = false;
    }
    return handle_;
}

void Texture::ForgetHandles()
{
    ++rendererGeneration;
    TextureMemory::Reset();
}

}  // namespace Engine
