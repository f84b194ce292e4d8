#pragma once
// The display of the weight scene's scale: its pictures take the skin the child picks, and it
// shows the patient's weight once the patient stands on the scale. Each kind of display (pointer,
// dial, digital) derives from it; the scale carries exactly one.

#include <memory>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class AScaleController : public Engine::Component {
    ENGINE_COMPONENT(AScaleController, Engine::Component)
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    // The display's pictures that take the chosen skin, in the order a skin lists its sprites.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;

    static void Reflect(Engine::Schema<AScaleController>& s);

    virtual void ShowWeight(float) {}
    // Picture i takes sprite i, for every index both lists have.
    virtual void SetSprites(const Sprites& skin);

protected:
    void OnEnable() override;
};

}  // namespace Game
