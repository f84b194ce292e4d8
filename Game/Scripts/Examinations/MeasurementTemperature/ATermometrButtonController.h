#pragma once
// A skin button of one thermometer kind: an interface button whose first child's image shows the
// skin. Each kind's button raises its own class-wide event, which that kind's thermometer and
// hint sprite follow; the glass thermometer's buttons also name the column that goes with the skin.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Game {

class ATermometrButtonController : public Engine::Component {
    ENGINE_COMPONENT(ATermometrButtonController, Engine::Component)
public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Button> button;
    // The picture the thermometer takes; without one it takes the button's own picture.
    std::shared_ptr<Engine::Sprite> skin;

    static void Reflect(Engine::Schema<ATermometrButtonController>& s);

    void OnTap();
    std::shared_ptr<Engine::Sprite> Skin() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void PostEvenetTapOn() {}
};

class SimpleTermometrButton : public ATermometrButtonController {
    ENGINE_COMPONENT(SimpleTermometrButton, ATermometrButtonController)
public:
    static inline Engine::Event<std::shared_ptr<Engine::Sprite>, int> tapOn;
    int indexLine = 0;
    static void Reflect(Engine::Schema<SimpleTermometrButton>& s) { s.Field("indexLine", &Self::indexLine); }

protected:
    void PostEvenetTapOn() override { tapOn.Raise(Skin(), indexLine); }
};

class ElectroTermometrButton : public ATermometrButtonController {
    ENGINE_COMPONENT(ElectroTermometrButton, ATermometrButtonController)
public:
    static inline Engine::Event<std::shared_ptr<Engine::Sprite>> tapOn;

protected:
    void PostEvenetTapOn() override { tapOn.Raise(Skin()); }
};

class LiserTermometrButton : public ATermometrButtonController {
    ENGINE_COMPONENT(LiserTermometrButton, ATermometrButtonController)
public:
    static inline Engine::Event<std::shared_ptr<Engine::Sprite>> tapOn;

protected:
    void PostEvenetTapOn() override { tapOn.Raise(Skin()); }
};

}  // namespace Game
