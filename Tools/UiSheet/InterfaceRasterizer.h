#pragma once
// Draws a frame's interface list into a picture in memory with cairo, without a renderer or a
// display: textured triangles by the list's texture coordinates, plain triangles by colour, and
// text runs with the game's fonts. Tools use it to look at interface pieces as a sheet.

#include <filesystem>
#include <map>
#include <memory>

#include "Engine/Core/Vector.h"

// NOLINTBEGIN(bugprone-reserved-identifier): cairo's own names, declared here to keep its header out
using cairo_surface_t = struct _cairo_surface;
using cairo_t = struct _cairo;
// NOLINTEND(bugprone-reserved-identifier)

namespace Engine {
class Texture;
namespace UI {
class InterfaceDrawList;
}
}  // namespace Engine

class InterfaceRasterizer {
public:
    InterfaceRasterizer(int width, int height, Engine::Color background);
    ~InterfaceRasterizer();
    InterfaceRasterizer(const InterfaceRasterizer&) = delete;
    InterfaceRasterizer& operator=(const InterfaceRasterizer&) = delete;

    // Canvas space is screen pixels with y up, as the list has it.
    void Draw(const Engine::UI::InterfaceDrawList& list);
    bool SavePng(const std::filesystem::path& file) const;

private:
    cairo_surface_t* SurfaceOf(const Engine::Texture& texture);
    void DrawTriangles(const Engine::UI::InterfaceDrawList& list, int item);
    void DrawText(const Engine::UI::InterfaceDrawList& list, int item);

    int height_;
    cairo_surface_t* target_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::map<const Engine::Texture*, cairo_surface_t*> surfaces_;
};
