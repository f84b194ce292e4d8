#pragma once
// Draws to the display with SDL's OpenGL ES 2 renderer. Everything is premultiplied: textures are
// premultiplied when uploaded and blended with (one, one minus source alpha), so scaled and
// filtered edges have no dark fringes. A draw list is sorted and sent in as few geometry calls as
// its textures allow; masked runs go through two offscreen targets (see Draw).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/Image.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class Display;
class DrawList;
struct CameraView;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    // Pixels covered by the triangles drawn, counted once for each triangle that covers them
    // (inside the screen and the clip): what the rasteriser fills and blends.
    double pixels = 0;
};

class Renderer {
public:
    // Null with one line in `error` when the display cannot be drawn to with OpenGL ES 2.
    static std::unique_ptr<Renderer> Create(Display& display, std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer textures upload to; there is at most one at a time.
    static Renderer* Current();
    SDL_Renderer* Handle() const { return renderer_; }
    static int PremultipliedBlend();

    int OutputWidth() const;
    int OutputHeight() const;

    // Starts a frame: clears to the colour and resets the counts.
    void BeginFrame(Color clear);
    // Sorts the list and draws it as the camera sees it. A run of drawings that interact with
    // masks is drawn into a cleared target, multiplied by the alpha of the masks that cover it
    // (drawn into a second target), and laid over the frame.
    void Draw(const DrawList& list, const CameraView& camera);
    // Limits what follows to a rectangle of pixels (top left origin); none draws everywhere.
    // A new frame starts with none.
    void SetClip(std::optional<Rect> pixels);
    // Screen-space drawing: a texture stretched over a rectangle in pixels (top left origin).
    void DrawTexture(SDL_Texture* texture, Rect pixels);
    void Present();
    // Waits until the GPU has drawn everything sent so far (reads one pixel back).
    void Finish() const;

    // The counts of the frame so far.
    const FrameStats& Stats() const { return stats_; }

    // What has been drawn this frame, as straight-alpha pixels.
    Image ReadPixels() const;
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    Renderer() = default;
    struct Batch;
    struct Pass;
    void Flush(Batch& batch);
    // Draws the items [begin, end) of the pass through the two targets, within the rectangle.
    void DrawMasked(Pass& pass, std::size_t begin, std::size_t end, const std::vector<std::uint32_t>& masks,
                    bool inside, const SDL_Rect& rect);
    SDL_Texture* Target(int index);
    void CountPixels(const SDL_Vertex* vertices, const int* indices, int indexCount);

    SDL_Renderer* renderer_ = nullptr;
    std::optional<Rect> clip_;
    SDL_Texture* targets_[2] = {nullptr, nullptr};
    // One white texel: plain colours are drawn as textured triangles sampling it, so that all the
    // drawing of a frame is one state of the rasteriser, which compiles each state it meets.
    SDL_Texture* white_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
    FrameStats stats_;
};

}  // namespace Engine
