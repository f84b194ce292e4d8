#pragma once
// The question the menu asks before the game closes: the back key opens it, and a second press
// of the back key or the stay button closes it again; only its leave button ends the game. While
// a scene change runs the back key is left alone.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"

namespace Engine {
template <class T>
class Schema;
class GameObject;
}  // namespace Engine

namespace Game {

class MenuQuitQuestion : public Engine::Component {
    ENGINE_COMPONENT(MenuQuitQuestion, Engine::Component)
public:
    // The panel with the question; switched off in the scene until asked.
    Engine::Ref<Engine::GameObject> panel;

    static void Reflect(Engine::Schema<MenuQuitQuestion>& s);

    void Ask();
    void Stay();
    void Leave();
    bool IsAsking() const;

protected:
    void Update() override;
};

}  // namespace Game
