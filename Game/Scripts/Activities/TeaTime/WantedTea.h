#pragma once
// One picture in the think cloud: the berry or herb that the patient wants in the tea. Its index
// matches the ingredient in the panel.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class WantedTea : public Engine::Component {
    ENGINE_COMPONENT(WantedTea, Engine::Component)
public:
    // Matches the ingredient's index.
    int index = 0;

    static void Reflect(Engine::Schema<WantedTea>& s) { s.Field("_index", &Self::index); }

    void Show(bool show);
    int GetIndex() const { return index; }
    // Whether this picture has been ordered already.
    bool GetIsShown() const { return isShown; }
    void SetIsShown(bool value) { isShown = value; }

protected:
    void Awake() override;

private:
    bool isShown = false;
    // Kept for a picture whose cloud has not been switched on yet.
    bool visible = false;
    Engine::Ref<Engine::SpriteRenderer> picture;
};

}  // namespace Game
