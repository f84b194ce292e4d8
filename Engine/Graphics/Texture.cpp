#include "Engine/Graphics/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <unordered_map>

#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/PageReadAhead.h"
#include "Engine/Graphics/PngReader.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureMemory.h"
#include "Engine/World/Time.h"

namespace Engine {

namespace {
// Bumped whenever a renderer goes, so that handles made by an older one are never touched.
unsigned rendererGeneration = 1;

// Room for every scene's pages with the interface's, the text lines and the drawing targets
// beside them, under the 96 MiB the game promises to hold at most.
constexpr std::int64_t defaultBudget = std::int64_t{88} << 20;

// At most this many pages are read at once: each is up to 16 MiB in memory until uploaded.
constexpr unsigned readersAtMost = 4;

struct FileEntry {
    std::weak_ptr<Texture> texture;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
};

struct Residency {
    // Every texture that has a handle of the current renderer.
    std::vector<const Texture*> uploaded;
    // Pages of files on the renderer, held so that they outlive the atlas that read them.
    std::vector<std::shared_ptr<const Texture>> kept;
    // Textures of files by path, to hand out the one that is already uploaded.
    std::unordered_map<std::string, FileEntry> files;
    std::uint64_t uses = 0;
    std::uint64_t sceneLoadedAt = 0;
    std::int64_t budget = defaultBudget;
};
// Never destroyed: textures held here may outlive everything else at exit.
Residency& R()
{
    static auto* residency = new Residency();
    return *residency;
}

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

// A file's pixels as they are, straight alpha; a PNG through libpng, which is quicker.
Image ReadStraight(const std::filesystem::path& file, bool png, std::string* error)
{
    return png ? PngReader::Read(file, false, error) : Image::Load(file, error);
}

// A file's pixels as the renderer takes them.
Image ReadPremultiplied(const std::filesystem::path& file, bool png, std::string* error)
{
    if (png) return PngReader::Read(file, true, error);
    Image image = Image::Load(file, error);
    Premultiply(image.Data(), image.Data(), static_cast<std::size_t>(image.Width()) * image.Height() * 4);
    return image;
}
}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file)
{
    Residency& r = R();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    const auto time = ec ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, ec);
    const std::string key = file.string();
    if (auto it = r.files.find(key); it != r.files.end()) {
        if (auto texture = it->second.texture.lock();
            texture && !ec && it->second.size == size && it->second.time == time && !texture->pixels_)
            return texture;
        r.files.erase(it);
    }
    if (r.files.size() > 512) std::erase_if(r.files, [](const auto& entry) { return entry.second.texture.expired(); });

    std::shared_ptr<Texture> texture;
    // A PNG is read when it is first drawn or its pixels are asked for: the pages of an atlas
    // that a scene never shows cost neither time nor memory.
    if (auto pngSize = PngSize(file)) {
        texture.reset(new Texture());
        texture->name_ = file.stem().string();
        texture->file_ = file;
        texture->png_ = true;
        texture->width_ = pngSize->first;
        texture->height_ = pngSize->second;
    } else {
        std::string error;
        Image image = Image::Load(file, &error);
        if (image.Empty()) {
            Log::Error("cannot read picture {}", error);
            return nullptr;
        }
        texture = FromImage(std::move(image), file.stem().string());
        texture->file_ = file;
        // Pixels of a file are read back from it when asked for; most pages are never read.
        texture->Handle();
        if (texture->handle_) texture->pixels_.reset();
    }
    if (!ec) r.files[key] = {texture, size, time};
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
        std::erase(R().uploaded, this);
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
        pixels_ = file_.empty() ? Image() : ReadStraight(file_, png_, &error);
        if (pixels_->Empty() || pixels_->Width() != width_ || pixels_->Height() != height_) {
            if (error.empty()) error = fmt::format("it is no longer {}x{}", width_, height_);
            Log::Error("cannot read back the pixels of {}: {}", name_, error);
            pixels_ = Image(width_, height_);
        }
    }
    return *pixels_;
}

Image Texture::ReadPixels() const
{
    if (pixels_ || file_.empty()) return Pixels();
    std::string error;
    Image read;
    if (auto ready = png_ ? PageReadAhead::Take(file_, false) : std::nullopt)
        read = std::move(*ready);
    else
        read = ReadStraight(file_, png_, &error);
    if (read.Width() == width_ && read.Height() == height_) return read;
    if (error.empty()) error = fmt::format("it is no longer {}x{}", width_, height_);
    Log::Error("cannot read back the pixels of {}: {}", name_, error);
    return {width_, height_};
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

void Texture::Detach()
{
    // Changed pixels are this texture's own: a later load of the file reads it afresh.
    if (file_.empty()) return;
    auto& files = R().files;
    if (auto it = files.find(file_.string()); it != files.end() && it->second.texture.lock().get() == this)
        files.erase(it);
}

Image& Texture::OwnPixels()
{
    // Pixels() has read them into pixels_ if they were not there.
    auto& pixels = const_cast<Image&>(Pixels());
    Detach();
    return pixels;
}

void Texture::SetPixel(int x, int y, Color c)
{
    OwnPixels().SetPixel(x, height_ - 1 - y, c);
}

void Texture::SetPixels(const std::vector<Color>& pixels)
{
    if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
        Log::Error("texture {} is {}x{} but was given {} pixels", name_, width_, height_, pixels.size());
        return;
    }
    Image& image = OwnPixels();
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

void Texture::MarkDrawn() const
{
    drawnFrame_ = Time::FrameCount();
    drawnUse_ = ++R().uses;
}

bool Texture::Uploaded() const
{
    return handle_ && generation_ == rendererGeneration && !dirty_;
}

SDL_Texture* Texture::Handle() const
{
    Renderer* renderer = Renderer::Current();
    if (!renderer || width_ == 0 || height_ == 0) return nullptr;
    MarkDrawn();
    if (!Uploaded()) Upload(nullptr);
    return handle_;
}

void Texture::Upload(Image* premultiplied) const
{
    Renderer* renderer = Renderer::Current();
    if (generation_ != rendererGeneration) {
        handle_ = nullptr;
        dirty_ = true;
    }
    if (!handle_) {
        MakeRoom(BytesOf(width_, height_));
        FrameSpans::Scope span("uploads");
        handle_ =
            SDL_CreateTexture(renderer->Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!handle_) {
            Log::Error("cannot make a {}x{} texture for {}: {}", width_, height_, name_, SDL_GetError());
            return;
        }
        generation_ = rendererGeneration;
        TextureMemory::Add(BytesOf(width_, height_));
        SDL_SetTextureBlendMode(handle_, static_cast<SDL_BlendMode>(Renderer::PremultipliedBlend()));
        SDL_SetTextureScaleMode(handle_, filter_ == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        R().uploaded.push_back(this);
        if (!file_.empty()) R().kept.push_back(shared_from_this());
    }
    if (!dirty_) return;
    const std::size_t bytes = static_cast<std::size_t>(width_) * height_ * 4;
    if (!pixels_ && !file_.empty()) {
        // A file's pixels read only to be uploaded are not kept; those read or changed by a
        // script before are.
        Image read;
        std::string error;
        if (premultiplied) {
            read = std::move(*premultiplied);
        } else if (auto ready = png_ ? PageReadAhead::Take(file_) : std::nullopt) {
            read = std::move(*ready);
        } else {
            FrameSpans::Scope span("page reads");
            read = ReadPremultiplied(file_, png_, &error);
        }
        if (read.Width() != width_ || read.Height() != height_) {
            if (error.empty()) error = fmt::format("it is no longer {}x{}", width_, height_);
            Log::Error("cannot read back the pixels of {}: {}", name_, error);
            read = Image(width_, height_);
        }
        FrameSpans::Scope span("uploads");
        SDL_UpdateTexture(handle_, nullptr, read.Data(), width_ * 4);
    } else {
        FrameSpans::Scope span("uploads");
        std::vector<std::uint8_t> copy(bytes);
        Premultiply(Pixels().Data(), copy.data(), bytes);
        SDL_UpdateTexture(handle_, nullptr, copy.data(), width_ * 4);
    }
    dirty_ = false;
}

void Texture::Release() const
{
    // Declared first, so that a texture held only here goes after its last use of itself.
    std::shared_ptr<const Texture> last;
    SDL_DestroyTexture(handle_);
    TextureMemory::Remove(BytesOf(width_, height_));
    handle_ = nullptr;
    dirty_ = true;
    Residency& r = R();
    std::erase(r.uploaded, this);
    if (auto it = std::find_if(r.kept.begin(), r.kept.end(), [&](const auto& held) { return held.get() == this; });
        it != r.kept.end()) {
        last = std::move(*it);
        r.kept.erase(it);
    }
}

void Texture::MakeRoom(std::int64_t bytes)
{
    Residency& r = R();
    const std::int64_t frame = Time::FrameCount();
    while (TextureMemory::Bytes() + bytes > r.budget) {
        // The least lately drawn of those that this frame does not draw; one drawn in the last
        // frame is likely drawn again, unless a scene was loaded since.
        const Texture* victim = nullptr;
        for (const Texture* t : r.uploaded) {
            if (t->drawnFrame_ >= frame || (t->drawnFrame_ == frame - 1 && t->drawnUse_ > r.sceneLoadedAt)) continue;
            if (!victim || t->drawnUse_ < victim->drawnUse_) victim = t;
        }
        if (!victim) return;
        victim->Release();
    }
}

void Texture::Prepare(std::span<const Texture* const> textures)
{
    if (!Renderer::Current()) return;
    PageReadAhead::Expire();
    std::vector<const Texture*> reads;
    for (const Texture* t : textures) {
        if (!t) continue;
        t->MarkDrawn();
        if (!t->Uploaded() && t->png_ && !t->pixels_ && std::find(reads.begin(), reads.end(), t) == reads.end())
            reads.push_back(t);
    }
    // What went over the budget while all of it was still being drawn goes once it is not.
    if (TextureMemory::Bytes() > R().budget) MakeRoom(0);
    // Pages read ahead while the transition covered the screen are uploaded as they are; the
    // rest are read here.
    std::erase_if(reads, [](const Texture* t) {
        auto ready = PageReadAhead::Take(t->file_);
        if (ready) t->Upload(&*ready);
        return ready.has_value();
    });
    // One page alone is read by its first drawing; several are read side by side.
    if (reads.size() < 2) return;
    const unsigned readers =
        std::clamp(std::thread::hardware_concurrency(), 1u, std::min<unsigned>(readersAtMost, reads.size()));
    for (std::size_t from = 0; from < reads.size(); from += readers) {
        const std::size_t count = std::min<std::size_t>(readers, reads.size() - from);
        std::vector<Image> images(count);
        {
            FrameSpans::Scope span("page reads");
            std::atomic<std::size_t> next{0};
            auto read = [&] {
                for (std::size_t i = next++; i < count; i = next++)
                    images[i] = PngReader::Read(reads[from + i]->file_, true, nullptr);
            };
            std::vector<std::thread> helpers;
            for (std::size_t i = 1; i < count; ++i) helpers.emplace_back(read);
            read();
            for (auto& helper : helpers) helper.join();
        }
        // A page that could not be read is read again by its drawing, which reports why.
        for (std::size_t i = 0; i < count; ++i)
            if (!images[i].Empty()) reads[from + i]->Upload(&images[i]);
    }
}

void Texture::ReadAhead() const
{
    if (png_ && !pixels_ && !Uploaded()) PageReadAhead::Request(file_, BytesOf(width_, height_));
}

void Texture::LetGo() const
{
    if (file_.empty() || pixels_ || !handle_ || generation_ != rendererGeneration) return;
    if (drawnFrame_ >= Time::FrameCount() - 1) return;
    Release();
}

void Texture::ReadPixelsAhead() const
{
    if (png_ && !pixels_) PageReadAhead::Request(file_, BytesOf(width_, height_), false);
}

void Texture::Reserve(std::span<const Texture* const> textures)
{
    for (const Texture* t : textures)
        if (t) t->MarkDrawn();
}

void Texture::SetBudget(std::int64_t bytes)
{
    R().budget = bytes;
}

std::int64_t Texture::Budget()
{
    return R().budget;
}

void Texture::NoteSceneLoaded()
{
    R().sceneLoadedAt = R().uses;
}

void Texture::LetGoOfKept()
{
    Residency& r = R();
    const std::int64_t frame = Time::FrameCount();
    std::vector<const Texture*> unheld;
    for (const auto& held : r.kept)
        if (held.use_count() == 1 && held->drawnFrame_ < frame) unheld.push_back(held.get());
    for (const Texture* t : unheld) t->Release();
}

void Texture::ForgetHandles()
{
    PageReadAhead::Stop();
    ++rendererGeneration;
    TextureMemory::Reset();
    Residency& r = R();
    r.uploaded.clear();
    // Those held only here go now, while their renderer's generation no longer matches.
    auto kept = std::move(r.kept);
    r.kept.clear();
    kept.clear();
}

}  // namespace Engine
