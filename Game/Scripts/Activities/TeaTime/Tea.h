#pragma once
// A tea shown in a scrolling list: which tea it is, and whether it is inside its list's visible
// rectangle now.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class Tea : public Engine::Component {
    ENGINE_COMPONENT(Tea, Engine::Component)
public:
    Engine::Ref<Engine::UI::RectTransform> parent;

    static void Reflect(Engine::Schema<Tea>& s);

    int GetIndex() const { return index; }
    bool IsVisible() const;

protected:
    void Start() override;

private:
    int index = 0;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

}  // namespace Game
