#pragma once
// Keeps an interface rectangle inside the screen's safe area (the part no notch or rounded corner
// covers), following it when it changes; either axis may take the whole screen instead. The
// desktop's safe area is the whole screen. Its statics give the safe area's edges in the world.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class RectTransform;
}

namespace Qel {

class SafeAreaContainer : public Engine::Component {
    ENGINE_COMPONENT(SafeAreaContainer, Engine::Component)
public:
    static void Reflect(Engine::Schema<SafeAreaContainer>& s);

    bool ignoreX = false;
    bool ignoreY = false;
    Engine::Ref<Engine::UI::RectTransform> container;
    Engine::Rect lastSafeArea{};

    // In pixels from the bottom left: x, y, width, height.
    static Engine::Rect SafeArea();
    static void SetSafeArea(Engine::Rect area);
    static Engine::Vec2 MinSafeAreaWorld();
    static Engine::Vec2 MaxSafeAreaWorld();
    static Engine::Vec2 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }

    static void Refresh(Engine::UI::RectTransform& rect, bool IgnoreX, bool IgnoreY);
    static void Refresh(Engine::Rect safeArea, Engine::UI::RectTransform& rect, bool IgnoreX, bool IgnoreY);
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Qel
