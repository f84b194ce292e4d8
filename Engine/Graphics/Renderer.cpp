/*
 * Draws lists of world-space triangles, masks and single textures through SDL's OpenGL ES 2
 * renderer, in premultiplied colour, and counts the work done. Draw() sorts a list, maps it to
 * pixels in a Pass and gathers neighbours with the same texture into a Batch, which Flush() hands
 * to SDL. Masked runs go by way of two off-screen targets in DrawMasked(). A frame runs from
 * BeginFrame(), which resets the counts and the clip, through the drawing calls to Present(). One
 * renderer is open at a time, kept in `current`.
 */
#include "Engine/Graphics/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include "Engine/Core/ColorByte.h"
#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/CameraView.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureMemory.h"

namespace Engine {

// Pass::Append() copies a DrawVertex over an SDL_Vertex byte by byte, so the size and the places
// of colour and texture coordinates must agree.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
Renderer* current = nullptr;

SDL_BlendMode Premultiplied()
{
    // The source plus what is there times one minus the source's alpha. The colour is added as it
    // is because it has been multiplied by its alpha beforehand: half-transparent white is (128,
    // 128, 128, 128).
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
// Multiplies what is there by the source's alpha (or by one minus it): the mask pass.
SDL_BlendMode MultiplyByAlpha(bool inverse)
{
    SDL_BlendFactor f = inverse ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, f, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, f,
                                      SDL_BLENDOPERATION_ADD);
}

// The area of a triangle's part inside a rectangle: the triangle clipped edge by edge.
double CoveredArea(const SDL_FPoint (&triangle)[3], float x0, float y0, float x1, float y1)
{
    // Cutting a convex shape along one line adds at most one corner, so a triangle cut four times
    // has at most seven.
    SDL_FPoint a[9], b[9];
    int n = 3;
    std::copy(std::begin(triangle), std::end(triangle), a);
    auto clip = [&](auto inside, auto cross) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            // Follows the edge from p to q: a corner inside stays, and an edge that changes sides
            // adds the point where it crosses. With nothing left, n is 0 and the later loops do
            // not run.
            const SDL_FPoint &p = a[i], &q = a[(i + 1) % n];
            bool pIn = inside(p), qIn = inside(q);
            if (pIn) b[m++] = p;
            if (pIn != qIn) b[m++] = cross(p, q);
        }
        n = m;
        std::copy(b, b + m, a);
    };
    auto atX = [](float x) {
        // Called for edges whose ends lie on different sides of x, so q.x and p.x differ and the
        // divisor is not zero.
        return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    auto atY = [](float y) {
        return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    clip([&](SDL_FPoint p) { return p.x >= x0; }, atX(x0));
    clip([&](SDL_FPoint p) { return p.x <= x1; }, atX(x1));
    clip([&](SDL_FPoint p) { return p.y >= y0; }, atY(y0));
    clip([&](SDL_FPoint p) { return p.y <= y1; }, atY(y1));
    // The cross products add up to twice the signed area, and abs() drops the sign that the
    // winding gives. The triangle (0,0), (10,0), (0,10) cut at x = 5 has the corners (0,0), (5,0),
    // (5,5), (0,10): 25 + 50 = 75, an area of 37.5.
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint &p = a[i], &q = a[(i + 1) % n];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

// A box in screen pixels that grows round what is added to it.
struct Bounds {
    // Starts inside out, so the first vertex sets both corners, and a box that nothing was added
    // to is still inside out when Pixels() tests it.
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();

    // Vertices in world units, mapped as the camera maps them (x * k + ox, oy - y * k).
    void Add(const DrawVertex* vertices, std::uint32_t count, float k, float ox, float oy)
    {
        for (std::uint32_t i = 0; i < count; ++i) {
            float x = vertices[i].x * k + ox, y = oy - vertices[i].y * k;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    Bounds Intersect(const Bounds& other) const
    {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
    // Whole pixels, a pixel more on every side for the filtered edges; none when nothing of the
    // box is on the screen.
    std::optional<SDL_Rect> Pixels(int width, int height) const
    {
        if (x1 < x0 || y1 < y0) return std::nullopt;
        // A box from 10.4 to 20.2 gives left = 10 - 1 = 9 and right = 21 + 1 = 22, a width of 13,
        // cut to the screen.
        int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
        int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        int right = std::min(width, static_cast<int>(std::ceil(x1)) + 1);
        int bottom = std::min(height, static_cast<int>(std::ceil(y1)) + 1);
        if (right <= left || bottom <= top) return std::nullopt;
        return SDL_Rect{left, top, right - left, bottom - top};
    }
};

// Clears a rectangle of the current target and keeps later drawing inside it (a target starts
// with no clip).
void ClearRect(SDL_Renderer* renderer, const SDL_Rect& rect)
{
    SDL_RenderSetClipRect(renderer, &rect);
    // Blending has to be off for the fill: with premultiplied blending, a colour of zero alpha
    // would leave the old pixels as they are. It is switched back on at the end for untextured
    // drawing.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &rect);
    SDL_SetRenderDrawBlendMode(renderer, Premultiplied());
}
}  // namespace

struct Renderer::Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool Empty() const { return indices.empty(); }
};

std::unique_ptr<Renderer> Renderer::Create(Display& display, std::string* error)
{
    auto fail = [&](std::string message) -> std::unique_ptr<Renderer> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (current) return fail("a renderer is already open");
    int index = -1;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengles2") == 0) index = i;
    }
    if (index < 0) return fail("this SDL has no OpenGL ES 2 renderer");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(display.Handle(), index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return fail(fmt::format("cannot draw with OpenGL ES 2: {}", SDL_GetError()));
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    if (std::strcmp(info.name, "opengles2") != 0) {
        SDL_DestroyRenderer(renderer);
        return fail(fmt::format("SDL gave the {} renderer instead of OpenGL ES 2", info.name));
    }
    // Also tests that the driver supports the custom blend mode, on which the drawing depends.
    // Until `self` owns the renderer, failures have to destroy it by hand.
    if (SDL_SetRenderDrawBlendMode(renderer, Premultiplied()) != 0) {
        SDL_DestroyRenderer(renderer);
        return fail(fmt::format("the renderer cannot blend premultiplied colours: {}", SDL_GetError()));
    }
    std::unique_ptr<Renderer> self(new Renderer());
    self->renderer_ = renderer;
    // Without it, plain colours are drawn untextured, which looks the same.
    if (SDL_Texture* white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        const Uint32 texel = 0xffffffff;
        SDL_UpdateTexture(white, nullptr, &texel, 4);
        SDL_SetTextureScaleMode(white, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(white, Premultiplied());
        self->white_ = white;
    }
    current = self.get();
    return self;
}

Renderer::~Renderer()
{
    // The textures go before their renderer, since SDL ends a renderer's remaining textures with
    // it and they could not be destroyed again. For the same reason the handles kept by Texture
    // are forgotten once it is gone.
    for (SDL_Texture* t : targets_)
        if (t) SDL_DestroyTexture(t);
    if (white_) SDL_DestroyTexture(white_);
    SDL_DestroyRenderer(renderer_);
    Texture::ForgetHandles();
    if (current == this) current = nullptr;
}

Renderer* Renderer::Current()
{
    return current;
}

int Renderer::PremultipliedBlend()
{
    return static_cast<int>(Premultiplied());
}

int Renderer::OutputWidth() const
{
    int w = 0, h = 0;
    // With a texture as the target, SDL gives that texture's size. Target() makes its textures as
    // large as the screen, so the answer is the same during a mask pass.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::OutputHeight() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Renderer::BeginFrame(Color clear)
{
    stats_ = {};
    clip_.reset();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ColorByte(clear.r), ColorByte(clear.g), ColorByte(clear.b), ColorByte(clear.a));
    SDL_RenderClear(renderer_);
}

// Sends the gathered triangles to the target set at this moment, so it has to be called before the
// target changes. An empty batch is passed over, and clearing the vectors keeps their memory for
// the next one.
void Renderer::Flush(Batch& batch)
{
    if (batch.Empty()) return;
    SDL_RenderGeometry(renderer_, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                       batch.indices.data(), static_cast<int>(batch.indices.size()));
    CountPixels(batch.vertices.data(), batch.indices.data(), static_cast<int>(batch.indices.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(batch.indices.size() / 3);
    batch.vertices.clear();
    batch.indices.clear();
}

// Adds up the pixels drawn, as areas cut to the screen and the clip. Overlapping triangles count
// each time: two quads of 100x50 in the same place add 10000.
void Renderer::CountPixels(const SDL_Vertex* vertices, const int* indices, int indexCount)
{
    auto x0 = 0.f, y0 = 0.f, x1 = static_cast<float>(OutputWidth()), y1 = static_cast<float>(OutputHeight());
    if (clip_) {
        x0 = std::max(x0, clip_->x);
        y0 = std::max(y0, clip_->y);
        x1 = std::min(x1, clip_->xMax());
        y1 = std::min(y1, clip_->yMax());
    }
    if (x1 <= x0 || y1 <= y0) return;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        SDL_FPoint triangle[3] = {vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                  vertices[indices[i + 2]].position};
        stats_.pixels += CoveredArea(triangle, x0, y0, x1, y1);
    }
}

SDL_Texture* Renderer::Target(int index)
{
    int w = OutputWidth(), h = OutputHeight();
    if (w != targetWidth_ || h != targetHeight_) {
        for (SDL_Texture*& t : targets_)
            if (t) {
                SDL_DestroyTexture(t);
                t = nullptr;
                // Counted off with the old size, so this has to come before targetWidth_ and
                // targetHeight_ change. A 1920x1080 target is 8294400 bytes.
                TextureMemory::Remove(static_cast<std::int64_t>(targetWidth_) * targetHeight_ * 4);
            }
        targetWidth_ = w;
        targetHeight_ = h;
    }
    if (!targets_[index]) {
        targets_[index] = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!targets_[index])
            Log::Error("cannot make a {}x{} drawing target: {}", w, h, SDL_GetError());
        else
            TextureMemory::Add(static_cast<std::int64_t>(w) * h * 4);
    }
    return targets_[index];
}

// One draw of a list: the items in drawing order, the camera's mapping folded into the vertex
// copy, and the batch being filled.
struct Renderer::Pass {
    const DrawList& list;
    std::vector<std::uint32_t> order;
    float k = 1, ox = 0, oy = 0;
    Batch batch;

    const DrawList::Item& Item(std::size_t i) const { return list.items_[order[i]]; }

    // Plain colours (no texture) sample the middle of the renderer's white texel.
    void Append(Renderer& renderer, SDL_Texture* texture, const DrawVertex* vertices, std::uint32_t vertexCount,
                const int* indices, std::uint32_t indexCount)
    {
        const bool plain = !texture && renderer.white_;
        if (plain) texture = renderer.white_;
        // A batch has one texture, so a change sends off what is gathered. Items are not regrouped
        // across others, so the drawing order holds.
        if (!batch.Empty() && batch.texture != texture) renderer.Flush(batch);
        batch.texture = texture;
        // An item's indices count from its own first vertex. Behind 4 vertices already in the
        // batch, a quad's 0 1 2 0 2 3 become 4 5 6 4 6 7.
        int base = static_cast<int>(batch.vertices.size());
        for (std::uint32_t i = 0; i < vertexCount; ++i) {
            SDL_Vertex v;
            std::memcpy(&v, &vertices[i], sizeof v);
            v.position.x = vertices[i].x * k + ox;
            v.position.y = oy - vertices[i].y * k;
            if (plain) v.tex_coord = {0.5f, 0.5f};
            batch.vertices.push_back(v);
        }
        for (std::uint32_t i = 0; i < indexCount; ++i) batch.indices.push_back(indices[i] + base);
    }

    void AppendItem(Renderer& renderer, const DrawList::Item& item)
    {
        SDL_Texture* texture = nullptr;
        if (item.texture) {
            texture = item.texture->Handle();
            // An item whose texture has no handle is skipped; going on with null would draw it as
            // a plain colour.
            if (!texture) return;
        }
        Append(renderer, texture, &list.vertices_[item.firstVertex], item.vertexCount, &list.indices_[item.firstIndex],
               item.indexCount);
    }

    // The masks that cover a drawing at this key.
    std::vector<std::uint32_t> MasksFor(const SortKey& key) const
    {
        std::vector<std::uint32_t> set;
        for (std::uint32_t m = 0; m < list.masks_.size(); ++m) {
            const MaskRange& range = list.masks_[m].range;
            // A custom range leaves out its back and takes in its front: if keys were numbers,
            // back 2 and front 5 would cover 3, 4 and 5. Masks without one cover everything. The
            // indices come out ascending, so Draw() can compare two sets with ==.
            if (!range.custom || (DrawList::Before(range.back, key) && !DrawList::Before(range.front, key)))
                set.push_back(m);
        }
        return set;
    }

    // The pixels that the items [begin, end) and (inside) their masks cover, if any are on the
    // screen.
    std::optional<SDL_Rect> Covered(std::size_t begin, std::size_t end, const std::vector<std::uint32_t>& masks,
                                    bool inside, int width, int height) const
    {
        Bounds area;
        for (std::size_t j = begin; j < end; ++j) {
            const auto& item = Item(j);
            area.Add(&list.vertices_[item.firstVertex], item.vertexCount, k, ox, oy);
        }
        // Outside, the masks take nothing off the area, as content beyond them stays visible.
        // Inside, one box round the masks is enough: it may be too large, but the mask pass clears
        // the rest.
        if (inside) {
            Bounds covered;
            for (std::uint32_t m : masks) covered.Add(&list.maskVertices_[list.masks_[m].firstVertex], 4, k, ox, oy);
            area = area.Intersect(covered);
        }
        return area.Pixels(width, height);
    }
};

void Renderer::Draw(const DrawList& list, const CameraView& camera)
{
    const auto& items = list.items_;
    // Every texture of the list is on the renderer before the first is drawn: pages not yet read
    // are read side by side, and none of them makes room for another.
    std::vector<const Texture*> textures;
    list.CollectTextures(textures);
    {
        FrameSpans::Scope span("texture preparation");
        Texture::Prepare(textures);
    }
    Pass pass{list, std::vector<std::uint32_t>(items.size())};
    std::iota(pass.order.begin(), pass.order.end(), 0u);
    // Sorts indices and leaves the list as it is. std::sort does not keep the order of equals, so
    // the sequence decides between items with equal keys.
    std::sort(pass.order.begin(), pass.order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const auto& x = items[a];
        const auto& y = items[b];
        if (DrawList::Before(x.key, y.key)) return true;
        if (DrawList::Before(y.key, x.key)) return false;
        return x.sequence < y.sequence;
    });

    CameraView view = camera;
    view.screenWidth = OutputWidth();
    view.screenHeight = OutputHeight();
    pass.k = view.PixelsPerUnit();
    // Puts the camera's position in the middle of the screen, with y turned downwards. At
    // 1920x1080, with k = 100 and the camera at (2, 1), ox = 760 and oy = 640, so the point (2, 1)
    // lands on (200 + 760, 640 - 100) = (960, 540).
    pass.ox = view.screenWidth * 0.5f - view.position.x * pass.k;
    pass.oy = view.screenHeight * 0.5f + view.position.y * pass.k;

    SDL_SetRenderDrawBlendMode(renderer_, Premultiplied());
    for (std::size_t i = 0; i < pass.order.size();) {
        const auto& first = pass.Item(i);
        if (first.mask == MaskInteraction::None) {
            pass.AppendItem(*this, first);
            ++i;
            continue;
        }
        // What was gathered lies behind the masked run, so it has to reach the screen first, and
        // DrawMasked() is going to change the target.
        Flush(pass.batch);
        auto masks = pass.MasksFor(first.key);
        std::size_t end = i + 1;
        // Neighbours with the same interaction and the same masks share one trip through the
        // targets.
        while (end < pass.order.size() && pass.Item(end).mask == first.mask &&
               pass.MasksFor(pass.Item(end).key) == masks)
            ++end;
        bool inside = first.mask == MaskInteraction::VisibleInsideMask;
        if (masks.empty()) {
            // No mask covers these: inside shows nothing, outside shows everything.
            if (!inside)
                for (std::size_t j = i; j < end; ++j) pass.AppendItem(*this, pass.Item(j));
        } else if (std::optional<SDL_Rect> pixels =
                       pass.Covered(i, end, masks, inside, view.screenWidth, view.screenHeight)) {
            // Only the pixels that the run and (inside) its masks cover take part: beyond them the
            // content target stays clear, and clear pixels leave the frame as it is.
            DrawMasked(pass, i, end, masks, inside, *pixels);
        }
        i = end;
    }
    // Nothing stays gathered past this point, so a later SetClip() or DrawTexture() takes effect
    // after the whole list.
    Flush(pass.batch);
}

void Renderer::DrawMasked(Pass& pass, std::size_t begin, std::size_t end, const std::vector<std::uint32_t>& masks,
                          bool inside, const SDL_Rect& rect)
{
    SDL_Texture* maskTarget = Target(0);
    SDL_Texture* contentTarget = Target(1);
    if (!maskTarget || !contentTarget) return;
    const std::optional<Rect> screenClip = clip_;
    // For CountPixels(), which has to cut areas to the rectangle while the targets are drawn to;
    // SDL's own clip is set in ClearRect().
    clip_ = Rect{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                 static_cast<float>(rect.h)};
    SDL_SetRenderTarget(renderer_, maskTarget);
    ClearRect(renderer_, rect);
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    // Masks blend over one another, so their alpha builds up: two of one half give three quarters.
    // One whose texture has no handle is left out.
    for (std::uint32_t m : masks) {
        const auto& mask = pass.list.masks_[m];
        if (SDL_Texture* texture = mask.texture->Handle())
            pass.Append(*this, texture, &pass.list.maskVertices_[mask.firstVertex], 4, quad, 6);
    }
    Flush(pass.batch);
    SDL_SetRenderTarget(renderer_, contentTarget);
    ClearRect(renderer_, rect);
    for (std::size_t j = begin; j < end; ++j) pass.AppendItem(*this, pass.Item(j));
    Flush(pass.batch);
    // The mask scales the content's colour and alpha alike, which keeps them premultiplied for the
    // copy to the screen. Where the masks' alpha is three quarters, that share of the content
    // stays when inside is set, and a quarter otherwise.
    SDL_SetTextureBlendMode(maskTarget, MultiplyByAlpha(!inside));
    SDL_RenderCopy(renderer_, maskTarget, &rect, &rect);
    // Back on the screen, with the screen's own clip again.
    SDL_SetRenderTarget(renderer_, nullptr);
    clip_ = screenClip;
    SDL_SetTextureBlendMode(contentTarget, Premultiplied());
    SDL_RenderCopy(renderer_, contentTarget, &rect, &rect);
    stats_.drawCalls += 2;
    stats_.triangles += 4;
    stats_.pixels += 4.0 * rect.w * rect.h;  // two clears, two copies
}

void Renderer::SetClip(std::optional<Rect> pixels)
{
    clip_ = pixels;
    if (!pixels) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels that the rectangle covers at least half of, as the rasteriser decides.
    int x0 = static_cast<int>(std::lround(pixels->x)), y0 = static_cast<int>(std::lround(pixels->y));
    // The edges are rounded rather than the size, so rectangles that share an edge still meet: 0
    // to 10.5 and 10.5 to 20 become 0 to 11 and 11 to 20.
    int x1 = static_cast<int>(std::lround(pixels->xMax())), y1 = static_cast<int>(std::lround(pixels->yMax()));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // SDL reads an empty rectangle as no clip at all; one outside the screen hides everything.
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Renderer::DrawTexture(SDL_Texture* texture, Rect pixels)
{
    SDL_FRect rect{pixels.x, pixels.y, pixels.width, pixels.height};
    // Goes to SDL at once, with the texture's own blend mode and not through a batch. The quad
    // built below serves the pixel count.
    SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
    ++stats_.drawCalls;
    stats_.triangles += 2;
    const SDL_FPoint corners[4] = {
        {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    const SDL_Vertex quad[4] = {{corners[0], {}, {}}, {corners[1], {}, {}}, {corners[2], {}, {}}, {corners[3], {}, {}}};
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    CountPixels(quad, indices, 6);
}

void Renderer::Present()
{
    SDL_RenderPresent(renderer_);
}

// Has to be called before Present(), since SDL leaves the frame's contents undefined once it is
// shown.
Image Renderer::ReadPixels() const
{
    Image image(OutputWidth(), OutputHeight());
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Width() * 4) != 0) {
        Log::Error("cannot read the frame back: {}", SDL_GetError());
        return {};
    }
    // The frame holds premultiplied colour; pictures want it straight.
    std::uint8_t* p = image.Data();
    for (std::size_t i = 0, n = static_cast<std::size_t>(image.Width()) * image.Height() * 4; i < n; i += 4) {
        unsigned a = p[i + 3];
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to the nearest: 100 at alpha 128 gives (25500 + 64) / 128 = 199. A
        // colour brighter than its alpha is held at 255: 130 at alpha 128 would come to 259.
        for (int c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>(std::min(255u, (p[i + c] * 255 + a / 2) / a));
    }
    return image;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const
{
    Image image = ReadPixels();
    std::string error;
    // When the read failed, ReadPixels() has logged why and `error` is empty, so the message names
    // the file instead.
    if (image.Empty() || !image.SavePng(file, &error)) {
        Log::Error("cannot save the screenshot {}", error.empty() ? file.string() : error);
        return false;
    }
    return true;
}

void Renderer::Finish() const
{
    // Reading a pixel back makes the caller wait until the drawing asked for before it is done;
    // the value itself is thrown away.
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace Engine
