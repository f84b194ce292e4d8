#pragma once
// A picture that can be drawn. It keeps its pixels in memory when it was made or changed at run
// time (the jigsaw cuts its pieces this way) and uploads them to the renderer on first draw,
// premultiplied. Pixel access counts rows from the bottom, as the world's y axis does.
//
// What the renderer holds is kept within a budget: before a texture is uploaded, those drawn least
// lately make room, so a scene that goes gives its pages up for the next one. Pages of files stay
// on the renderer after the atlas that read them is forgotten, until the budget needs their room,
// so a scene that comes back finds its pages uploaded.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/Image.h"

struct SDL_Texture;

namespace Engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Filter { Linear, Nearest };

    // Null, with the error logged, when the file cannot be read. A file loaded again while its
    // texture lives, unchanged on disk and in memory, gives the same texture.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    static std::shared_ptr<Texture> Create(int width, int height);  // transparent
    static std::shared_ptr<Texture> FromImage(Image image, std::string name = "runtime");
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetFilter(Filter filter);

    // Rows from the bottom. Reading a loaded file's pixels brings a copy into memory.
    Color GetPixel(int x, int y) const;
    std::vector<Color> GetPixels() const;
    void SetPixel(int x, int y, Color c);
    void SetPixels(const std::vector<Color>& pixels);
    // A copy of the pixels, rows from the top, read from the file when they are not held and not
    // kept: for cutting pictures out of a page without holding the whole page in memory.
    Image ReadPixels() const;
    // Changed pixels reach the screen once this is called.
    void Apply();
    const Image& Pixels() const;

    // A grey version, made on first use and kept while this texture lives.
    std::shared_ptr<Texture> GreyCopy() const;

    // The renderer's texture, uploaded on demand; null when there is no renderer.
    SDL_Texture* Handle() const;
    bool Uploaded() const;

    // Called by the renderer before it draws: marks these textures as drawn in this frame (so
    // none of them makes room for another) and reads the files of those not uploaded yet on
    // several threads at once, then uploads them.
    static void Prepare(std::span<const Texture* const> textures);
    // Starts reading this texture's file on another thread, when it is a page not uploaded yet,
    // so that its first drawing finds it read (see PageReadAhead).
    void ReadAhead() const;
    // Gives the renderer's copy of a page back at once, unless it was drawn in this frame or the
    // last: for pages that only a passing moment draws (the loading interface of scene changes),
    // which need not wait for the budget. The next drawing reads the file again.
    void LetGo() const;
    // Starts reading this texture's file as it is on another thread, when its pixels are not held,
    // so that a ReadPixels soon after finds them read.
    void ReadPixelsAhead() const;
    // Marks textures that a later pass of this frame draws as drawn now, without reading them, so
    // that the pages an earlier pass uploads do not make room by dropping them (as right after a
    // scene change, when the last frame's pages are no longer held).
    static void Reserve(std::span<const Texture* const> textures);

    // The bytes the renderer may hold in textures before the least lately drawn make room; those
    // drawn in this frame or, unless a scene was loaded since, in the last one always stay.
    static void SetBudget(std::int64_t bytes);
    static std::int64_t Budget();
    // A scene was loaded: what was drawn before may make room even if drawn in the last frame.
    static void NoteSceneLoaded();
    // Lets go now of the pages kept for a scene that may come back and held by nothing else, but
    // not of one drawn in this frame: for when the scenes that drew them will not come back.
    static void LetGoOfKept();

    // Called by the renderer when it goes: its textures go with it.
    static void ForgetHandles();

private:
    Texture() = default;
    void Upload(Image* premultiplied) const;
    void Release() const;
    static void MakeRoom(std::int64_t bytes);
    void MarkDrawn() const;
    void Detach();
    // The pixels to change: read if not yet held, and no longer shared with the file's texture.
    Image& OwnPixels();

    std::string name_;
    std::filesystem::path file_;
    int width_ = 0, height_ = 0;
    Filter filter_ = Filter::Linear;
    mutable std::optional<Image> pixels_;
    mutable SDL_Texture* handle_ = nullptr;
    mutable unsigned generation_ = 0;
    mutable bool dirty_ = true;
    mutable std::shared_ptr<Texture> grey_;
    bool png_ = false;
    // When it was drawn last: the frame, and a count of uses over all textures (for the order).
    mutable std::int64_t drawnFrame_ = -1;
    mutable std::uint64_t drawnUse_ = 0;
};

}  // namespace Engine
