#pragma once
// A tool button that hands its operation to the scene at once, with no animation of its own: the
// plaster's and the sticker's buttons.

#include "Game/Scripts/Injection/AButtonInjectionController.h"

namespace Game {

class InstantToolButton : public AButtonInjectionController {
    ENGINE_COMPONENT(InstantToolButton, AButtonInjectionController)
public:
    static void Reflect(Engine::Schema<InstantToolButton>&) {}

protected:
    void OnTapAction() override;
};

// The names the scene files use for the two buttons.
class Plaster : public InstantToolButton {
    ENGINE_COMPONENT(Plaster, InstantToolButton)
public:
    static void Reflect(Engine::Schema<Plaster>&) {}
};

class Sticker : public InstantToolButton {
    ENGINE_COMPONENT(Sticker, InstantToolButton)
public:
    static void Reflect(Engine::Schema<Sticker>&) {}
};

}  // namespace Game
