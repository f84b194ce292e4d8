#include "Tools/Bake/SvgRasterizer.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Tools/Bake/Diagnostics.h"
#include "Tools/Bake/SvgDocument.h"

namespace Bake {

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, GObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

HandlePtr LoadHandle(const std::string& text, const std::string& baseDirectory, std::string& message)
{
    std::unique_ptr<GInputStream, GObjectUnref> stream(
        g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr));
    std::unique_ptr<GFile, GObjectUnref> base(g_file_new_for_path((baseDirectory + "/").c_str()));
    GError* error = nullptr;
    HandlePtr handle(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!handle) {
        message = error ? error->message : "unreadable SVG";
        if (error) g_error_free(error);
    }
    return handle;
}

struct Bounds {
    RsvgRectangle ink{};
    RsvgRectangle logical{};
};

// A measured sprite: its pixel rectangle at its scale, and all of its index entry but the image.
struct Placement {
    const SpriteSource* source = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    RenderedSprite out;
};

// Crops the image to its drawn pixels plus the padding when that removes more than a few clear
// pixels on some side; returns whether it cropped. With `centrePivot` the pivot moves to the
// centre of what is left, as it sits at the centre of the ink otherwise.
bool TrimToDrawnPixels(RenderedSprite& sprite, bool centrePivot)
{
    const Image& image = sprite.image;
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.Alpha(x, y) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) {
        sprite.image = Image();
        return true;
    }
    constexpr int Slack = 4;
    const int left = std::max(0, minX - SvgRasterizer::Padding);
    const int top = std::max(0, minY - SvgRasterizer::Padding);
    const int right = std::min(image.width, maxX + 1 + SvgRasterizer::Padding);
    const int bottom = std::min(image.height, maxY + 1 + SvgRasterizer::Padding);
    if (left <= Slack && top <= Slack && image.width - right <= Slack && image.height - bottom <= Slack) return false;

    Image cropped(right - left, bottom - top);
    for (int y = 0; y < cropped.height; ++y)
        std::copy_n(image.Pixel(left, top + y), static_cast<std::size_t>(cropped.width) * 4, cropped.Pixel(0, y));
    const double scale = sprite.pixelsPerUnit / 100;
    if (centrePivot) {
        const double cx = (minX + maxX + 1) / 2.0, cy = (minY + maxY + 1) / 2.0;
        sprite.docX += (cx - sprite.pivotX) / scale;
        sprite.docY += (cy - sprite.pivotY) / scale;
        sprite.pivotX = cx;
        sprite.pivotY = cy;
    }
    sprite.pivotX -= left;
    sprite.pivotY -= top;
    sprite.image = std::move(cropped);
    return true;
}

bool Measure(RsvgHandle* handle, const std::string& id, const RsvgRectangle& viewport, Bounds& bounds,
             std::string& message)
{
    GError* error = nullptr;
    const std::string ref = "#" + id;
    if (!rsvg_handle_get_geometry_for_layer(handle, ref.c_str(), &viewport, &bounds.ink, &bounds.logical, &error)) {
        message = error ? error->message : "cannot measure it";
        ErrorPtr owned(error);
        return false;
    }
    return true;
}

// Where the sprites are measured: the drawing, the original with its markers (when it has any)
// and the view box. The renderer sees the document moved so that the view box starts at 0 0 (see
// SvgDocument); measurements move back by the view box's corner.
struct Measuring {
    RsvgHandle* drawing = nullptr;
    RsvgHandle* marked = nullptr;
    ViewBox box;
    RsvgRectangle viewport{};

    RsvgRectangle ToDocument(RsvgRectangle r) const
    {
        r.x += box.x;
        r.y += box.y;
        return r;
    }
};

// Measures a sprite and works out its pixel rectangle, pivot and slice borders; nothing, and the
// reason in `message`, when it cannot be placed.
std::optional<Placement> Place(const SpriteSource& sprite, const Measuring& where, const std::string& file, int maxSide,
                               std::string& message)
{
    Bounds bounds;
    if (!Measure(where.drawing, sprite.name, where.viewport, bounds, message)) {
        message = fmt::format("sprite '{}': {}", sprite.name, message);
        return std::nullopt;
    }
    const RsvgRectangle ink = where.ToDocument(bounds.ink);
    if (!(ink.width > 0 && ink.height > 0)) {
        message = fmt::format("sprite '{}' draws nothing", sprite.name);
        return std::nullopt;
    }
    const double s = sprite.scale;
    Placement at{&sprite};
    at.left = static_cast<int>(std::floor(ink.x * s)) - SvgRasterizer::Padding;
    at.top = static_cast<int>(std::floor(ink.y * s)) - SvgRasterizer::Padding;
    const int right = static_cast<int>(std::ceil((ink.x + ink.width) * s)) + SvgRasterizer::Padding;
    const int bottom = static_cast<int>(std::ceil((ink.y + ink.height) * s)) + SvgRasterizer::Padding;
    at.width = right - at.left;
    at.height = bottom - at.top;
    if (at.width > maxSide || at.height > maxSide) {
        message = fmt::format("sprite '{}' is {} x {} px at scale {}, more than a {} px page holds", sprite.name,
                              at.width, at.height, s, maxSide);
        return std::nullopt;
    }

    RenderedSprite& out = at.out;
    out.name = sprite.name;
    out.source = file;
    out.pixelsPerUnit = 100 * s;
    DocumentPoint pivot{ink.x + ink.width / 2, ink.y + ink.height / 2};
    if (sprite.pivot) {
        pivot = *sprite.pivot;
    } else if (sprite.pivotFromMarker) {
        Bounds marker;
        if (!Measure(where.marked, sprite.name + ".pivot", where.viewport, marker, message)) {
            message = fmt::format("pivot of '{}': {}", sprite.name, message);
            return std::nullopt;
        }
        const RsvgRectangle markerAt = where.ToDocument(marker.logical);
        pivot = {markerAt.x + markerAt.width / 2, markerAt.y + markerAt.height / 2};
    }
    out.docX = pivot.x;
    out.docY = pivot.y;
    out.pivotX = pivot.x * s - at.left;
    out.pivotY = pivot.y * s - at.top;
    // Slices are measured from the ink's edges; the index counts from the image's edges.
    if (sprite.slice != std::array<double, 4>{}) {
        out.border = {static_cast<int>(std::lround(sprite.slice[0] * s + (ink.x * s - at.left))),
                      static_cast<int>(std::lround(sprite.slice[1] * s + (ink.y * s - at.top))),
                      static_cast<int>(std::lround(sprite.slice[2] * s + (right - (ink.x + ink.width) * s))),
                      static_cast<int>(std::lround(sprite.slice[3] * s + (bottom - (ink.y + ink.height) * s)))};
        if (out.border[0] + out.border[2] > at.width || out.border[1] + out.border[3] > at.height) {
            message = fmt::format("data-slice of '{}' is wider or taller than the sprite", sprite.name);
            return std::nullopt;
        }
    }
    return at;
}

// The part of the document the sprites of one scale are drawn from.
struct Canvas {
    ViewBox area;
    HandlePtr handle;
};

// A canvas for each scale, covering its sprites exactly in whole pixels of that scale, so the
// renderer's layer surface for opacity lies on each sprite's pixel grid.
bool MakeCanvases(const std::vector<Placement>& placements, const SvgDocument& document,
                  const std::string& baseDirectory, std::map<double, Canvas>& canvases, std::string& message)
{
    for (const Placement& at : placements) {
        const double s = at.source->scale;
        if (canvases.contains(s)) continue;
        int minX = at.left, minY = at.top, maxX = at.left + at.width, maxY = at.top + at.height;
        for (const Placement& other : placements)
            if (other.source->scale == s) {
                minX = std::min(minX, other.left);
                minY = std::min(minY, other.top);
                maxX = std::max(maxX, other.left + other.width);
                maxY = std::max(maxY, other.top + other.height);
            }
        const ViewBox area{minX / s, minY / s, (maxX - minX) / s, (maxY - minY) / s};
        HandlePtr handle = LoadHandle(document.DrawingSourceOn(area), baseDirectory, message);
        if (!handle) return false;
        canvases.emplace(s, Canvas{area, std::move(handle)});
    }
    return true;
}

// Draws a placed sprite into its image; drawing moves forward by the corner of the canvas it draws
// from. False, and the reason in `message`, when it cannot be drawn or draws nothing.
bool Draw(Placement& at, const Canvas& canvas, std::string& message)
{
    const SpriteSource& sprite = *at.source;
    const double s = sprite.scale;
    const RsvgRectangle canvasViewport{0, 0, canvas.area.width, canvas.area.height};
    RenderedSprite& out = at.out;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, at.width, at.height);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -at.left, -at.top);
    cairo_scale(cr, s, s);
    cairo_translate(cr, canvas.area.x, canvas.area.y);
    GError* error = nullptr;
    const std::string ref = "#" + sprite.name;
    bool drawn = rsvg_handle_render_layer(canvas.handle.get(), cr, ref.c_str(), &canvasViewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (drawn) {
        out.image = Image::FromPremultipliedArgb(cairo_image_surface_get_data(surface), at.width, at.height,
                                                 cairo_image_surface_get_stride(surface));
        // The measured ink ignores clip paths and masks; what they hide is cut away here, so a
        // clipped sprite is as small as what it shows. Sliced sprites keep their measured edges.
        if (sprite.slice == std::array<double, 4>{} &&
            TrimToDrawnPixels(out, !sprite.pivot && !sprite.pivotFromMarker)) {
            if (out.image.width == 0) {
                message = fmt::format("sprite '{}' draws nothing", sprite.name);
                drawn = false;
            }
        }
    } else {
        message =
            fmt::format("sprite '{}' cannot be drawn: {}", sprite.name, error ? error->message : "unknown reason");
        ErrorPtr owned(error);
    }
    cairo_surface_destroy(surface);
    return drawn;
}

}  // namespace

std::optional<std::vector<RenderedSprite>> SvgRasterizer::Render(const SvgDocument& document,
                                                                 const std::string& baseDirectory, int maxSide,
                                                                 Diagnostics& diagnostics)
{
    bool failed = false;
    const std::string& file = document.FileName();
    auto fail = [&](int line, std::string message) {
        diagnostics.Error(file, line, std::move(message));
        failed = true;
    };

    std::string message;
    HandlePtr drawing = LoadHandle(document.DrawingSource(), baseDirectory, message);
    if (!drawing) {
        fail(0, "cannot read the SVG: " + message);
        return {};
    }
    // Markers are taken out of the drawing so they never show; they are measured in the original.
    HandlePtr marked;
    if (document.HasMarkers()) {
        marked = LoadHandle(document.Source(), baseDirectory, message);
        if (!marked) {
            fail(0, "cannot read the SVG: " + message);
            return std::nullopt;
        }
    }
    const ViewBox& box = document.Box();
    const Measuring where{drawing.get(), marked.get(), box, RsvgRectangle{0, 0, box.width, box.height}};

    // Measured first, so that the sprites can be drawn from a canvas that holds them all.
    std::vector<Placement> placements;
    for (const SpriteSource& sprite : document.Sprites()) {
        if (auto at = Place(sprite, where, file, maxSide, message))
            placements.push_back(std::move(*at));
        else
            fail(sprite.line, message);
    }

    std::map<double, Canvas> canvases;
    if (!MakeCanvases(placements, document, baseDirectory, canvases, message)) {
        fail(0, "cannot read the SVG: " + message);
        return std::nullopt;
    }

    std::vector<RenderedSprite> rendered;
    for (Placement& at : placements) {
        if (Draw(at, canvases.at(at.source->scale), message))
            rendered.push_back(std::move(at.out));
        else
            fail(at.source->line, message);
    }
    if (failed) return std::nullopt;
    return rendered;
}

}  // namespace Bake
