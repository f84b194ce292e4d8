#pragma once
// A shelf button of the first cabinet's toy panel: a tap shrinks the toy's picture away and hands
// the toy out; when the toy comes back the picture grows in again and the button glows. The four
// toys' buttons differ only in the name of their picture field, and the lollipop's button leaves
// the panel for good once tapped.

#include <string_view>

#include "Game/Scripts/Examinations/FirstCabinet/AbuttonFirstCabinetController.h"

namespace Game {

template <class Derived>
class ToyShelfButton : public AbuttonFirstCabinetController {
public:
    static constexpr float pictureSeconds = 0.5f;

    // The toy's picture on the shelf, an interface object.
    Engine::Ref<Engine::GameObject> picture;

    static void Reflect(Engine::Schema<Derived>& s)
    {
        Engine::Ref<Engine::GameObject> Derived::*field = &ToyShelfButton::picture;
        s.Field(Derived::pictureField, field);
    }

    void OnTapAction() override;
    void Hide() override;
    void Show() override;

protected:
    // Only the lollipop is handed out once a visit.
    virtual bool LeavesTheShelf() const { return false; }
};

class ToySharmanka final : public ToyShelfButton<ToySharmanka> {
    ENGINE_COMPONENT(ToySharmanka, AbuttonFirstCabinetController)
public:
    static constexpr const char* pictureField = "sharmanka";
};

class ToyBeanbag final : public ToyShelfButton<ToyBeanbag> {
    ENGINE_COMPONENT(ToyBeanbag, AbuttonFirstCabinetController)
public:
    static constexpr const char* pictureField = "beanbag";
};

class ToyCandie final : public ToyShelfButton<ToyCandie> {
    ENGINE_COMPONENT(ToyCandie, AbuttonFirstCabinetController)
public:
    static constexpr const char* pictureField = "candie";

protected:
    bool LeavesTheShelf() const override { return true; }
};

class ToyMouse final : public ToyShelfButton<ToyMouse> {
    ENGINE_COMPONENT(ToyMouse, AbuttonFirstCabinetController)
public:
    static constexpr const char* pictureField = "mouse";
};

}  // namespace Game
