#pragma once
// The remedy tray's ways of holding its remedies: one row on a wide screen, a stand of two tiers
// where a narrow one leaves little room beside the patient. It shows the widest way that fits and
// puts each remedy on its spot there, so the remedies keep their size on every screen.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class StethoscopeTray : public Engine::Component {
    ENGINE_COMPONENT(StethoscopeTray, Engine::Component)
public:
    // Each way is an object whose sprites draw it and whose children, named as the remedies, mark
    // where each remedy stands. The widest comes first.
    std::vector<Engine::Ref<Engine::GameObject>> layouts;
    std::vector<Engine::Ref<Engine::GameObject>> remedies;

    static void Reflect(Engine::Schema<StethoscopeTray>& s);

    // Shows the first way no wider than `room` (world units, at the tray's scale 1), or the
    // narrowest when none fits, and gives its width.
    float Arrange(float room);
    // The width of a way, at the tray's scale 1.
    float Width(const Engine::GameObject& layout) const;
    const Engine::GameObject* Shown() const { return shown.Get(); }

private:
    void Show(Engine::GameObject& layout);

    Engine::Ref<Engine::GameObject> shown;
};

}  // namespace Game
