/*
 * Builds the triangles that show a sprite and adds them to the interface's draw list. Populate
 * brings the cached frame up to date, fits the aspect if asked, and has one mesh builder make a
 * plain, sliced or partly filled shape in the element's local space, which the world matrix then
 * places. The frame is refreshed only through SyncFrame, so code that reads frame_ directly must
 * call that first. Rectangles have y up while v runs down the texture, and every builder allows
 * for this flip.
 */
#include "Engine/Interface/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Interface/InterfaceDrawList.h"
#include "Engine/Interface/RectTransform.h"

namespace Engine::UI {

void Image::Reflect(Schema<Image>& s)
{
    RegisterEnum<ImageType>(
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                              {"Vertical", FillMethod::Vertical},
                              {"Radial360", FillMethod::Radial360}});
    s.Field("type", &Self::type)
        .Field("preserveAspect", &Self::preserveAspect)
        .Field("fillMethod", &Self::fillMethod)
        .Field("fillOrigin", &Self::fillOrigin)
        .Field("fillAmount", &Self::fillAmount)
        .Field("fillClockwise", &Self::fillClockwise)
        .Field("sprite", &Self::sprite);
}
ENGINE_REGISTER_COMPONENT(Image);

namespace {
// Texture coordinates of a point of `rect`, with `uv` covering the whole of it.
Vec2 UvAt(Rect rect, Rect uv, Vec2 p)
{
    // A rectangle without width or height takes a fixed edge of the texture instead of dividing by
    // zero.
    float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    // The bottom edge gets uv.y + uv.height and the top edge gets uv.y.
    return {uv.x + fx * uv.width, uv.y + (1 - fy) * uv.height};
}

// Texture coordinates are measured against `whole`, so a part shows its own piece of the picture:
// the left half of a rectangle gets the left half of `uv`, not all of it squeezed.
void AddRect(Rect part, Rect whole, Rect uv, Image::Mesh& out)
{
    int base = static_cast<int>(out.positions.size());
    const Vec2 corners[4] = {
        {part.x, part.y}, {part.xMax(), part.y}, {part.xMax(), part.yMax()}, {part.x, part.yMax()}};
    for (Vec2 c : corners) {
        out.positions.push_back(c);
        out.uvs.push_back(UvAt(whole, uv, c));
    }
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

// Where a ray from the centre of the square [-1, 1] at `degrees` leaves it.
Vec2 OnSquare(float degrees)
{
    float r = degrees * 3.14159265358979f / 180.f;
    float c = std::cos(r), s = std::sin(r);
    // Scales the larger component to 1. At 45 degrees both are about 0.707, so t is about 1.414
    // and the point is the corner (1, 1). The larger one is never below about 0.707, so the
    // division holds.
    float t = 1.f / std::max(std::abs(c), std::abs(s));
    return {c * t, s * t};
}
}  // namespace

void Image::FillMesh(Rect rect, Rect uv, FillMethod method, int origin, float amount, bool clockwise, Mesh& out)
{
    out = {};
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    if (method == FillMethod::Horizontal) {
        float w = rect.width * amount;
        // Origin 1 fills from the right edge, any other value from the left; the vertical case
        // below does the same with top and bottom.
        AddRect({origin == 1 ? rect.xMax() - w : rect.x, rect.y, w, rect.height}, rect, uv, out);
        return;
    }
    if (method == FillMethod::Vertical) {
        float h = rect.height * amount;
        AddRect({rect.x, origin == 1 ? rect.yMax() - h : rect.y, rect.width, h}, rect, uv, out);
        return;
    }
    // Round the centre, in the rectangle's own proportions: an eighth reaches a corner.
    static constexpr float startAngle[4] = {-90, 0, 90, 180};
    // Angles run counterclockwise from the right, so origins 0 to 3 start at the bottom, right,
    // top and left. Values outside that range are clamped to keep the index valid.
    float start = startAngle[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.f * (clockwise ? -1.f : 1.f);
    std::vector<float> angles{start};
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<float> corners;
    // Each corner within the sweep needs its own vertex, or the outline would cut straight across
    // it. From -90 with amount 0.5, lo is -90 and hi is 90, which gives corners at -45 and 45. A
    // corner equal to either end is left out because the ends are added themselves.
    for (float corner = std::ceil((lo - 45) / 90) * 90 + 45; corner < hi; corner += 90)
        if (corner > lo) corners.push_back(corner);
    // Corners were gathered by rising angle, but a clockwise sweep falls, and the fan needs its
    // points in sweep order.
    if (clockwise) std::reverse(corners.begin(), corners.end());
    angles.insert(angles.end(), corners.begin(), corners.end());
    angles.push_back(start + sweep);

    Vec2 centre = rect.Center();
    auto place = [&](Vec2 n) { return Vec2{centre.x + n.x * rect.width / 2, centre.y + n.y * rect.height / 2}; };
    out.positions.push_back(centre);
    out.uvs.push_back(UvAt(rect, uv, centre));
    for (float a : angles) {
        Vec2 p = place(OnSquare(a));
        out.positions.push_back(p);
        out.uvs.push_back(UvAt(rect, uv, p));
    }
    // Vertex 0 is the centre, and each pair of neighbours on the outline closes a triangle. A full
    // fill has two ends and four corners, so six points and five triangles.
    for (int i = 1; i + 1 < static_cast<int>(out.positions.size()); ++i) {
        out.indices.push_back(0);
        out.indices.push_back(i);
        out.indices.push_back(i + 1);
    }
}

void Image::SlicedMesh(Rect rect, const SpriteFrame& frame, Mesh& out)
{
    out = {};
    // Converts sprite pixels to local units, one to one at 100 pixels per unit; at 200, a border
    // of 20 pixels is 10 units wide.
    float k = 100.f / (frame.pixelsPerUnit > 0 ? frame.pixelsPerUnit : 100.f);
    float left = frame.border[0] * k, top = frame.border[1] * k, right = frame.border[2] * k,
          bottom = frame.border[3] * k;
    // A rectangle smaller than its borders shrinks them alike rather than folding over.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves no middle
        // column.
        float f = rect.width / (left + right);
        left *= f;
        right *= f;
    }
    if (top + bottom > rect.height && top + bottom > 0) {
        float f = rect.height / (top + bottom);
        top *= f;
        bottom *= f;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.yMax() - top, rect.yMax()};
    Rect uv = frame.uv;
    float pw = frame.pixelSize.x > 0 ? frame.pixelSize.x : 1, ph = frame.pixelSize.y > 0 ? frame.pixelSize.y : 1;
    // The texture is cut at the unscaled border, so a shrunken corner still shows its whole piece
    // of the picture.
    const float us[4] = {uv.x, uv.x + frame.border[0] / pw * uv.width, uv.xMax() - frame.border[2] / pw * uv.width,
                         uv.xMax()};
    // Starts at the largest v because `ys` starts at the bottom; both arrays must keep the same
    // order.
    const float vs[4] = {uv.yMax(), uv.yMax() - frame.border[3] / ph * uv.height,
                         uv.y + frame.border[1] / ph * uv.height, uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Leaves out empty cells, such as those of a zero border or of a middle squeezed to
            // nothing.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            int base = static_cast<int>(out.positions.size());
            const int cx[4] = {i, i + 1, i + 1, i}, cy[4] = {j, j, j + 1, j + 1};
            for (int c = 0; c < 4; ++c) {
                out.positions.emplace_back(xs[cx[c]], ys[cy[c]]);
                out.uvs.emplace_back(us[cx[c]], vs[cy[c]]);
            }
            for (int q : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + q);
        }
}

Rect Image::FitAspect(Rect rect, float aspect, Vec2 pivot)
{
    if (aspect <= 0 || rect.height <= 0) return rect;
    float own = rect.width / rect.height;
    if (aspect > own) {
        float h = rect.width / aspect;
        // The pivot shares out the spare room: aspect 2 in a square of 100 gives 100 by 50, with
        // 25 below it at pivot 0.5 and none below it at pivot 0.
        return {rect.x, rect.y + (rect.height - h) * pivot.y, rect.width, h};
    }
    float w = rect.height * aspect;
    return {rect.x + (rect.width - w) * pivot.x, rect.y, w, rect.height};
}

SpriteFrame Image::FrameOf(const Sprite* sprite)
{
    SpriteFrame frame;
    if (!sprite || !sprite->texture) return frame;
    const Texture& page = *sprite->texture;
    auto w = static_cast<float>(page.Width() > 0 ? page.Width() : 1);
    auto h = static_cast<float>(page.Height() > 0 ? page.Height() : 1);
    frame.texture = &page;
    frame.uv = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
    frame.pixelSize = {sprite->rect.width, sprite->rect.height};
    for (int i = 0; i < 4; ++i) frame.border[i] = sprite->border[static_cast<std::size_t>(i)];
    frame.pixelsPerUnit = sprite->pixelsPerUnit;
    return frame;
}

// Scripts and scene files change `sprite` directly, so the frame follows it lazily.
void Image::SyncFrame() const
{
    const Sprite* shown = overrideSprite ? overrideSprite.get() : sprite.get();
    // Only the pointer is compared, so editing the same Sprite in place does not refresh the
    // frame.
    if (shown == frameSprite_) return;
    frameSprite_ = shown;
    frame_ = FrameOf(frameSprite_);
}

void Image::SetFrame(const SpriteFrame& frame)
{
    // While no override sprite is set, this makes the next SyncFrame see a match and keep the
    // given frame until `sprite` changes.
    frameSprite_ = sprite.get();
    frame_ = frame;
}

const SpriteFrame& Image::Frame() const
{
    SyncFrame();
    return frame_;
}

bool Image::HasSprite() const
{
    SyncFrame();
    return frame_.pixelSize.x > 0 && frame_.pixelSize.y > 0;
}

void Image::SetNativeSize()
{
    if (!HasSprite()) return;
    float k = 100.f / (frame_.pixelsPerUnit > 0 ? frame_.pixelsPerUnit : 100.f);
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, frame_.pixelSize.x * k);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, frame_.pixelSize.y * k);
}

void Image::Populate(InterfaceDrawList& list, float alpha)
{
    Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    // The mesh calls below read frame_ directly, so it must be current here.
    SyncFrame();
    RectTransform& rt = rectTransform();
    Rect rect = rt.GetRect();
    // HasSprite also ensures a frame height above zero for the division. Sliced images skip the
    // fit and fill their whole rectangle.
    if (preserveAspect && HasSprite() && type != ImageType::Sliced)
        rect = FitAspect(rect, frame_.pixelSize.x / frame_.pixelSize.y, rt.pivot);
    Mesh mesh;
    if (type == ImageType::Filled)
        FillMesh(rect, frame_.uv, fillMethod, fillOrigin, fillAmount, fillClockwise, mesh);
    else if (type == ImageType::Sliced && HasSprite())
        SlicedMesh(rect, frame_, mesh);
    else
        AddRect(rect, rect, frame_.uv, mesh);
    // A filled image at amount 0 ends here with nothing to draw.
    if (mesh.indices.empty()) return;
    const Affine& m = gameObject().WorldMatrix();
    std::vector<UiVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec3 p = m.Apply(Vec3(mesh.positions[i], 0.f));
        vertices[i] = {{p.x, p.y}, c, mesh.uvs[i]};
    }
    list.AddTriangles(frame_.texture, vertices, mesh.indices);
}

}  // namespace Engine::UI
