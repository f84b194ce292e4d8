/*
 * Replays an interface draw list onto a cairo image surface. Draw takes the items in order, sets
 * each one's clip and passes it to DrawText or DrawTriangles, which turn y over using height_.
 * Saving and restoring the cairo state around each item keeps its clip and transform from reaching
 * the next. Textures are converted on first use and kept until destruction, and successive Draw
 * calls add to the same picture.
 */
#include "Tools/UiSheet/InterfaceRasterizer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Interface/InterfaceDrawList.h"

using namespace Engine;
using namespace Engine::UI;

// target_ must stay declared before cr_, since members are initialised in declaration order and
// cairo_create needs the surface.
InterfaceRasterizer::InterfaceRasterizer(int width, int height, Color background)
    : height_(height),
      target_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(target_))
{
    cairo_set_source_rgba(cr_, background.r, background.g, background.b, background.a);
    cairo_paint(cr_);
}

InterfaceRasterizer::~InterfaceRasterizer()
{
    for (auto& [texture, surface] : surfaces_) cairo_surface_destroy(surface);
    cairo_destroy(cr_);
    cairo_surface_destroy(target_);
}

// The cache owns the surface, so callers must not destroy it. The key is the texture's address: a
// texture must outlive its use here, and pixels changed after the first call are not picked up.
cairo_surface_t* InterfaceRasterizer::SurfaceOf(const Texture& texture)
{
    if (auto it = surfaces_.find(&texture); it != surfaces_.end()) return it->second;
    const Image& pixels = texture.Pixels();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.Width(), pixels.Height());
    // Cairo asks for a flush before its pixels are touched directly and a dirty mark afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Cairo wants premultiplied native-endian ARGB; the pages are straight RGBA.
    for (int y = 0; y < pixels.Height(); ++y) {
        const std::uint8_t* in = pixels.Row(y);
        // The stride counts bytes and may exceed the row's pixels, so the row is found before the
        // cast.
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < pixels.Width(); ++x, in += 4) {
            std::uint32_t a = in[3];
            // Adding 127 rounds to nearest: 201 at alpha 128 gives 101, where plain division gives
            // 100.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            out[x] = (a << 24) | (pre(in[0]) << 16) | (pre(in[1]) << 8) | pre(in[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    surfaces_[&texture] = surface;
    return surface;
}

void InterfaceRasterizer::DrawTriangles(const InterfaceDrawList& list, int item)
{
    const UiDrawItem& it = list.Items()[static_cast<std::size_t>(item)];
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    cairo_surface_t* source = it.texture ? SurfaceOf(*it.texture) : nullptr;
    float tw = it.texture ? static_cast<float>(it.texture->Width()) : 1;
    float th = it.texture ? static_cast<float>(it.texture->Height()) : 1;
    // Leftover indices that do not make a whole triangle are ignored.
    for (std::uint32_t i = it.firstIndex; i + 2 < it.firstIndex + it.indexCount; i += 3) {
        const UiVertex* v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = &vertices[static_cast<std::size_t>(indices[i + static_cast<std::uint32_t>(k)])];
        double sx[3], sy[3];
        for (int k = 0; k < 3; ++k) {
            sx[k] = v[k]->position.x;
            sy[k] = height_ - v[k]->position.y;
        }
        cairo_save(cr_);
        // Without antialiasing the triangles of one picture meet with no seam between them.
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_move_to(cr_, sx[0], sy[0]);
        cairo_line_to(cr_, sx[1], sy[1]);
        cairo_line_to(cr_, sx[2], sy[2]);
        cairo_close_path(cr_);
        // The first vertex colours the whole triangle; a textured one uses only its alpha.
        Color c = v[0]->color;
        if (!source) {
            cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
            cairo_fill(cr_);
            cairo_restore(cr_);
            continue;
        }
        // The triangle becomes the clip, within any clip set by Draw, and the texture is then
        // painted through it.
        cairo_clip(cr_);
        // The affine map from texture pixels to screen pixels that takes the three uvs to the
        // three positions.
        double ux[3], uy[3];
        for (int k = 0; k < 3; ++k) {
            ux[k] = v[k]->uv.x * tw;
            uy[k] = v[k]->uv.y * th;
        }
        double du1 = ux[1] - ux[0], dv1 = uy[1] - uy[0], du2 = ux[2] - ux[0], dv2 = uy[2] - uy[0];
        double det = du1 * dv2 - du2 * dv1;
        // The determinant is zero when the uvs fall on one line or point. No map exists then, so
        // the triangle is skipped.
        if (std::abs(det) < 1e-9) {
            cairo_restore(cr_);
            continue;
        }
        double dx1 = sx[1] - sx[0], dy1 = sy[1] - sy[0], dx2 = sx[2] - sx[0], dy2 = sy[2] - sy[0];
        // Solves the map from the two edges leaving vertex 0. If 64 texture pixels along u cover
        // 128 on screen, with v upright, a is 2 and c2 is 0.
        double a = (dx1 * dv2 - dx2 * dv1) / det, c2 = (dx2 * du1 - dx1 * du2) / det;
        double b = (dy1 * dv2 - dy2 * dv1) / det, d = (dy2 * du1 - dy1 * du2) / det;
        cairo_matrix_t m;
        // The translation is chosen so that vertex 0's uv lands exactly on its position.
        cairo_matrix_init(&m, a, b, c2, d, sx[0] - a * ux[0] - c2 * uy[0], sy[0] - b * ux[0] - d * uy[0]);
        cairo_transform(cr_, &m);
        // Must follow the transform, because cairo fixes a source to the user space in force when
        // it is set.
        cairo_set_source_surface(cr_, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_paint_with_alpha(cr_, c.a);
        cairo_restore(cr_);
    }
}

void InterfaceRasterizer::DrawText(const InterfaceDrawList& list, int item)
{
    const TextRun& run = list.Texts()[static_cast<std::size_t>(list.Items()[static_cast<std::size_t>(item)].text)];
    cairo_save(cr_);
    // Box space (top left, y down) to canvas (y up) to the picture (y down).
    const Affine& m = run.boxToCanvas;
    cairo_matrix_t box;
    // Negating b and d and taking ty from the height turns canvas y over. A d of -1 becomes 1, so
    // the text stands upright.
    cairo_matrix_init(&box, m.a, -m.b, m.c, -m.d, m.tx, height_ - m.ty);
    cairo_transform(cr_, &box);
    // One line with cairo's own text: enough for the short labels of a sheet.
    cairo_select_font_face(cr_, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr_, run.fontSize);
    cairo_text_extents_t ink;
    cairo_font_extents_t line;
    // Measured after the font and transform are set, so the extents are in box units like boxSize.
    cairo_text_extents(cr_, run.text.c_str(), &ink);
    cairo_font_extents(cr_, &line);
    // Reads the alignment as a cell of a three-column grid: 5 gives column 2, row 1, which is
    // right and middle. Halving the column and row then shares out the spare space as none, half
    // or all.
    int column = static_cast<int>(run.alignment) % 3, row = static_cast<int>(run.alignment) / 3;
    double x = (run.boxSize.x - ink.x_advance) * column / 2.0;
    // Cairo places text by its baseline, hence the added ascent.
    double y = (run.boxSize.y - line.height) * row / 2.0 + line.ascent;
    cairo_move_to(cr_, x, y);
    cairo_set_source_rgba(cr_, run.color.r, run.color.g, run.color.b, run.color.a);
    cairo_show_text(cr_, run.text.c_str());
    cairo_restore(cr_);
}

void InterfaceRasterizer::Draw(const InterfaceDrawList& list)
{
    // Items are already in drawing order; clip rectangles are in screen pixels from the top left.
    for (int i = 0; i < static_cast<int>(list.Items().size()); ++i) {
        const UiDrawItem& it = list.Items()[static_cast<std::size_t>(i)];
        cairo_save(cr_);
        // A negative index means no clip, and likewise a negative text index below means
        // triangles.
        if (it.clip >= 0) {
            Rect clip = list.Clips()[static_cast<std::size_t>(it.clip)];
            cairo_rectangle(cr_, clip.x, clip.y, clip.width, clip.height);
            cairo_clip(cr_);
        }
        if (it.text >= 0)
            DrawText(list, i);
        else
            DrawTriangles(list, i);
        cairo_restore(cr_);
    }
}

// Also false if the surface could not be created, as cairo then hands back a surface in an error
// state, not null.
bool InterfaceRasterizer::SavePng(const std::filesystem::path& file) const
{
    cairo_surface_flush(target_);
    return cairo_surface_write_to_png(target_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}
