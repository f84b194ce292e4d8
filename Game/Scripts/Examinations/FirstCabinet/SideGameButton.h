#pragma once
// A thing in the first cabinet's playroom (the jigsaw box, the teapot, the basket of books) that
// opens a side game, another way to calm the patient: the GoToSceneButton on the same object says
// which. It grows in with the toy shelf and goes when the patient is calm. A side game whose scene
// is not in the build stays away.

#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class SideGameButton : public Engine::Component {
    ENGINE_COMPONENT(SideGameButton, Engine::Component)
public:
    static constexpr float growSeconds = 0.4f;

    static void Reflect(Engine::Schema<SideGameButton>&) {}

    // The scene it opens, by name; empty when the object has no scene button.
    std::string SceneName() const;
    // Its scene is in the build list.
    bool IsAvailable() const;
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    void SetTouchable(bool touchable);

    Engine::Vec3 shownScale{1, 1, 1};
    bool awake = false;
};

}  // namespace Game
