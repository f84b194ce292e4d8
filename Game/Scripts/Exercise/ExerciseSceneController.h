#pragma once
// The shape the six exercise scene controllers share: the indicator panel and its indicator, the
// spot or path of the idle hint, the fill they own, its wiring to the figure and the start every
// one of them makes. Each controller stays a class of its own, with its own figure field and its
// own gesture events, and with its own value event, since the template is made once a scene.

#include <type_traits>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFill.h"
#include "Game/Scripts/Exercise/ExerciseHints.h"

namespace Engine::UI {
class Slider;
}

namespace Game {

// The idle hint of a scene that is tapped: a tap at one spot.
struct ExerciseTapHint {
    Engine::Ref<Engine::GameObject> tappedGesture;

    template <class Owner>
    static void Reflect(Engine::Schema<Owner>& s)
    {
        Engine::Ref<Engine::GameObject> Owner::*spot = &ExerciseTapHint::tappedGesture;
        s.Field("tappedGesture", spot);
    }
    void Prepare() {}
    void Ask() const { ExerciseHints::Tap(tappedGesture); }
};

// The idle hint of a scene that is circled: a drag round a path, whose places are read once.
struct ExerciseDragHint {
    std::vector<Engine::Ref<Engine::GameObject>> dragPoses;
    std::vector<Engine::Vec3> dragPosesPositions;

    template <class Owner>
    static void Reflect(Engine::Schema<Owner>& s)
    {
        std::vector<Engine::Ref<Engine::GameObject>> Owner::*path = &ExerciseDragHint::dragPoses;
        s.Field("dragPoses", path);
    }
    void Prepare() { dragPosesPositions = ExerciseHints::Positions(dragPoses); }
    void Ask() const { ExerciseHints::DragPath(dragPosesPositions); }
};

// `Derived` names its figure's field: `static constexpr const char* figureField` and
// `static constexpr auto figure = &Derived::<field>`, and gives its constants in `Constants()`.
template <class Derived, class Figure, class Hint = ExerciseTapHint, class Indicator = Engine::UI::Slider>
class ExerciseSceneController : public Engine::Component, public Hint {
public:
    // The indicator's new value, one event per scene class.
    static inline Engine::Event<float> filledValueChanged;

    Engine::Ref<Engine::UI::RectTransform> indicatorPanel;
    Engine::Ref<Indicator> filledIndicatorPanel;

    static void Reflect(Engine::Schema<Derived>& s)
    {
        Engine::Ref<Figure> Derived::*figure = Derived::figure;
        Engine::Ref<Engine::UI::RectTransform> Derived::*panel = &ExerciseSceneController::indicatorPanel;
        Engine::Ref<Indicator> Derived::*indicator = &ExerciseSceneController::filledIndicatorPanel;
        s.Field(Derived::figureField, figure).Field("indicatorPanel", panel).Field("filledIndicatorPanel", indicator);
        Hint::Reflect(s);
    }

    const ExerciseFill& Fill() const { return fill; }

    // The usual wiring of the fill to the figure and of the idle hint, made when the scene wakes.
    // A scene that ends or fills its own way declares its own, which takes this one's place (so
    // this one is never made for a figure it does not fit).
    void WireFill()
    {
        fill.Follow(filledValueChanged, static_cast<Derived&>(*this).*Derived::figure);
        WireHint();
    }

protected:
    void Awake() override { static_cast<Derived&>(*this).WireFill(); }
    void Start() override
    {
        Hint::Prepare();
        if constexpr (std::is_same_v<Indicator, Engine::UI::Slider>)
            fill.Begin(*this, indicatorPanel.Get(), filledIndicatorPanel.Get());
        else
            fill.Begin(*this, indicatorPanel.Get(), nullptr);
    }
    void WireHint()
    {
        fill.idleHint = [this] { Hint::Ask(); };
    }

    ExerciseFill fill{Derived::Constants()};
};

}  // namespace Game
