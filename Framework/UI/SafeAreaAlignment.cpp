/*
 * Places an object at an edge or the centre of a frame, plus an offset on each axis. The frame is
 * either the camera's visible rectangle or the safe area. SetAlignment feeds the object's position
 * and the component's fields through CalculatePosition and writes the result back; it runs from
 * Awake or Start depending on applyOnCreate, and can be called again later.
 * CalculateOffsetForPosition goes the other way, from a position to the offset.
 */
#include "Framework/UI/SafeAreaAlignment.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/UI/SafeAreaContainer.h"

namespace Qel {
namespace {
// World coordinates with min at the bottom left and max at the top right. The centre is stored
// separately because each source supplies its own instead of having it computed from the corners.
struct Frame {
    Engine::Vec2 min, max, center;
};

// The camera's visible rectangle in the world, with its own position as the centre.
Frame CameraFrame(const Engine::Camera& camera)
{
    auto w = float(Engine::Screen::Width()), h = float(Engine::Screen::Height());
    // Screen pixels count down from the top, so the bottom left corner is (0, h) and the top right
    // one is (w, 0).
    Engine::Vec2 a = camera.ScreenToWorld({0, h});
    Engine::Vec2 b = camera.ScreenToWorld({w, 0});
    auto p = camera.gameObject().Position();
    return {a, b, {p.x, p.y}};
}

// The constant exists for its initialiser, which registers the enum names during static
// initialisation.
const bool enumsRegistered = [] {
    using H = SafeAreaAlignment::hAlignment;
    using V = SafeAreaAlignment::vAlignment;
    Engine::RegisterEnum<H>({{"none", H::none}, {"left", H::left}, {"center", H::center}, {"right", H::right}});
    Engine::RegisterEnum<V>({{"none", V::none}, {"top", V::top}, {"center", V::center}, {"bottom", V::bottom}});
    return true;
}();

Frame SafeFrame()
{
    return {SafeAreaContainer::MinSafeAreaWorld(), SafeAreaContainer::MaxSafeAreaWorld(),
            SafeAreaContainer::CenterSafeAreaWorld()};
}
}  // namespace

void SafeAreaAlignment::Reflect(Engine::Schema<SafeAreaAlignment>& s)
{
    s.Field("applyOnCreate", &Self::applyOnCreate)
        .Field("relativeSafeArea", &Self::relativeSafeArea)
        .Field("vAlign", &Self::vAlign)
        .Field("hAlign", &Self::hAlign)
        .Field("xOffset", &Self::xOffset)
        .Field("yOffset", &Self::yOffset)
        .Method("SetAlignment", &Self::SetAlignment);
}

void SafeAreaAlignment::Awake()
{
    // Awake and Start test opposite values of the flag, so the automatic alignment runs in one or
    // the other, not both.
    if (applyOnCreate) SetAlignment();
}

void SafeAreaAlignment::Start()
{
    if (!applyOnCreate) SetAlignment();
}

void SafeAreaAlignment::SetAlignment()
{
    auto& object = gameObject();
    // Starts from the current position, so z and any axis set to none keep their values.
    object.SetPosition(CalculatePosition(object.Position(), Engine::Camera::Main(), hAlign, vAlign, xOffset, yOffset,
                                         relativeSafeArea));
}

Engine::Vec3 SafeAreaAlignment::CalculatePosition(Engine::Vec3 point, const Engine::Camera* camera, hAlignment h,
                                                  vAlignment v, float xOffset, float yOffset, bool relativeSafeArea)
{
    // The camera is required even for the safe area, whose frame does not use it.
    if (!camera) return point;
    Frame f = relativeSafeArea ? SafeFrame() : CameraFrame(*camera);
    switch (h) {
    // Offsets follow the world axes, not the edge: with edges at -7.5 and 7.5 an offset of 1 gives
    // -6.5 on the left, inside the frame, but 8.5 on the right, outside it.
    case hAlignment::left: point.x = f.min.x + xOffset; break;
    case hAlignment::center: point.x = f.center.x + xOffset; break;
    case hAlignment::right: point.x = f.max.x + xOffset; break;
    case hAlignment::none: break;
    }
    switch (v) {
    case vAlignment::top: point.y = f.max.y + yOffset; break;
    case vAlignment::center: point.y = f.center.y + yOffset; break;
    case vAlignment::bottom: point.y = f.min.y + yOffset; break;
    case vAlignment::none: break;
    }
    return point;
}

Engine::Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Engine::Vec3 point, const Engine::Camera* camera,
                                                           hAlignment h, vAlignment v)
{
    if (!camera) return {0, 0};
    Frame f = CameraFrame(*camera);
    // An axis aligned to none keeps this zero.
    Engine::Vec2 offset{0, 0};
    switch (h) {
    case hAlignment::left: offset.x = point.x - f.min.x; break;
    case hAlignment::center: offset.x = point.x - f.center.x; break;
    case hAlignment::right: offset.x = point.x - f.max.x; break;
    case hAlignment::none: break;
    }
    switch (v) {
    case vAlignment::top: offset.y = point.y - f.max.y; break;
    case vAlignment::center: offset.y = point.y - f.center.y; break;
    case vAlignment::bottom: offset.y = point.y - f.min.y; break;
    case vAlignment::none: break;
    }
    return offset;
}

ENGINE_REGISTER_COMPONENT(SafeAreaAlignment);

}  // namespace Qel
