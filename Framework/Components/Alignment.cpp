/*
 * Turns an alignment mode and an offset into a world position, and a position back into offsets,
 * from the bounds of the camera's view. SetAlignment feeds the object's own position and fields to
 * the static calculation, once on creation or on start, and again whenever it is called. The two
 * static calculations use the same reference points for each mode, so a change to one needs the
 * matching change in the other.
 */
#include "Framework/Components/Alignment.h"

#include <cmath>

#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"
#include "Framework/UI/GetScreen.h"

namespace Qel {

ENGINE_REGISTER_COMPONENT(Alignment);

namespace {

struct View {
    Engine::Vec2 centre, min, max;
};

View ViewOf(const Engine::Camera& camera)
{
    Engine::Vec3 c = camera.gameObject().Position();
    // The centre is the camera's own position, while the corners come from GetScreen.
    return {{c.x, c.y}, GetScreen::MinWorld(camera).xy(), GetScreen::MaxWorld(camera).xy()};
}

float Share(float distance, float half)
{
    // A view of no size would divide by zero, so its share is 0.
    return half == 0 ? 0 : distance / half;
}

}  // namespace

void Alignment::Reflect(Engine::Schema<Alignment>& s)
{
    s.Field("applyOnCreate", &Self::applyOnCreate)
        .Field("relative", &Self::relative)
        .Field("hAlign", &Self::hAlign)
        .Field("vAlign", &Self::vAlign)
        .Field("xOffset", &Self::xOffset)
        .Field("yOffset", &Self::yOffset)
        .Method("SetAlignment", &Self::SetAlignment);
}

void Alignment::Awake()
{
    if (applyOnCreate) SetAlignment();
}

void Alignment::Start()
{
    // Exactly one of Awake and Start aligns, depending on the flag, so the work is not done twice.
    if (!applyOnCreate) SetAlignment();
}

void Alignment::SetAlignment()
{
    // The flag overrides both modes for this call only; the stored modes stay as they are.
    hAlignment horizontal = relative ? hAlignment::centerRelative : hAlign;
    vAlignment vertical = relative ? vAlignment::centerRelative : vAlign;
    auto& object = gameObject();
    object.SetPosition(
        CalculatePosition(object.Position(), GetScreen::FindCamera(), horizontal, vertical, xOffset, yOffset));
}

void Alignment::GetRelativePosition()
{
    Engine::Vec2 offsets = CalculateOffsetForPosition(gameObject().Position(), GetScreen::FindCamera(), hAlign, vAlign);
    xOffset = offsets.x;
    yOffset = offsets.y;
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
}

Engine::Vec3 Alignment::CalculatePosition(Engine::Vec3 p, const Engine::Camera* camera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset)
{
    // FindCamera's result is passed in unchecked, so a null camera is handled here by leaving the
    // object where it is.
    if (!camera) return p;
    View v = ViewOf(*camera);
    switch (horizontal) {
    case hAlignment::left: p.x = v.min.x + xOffset; break;
    case hAlignment::center: p.x = v.centre.x + xOffset; break;
    // Offsets are added at every edge, so a positive one points right or up. To sit 1 unit inside
    // a right edge at x = 8, the offset must be -1, giving 7.
    case hAlignment::right: p.x = v.max.x + xOffset; break;
    // The offset is a share of the half width: with the centre at 2, the right edge at 10 and an
    // offset of 0.5, x becomes 2 + 8 * 0.5 = 6.
    case hAlignment::centerRelative: p.x = v.centre.x + std::fabs(v.max.x - v.centre.x) * xOffset; break;
    case hAlignment::none: break;
    }
    switch (vertical) {
    case vAlignment::top: p.y = v.max.y + yOffset; break;
    case vAlignment::center: p.y = v.centre.y + yOffset; break;
    case vAlignment::bottom: p.y = v.min.y + yOffset; break;
    case vAlignment::centerRelative: p.y = v.centre.y + std::fabs(v.max.y - v.centre.y) * yOffset; break;
    case vAlignment::none: break;
    }
    return p;
}

Engine::Vec2 Alignment::CalculateOffsetForPosition(Engine::Vec3 p, const Engine::Camera* camera, hAlignment horizontal,
                                                   vAlignment vertical)
{
    Engine::Vec2 out{0, 0};
    if (!camera) return out;
    View v = ViewOf(*camera);
    switch (horizontal) {
    case hAlignment::left: out.x = p.x - v.min.x; break;
    case hAlignment::center: out.x = p.x - v.centre.x; break;
    case hAlignment::right: out.x = p.x - v.max.x; break;
    // Undoes the centre-relative case above: x = 6 with the centre at 2 and a half width of 8
    // gives 4 / 8 = 0.5.
    case hAlignment::centerRelative: out.x = Share(p.x - v.centre.x, std::fabs(v.max.x - v.centre.x)); break;
    // An axis without alignment reports an offset of 0.
    case hAlignment::none: break;
    }
    switch (vertical) {
    case vAlignment::top: out.y = p.y - v.max.y; break;
    case vAlignment::center: out.y = p.y - v.centre.y; break;
    case vAlignment::bottom: out.y = p.y - v.min.y; break;
    case vAlignment::centerRelative: out.y = Share(p.y - v.centre.y, std::fabs(v.max.y - v.centre.y)); break;
    case vAlignment::none: break;
    }
    return out;
}

}  // namespace Qel
