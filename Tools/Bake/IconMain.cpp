// acorn-icon: draws the game's icon, one square SVG, into PNG files of the sizes a desktop's icon
// theme asks for: <out>/<size>/<name>.png. The build runs it whenever the icon changes.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "Tools/Bake/Image.h"
#include "Tools/Bake/PngFile.h"

namespace {

// These three deleters let unique_ptr release the C libraries' objects on each way out, the early
// error returns included.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

struct CairoDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// The whole document fitted into a size x size square, or nothing with `error` filled.
std::unique_ptr<cairo_surface_t, SurfaceDestroy> Draw(RsvgHandle* handle, int size, std::string& error)
{
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    // Declared after the surface, so it is destroyed first, while the surface it draws on is still
    // held.
    std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    // GLib wants this null before the call and sets it only on failure; the error then has to be
    // freed here, after its message is copied.
    GError* failure = nullptr;
    if (!rsvg_handle_render_document(handle, cr.get(), &viewport, &failure)) {
        error = failure ? failure->message : "the icon could not be drawn";
        if (failure) g_error_free(failure);
        return nullptr;
    }
    // Cairo may hold back drawing; the caller reads the pixels straight from memory, so they must
    // be complete by then.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Draws the game's icon into PNG files of several sizes."};
    std::string svg, out, name;
    std::vector<int> sizes;
    app.add_option("svg", svg, "The icon, a square SVG")->required()->check(CLI::ExistingFile);
    app.add_option("--out", out, "Where <size>/<name>.png go")->required();
    app.add_option("--name", name, "The file name of the pictures, without .png")->required();
    // Takes one list such as 16,32,48, and the range check applies to each number in it.
    app.add_option("--sizes", sizes, "Sides in pixels")->required()->delimiter(',')->check(CLI::Range(8, 1024));
    CLI11_PARSE(app, argc, argv);

    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_file(svg.c_str(), &failure));
    if (!handle) {
        std::fprintf(stderr, "%s: %s\n", svg.c_str(), failure ? failure->message : "unreadable SVG");
        if (failure) g_error_free(failure);
        return 1;
    }
    // The SVG is parsed once and drawn afresh at each size, not scaled down from a larger picture.
    // The first failure ends the run, leaving the sizes already written in place.
    for (int size : sizes) {
        std::string error;
        auto surface = Draw(handle.get(), size, error);
        if (!surface) {
            std::fprintf(stderr, "%s: %s\n", svg.c_str(), error.c_str());
            return 1;
        }
        // The stride is the bytes from one row to the next, which cairo chooses, so it is asked
        // for and not worked out from the width.
        const Bake::Image image = Bake::Image::FromPremultipliedArgb(
            cairo_image_surface_get_data(surface.get()), size, size, cairo_image_surface_get_stride(surface.get()));
        // With --out icons, --name acorn and size 48 the picture becomes icons/48/acorn.png.
        const std::filesystem::path folder = std::filesystem::path(out) / std::to_string(size);
        std::filesystem::create_directories(folder);
        if (!Bake::WritePng((folder / (name + ".png")).string(), image, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
