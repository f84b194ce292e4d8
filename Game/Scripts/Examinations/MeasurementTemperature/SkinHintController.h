#pragma once
// The faint outline on the patient that shows where a thermometer goes; it takes the look of the
// skin the child picks for its kind, so the child sees the same thing in the panel and on the
// patient.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class ASkinHintController : public Engine::Component {
    ENGINE_COMPONENT(ASkinHintController, Engine::Component)
public:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    void Show(std::shared_ptr<Engine::Sprite> sprite);

protected:
    void Awake() override;
};

class SimpleHintController : public ASkinHintController {
    ENGINE_COMPONENT(SimpleHintController, ASkinHintController)
protected:
    void OnEnable() override;

private:
    void OnTap(std::shared_ptr<Engine::Sprite> sprite, int) { Show(std::move(sprite)); }
};

class ElectroHintController : public ASkinHintController {
    ENGINE_COMPONENT(ElectroHintController, ASkinHintController)
protected:
    void OnEnable() override;
};

class LiserHintController : public ASkinHintController {
    ENGINE_COMPONENT(LiserHintController, ASkinHintController)
protected:
    void OnEnable() override;
};

}  // namespace Game
