#pragma once
// A picture that can be drawn. It keeps its pixels in memory when it was made or changed at run
// time (the jigsaw cuts its pieces this way) and uploads them to the renderer on first draw,
// premultiplied. Pixel access counts rows from the bottom, as the world's y axis does.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/Image.h"

struct SDL_Texture;

namespace Engine {

class Texture {
public:
    enum class Filter { Linear, Nearest };

    // Null, with the error logged, when the file cannot be read.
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
    // Changed pixels reach the screen once this is called.
    void Apply();
    const Image& Pixels() const;

    // A grey version, made on first use and kept while this texture lives.
    std::shared_ptr<Texture> GreyCopy() const;

    // The renderer's texture, uploaded on demand; null when there is no renderer.
    SDL_Texture* Handle() const;

    // Called by the renderer when it goes: its textures go with it.
    static void ForgetHandles();

private:
    Texture() = default;

    std::string name_;
    std::filesystem::path file_;
    int width_ = 0, height_ = 0;
    Filter filter_ = Filter::Linear;
    mutable std::optional<Image> pixels_;
    mutable SDL_Texture* handle_ = nullptr;
    mutable unsigned generation_ = 0;
    mutable bool dirty_ = true;
    mutable std::shared_ptr<Texture> grey_;
};

}  // namespace Engine
