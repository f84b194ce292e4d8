/*
 * Fits the camera and the interface to the device's screen. SmartAspectRatio rescales an
 * orthographic camera once and then removes itself, while SafeAreaContainer compares the safe area
 * with its last copy on every update and moves its rectangle's anchors when they differ. The safe
 * area's world positions share one conversion, which prefers the main camera. CanvasBlocker passes
 * its enabling, disabling and clicks on as events.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Screen.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/UI/CanvasBlocker.h"
#include "Framework/UI/SafeAreaContainer.h"
#include "Framework/UI/SmartAspectRatio.h"

namespace Qel {
namespace {
bool Approximately(float a, float b)
{
    // The floor keeps the tolerance above zero, so two zeros still pass the strict comparison.
    return std::fabs(a - b) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}
}  // namespace

void SmartAspectRatio::Reflect(Engine::Schema<SmartAspectRatio>& s)
{
    s.Field("defaultAspectX", &Self::defaultAspectX).Field("defaultAspectY", &Self::defaultAspectY);
}

// Blends the divisor between the two aspects: fraction 0 returns the size unchanged, fraction 2
// returns size * defaultAspect / aspect.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect)
{
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

float SmartAspectRatio::AdaptedSize(float size, int width, int height) const
{
    if (width <= 0 || height <= 0 || defaultAspectX <= 0 || defaultAspectY <= 0) return size;
    bool landscape = height < width;
    float c = landscape ? float(defaultAspectX) / float(defaultAspectY) : float(defaultAspectY) / float(defaultAspectX);
    float r = landscape ? float(width) / float(height) : float(height) / float(width);
    if (Approximately(c, r)) return size;
    float rounded = std::nearbyint(r * 100) / 100;  // halves to even, as the default rounding mode does
    // The first entry whose ratio does not exceed the screen's wins, so the order of the entries
    // matters. An entry with y = 0 gets a hugely negative ratio and matches whatever screen
    // reaches it.
    for (const auto& entry : aspects) {
        float ratio = entry.y != 0 ? std::trunc(float(entry.x) / float(entry.y) * 100) / 100 : -21474836.f;
        if (ratio < rounded || Approximately(ratio, rounded)) {
            if (entry.type == 0) return size;
            float a = float(width) / float(height);
            // For a 16:9 default, a 2400x1080 screen and a matching entry of type 2, size 5
            // becomes 1.778 * 5 / 2.222 = 4.
            return c * size / (a + (1 - entry.type / 2) * (c - a));
        }
    }
    return size;
}

// The camera keeps the adapted size after the component is gone, so later changes of resolution
// are not followed.
void SmartAspectRatio::Awake()
{
    if (auto* camera = gameObject().GetComponent<Engine::Camera>())
        camera->orthographicSize =
            AdaptedSize(camera->orthographicSize, Engine::Screen::Width(), Engine::Screen::Height());
    Engine::Destroy(this);
}

ENGINE_REGISTER_COMPONENT(SmartAspectRatio);

namespace {
Engine::RunStatic<std::optional<Engine::Rect>> safeAreaOverride;

// Screen points count y from the top, hence the flip: on a screen 1080 high, 1080 from the bottom
// becomes 0.
Engine::Vec2 ToWorld(float x, float yFromBottom)
{
    Engine::Vec2 screen{x, float(Engine::Screen::Height()) - yFromBottom};
    if (auto* camera = Engine::Camera::Main()) return camera->ScreenToWorld(screen);
    return Engine::Screen::ScreenToWorld(screen);
}
}  // namespace

Engine::Rect SafeAreaContainer::SafeArea()
{
    if (const std::optional<Engine::Rect>& area = *safeAreaOverride) return *area;
    return {0, 0, float(Engine::Screen::Width()), float(Engine::Screen::Height())};
}

void SafeAreaContainer::SetSafeArea(Engine::Rect area)
{
    safeAreaOverride = area;
}

Engine::Vec2 SafeAreaContainer::MinSafeAreaWorld()
{
    auto a = SafeArea();
    return ToWorld(a.x, a.y);
}

Engine::Vec2 SafeAreaContainer::MaxSafeAreaWorld()
{
    auto a = SafeArea();
    return ToWorld(a.x + a.width, a.y + a.height);
}

Engine::Vec2 SafeAreaContainer::CenterSafeAreaWorld()
{
    auto a = SafeArea();
    return ToWorld(a.x + a.width / 2, a.y + a.height / 2);
}

void SafeAreaContainer::Reflect(Engine::Schema<SafeAreaContainer>& s)
{
    s.Field("ignoreX", &Self::ignoreX).Field("ignoreY", &Self::ignoreY);
}

void SafeAreaContainer::Refresh(Engine::UI::RectTransform& rect, bool IgnoreX, bool IgnoreY)
{
    Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

// Sets the anchors as fractions of the screen: an area from x = 100 with width 2200 on a 2400 wide
// screen gives 0.042 to 0.958.
void SafeAreaContainer::Refresh(Engine::Rect area, Engine::UI::RectTransform& rect, bool IgnoreX, bool IgnoreY)
{
    auto w = float(Engine::Screen::Width()), h = float(Engine::Screen::Height());
    if (IgnoreX) {
        area.x = 0;
        area.width = w;
    }
    if (IgnoreY) {
        area.y = 0;
        area.height = h;
    }
    if (w < 1 || h < 1) {
        // No screen yet: try again once there is one.
        Engine::Ref<Engine::UI::RectTransform> target(&rect);
        // The rectangle may be destroyed before the call comes, so it is held by a Ref and checked
        // again. Passing the flags on lets the ignored axes take the new screen size.
        NextFrameCall::Add({&rect, [target, area, IgnoreX, IgnoreY] {
                                if (auto* r = target.Get()) Refresh(area, *r, IgnoreX, IgnoreY);
                            }});
        return;
    }
    rect.anchorMin = {area.x / w, area.y / h};
    rect.anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

void SafeAreaContainer::Refresh()
{
    if (container) Refresh(*container, ignoreX, ignoreY);
}

void SafeAreaContainer::Awake()
{
    container = Engine::Ref<Engine::UI::RectTransform>(gameObject().GetComponent<Engine::UI::RectTransform>());
    if (!container) {
        Engine::Log::Error("Safe area cannot be applied: {} has no rectangle", gameObject().Name());
        return;
    }
    lastSafeArea = SafeArea();
    Refresh();
}

void SafeAreaContainer::Update()
{
    auto now = SafeArea();
    if (now.x == lastSafeArea.x && now.y == lastSafeArea.y && now.width == lastSafeArea.width &&
        now.height == lastSafeArea.height)
        return;
    lastSafeArea = now;
    Refresh();
}

ENGINE_REGISTER_COMPONENT(SafeAreaContainer);

// Listeners get true and false in step with the component's enabled state.
void CanvasBlocker::OnEnable()
{
    OnCanvasLocked.Invoke(true);
}

void CanvasBlocker::OnDisable()
{
    OnCanvasLocked.Invoke(false);
}

void CanvasBlocker::OnPointerClick(Engine::PointerEventData&)
{
    OnClick.Invoke();
}

ENGINE_REGISTER_COMPONENT(CanvasBlocker);

}  // namespace Qel
