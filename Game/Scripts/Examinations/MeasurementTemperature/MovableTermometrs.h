#pragma once
// The temperature scene's five draggable items: the glass thermometer whose column grows, the
// digital one that counts up, the infrared one that shows the temperature at once, the pill and
// the glass of water. Each thermometer takes the skins of its own kind's buttons and announces
// its attaching with its own class-wide event.

#include <memory>
#include <string>
#include <vector>

#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/AItemTermometrController.h"

namespace Engine {
class Animator;
class SpriteRenderer;
class Routine;
}  // namespace Engine

namespace Game {

class DigitalReadout;

class MovableSimpleTermometr : public AItemTermometrController {
    ENGINE_COMPONENT(MovableSimpleTermometr, AItemTermometrController)
public:
    static inline Engine::Event<> inCHar;
    static constexpr float growPerSecond = 20.2f;
    static constexpr float heightPerDegree = 0.02f;

    // The column that grows: one of `lines`, the one that goes with the chosen skin.
    Engine::Ref<Engine::GameObject> indicator;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Engine::Ref<Engine::GameObject>> lines;
    // The column's height before it starts to grow.
    float delta = 0.4f;

    static void Reflect(Engine::Schema<MovableSimpleTermometr>& s);

    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    void OnCharacterCollision(Engine::GameObject& hint) override;

protected:
    void OnEnable() override;

private:
    void OnSkin(std::shared_ptr<Engine::Sprite> sprite, int indexLine);
    Engine::Routine Read();
};

class MovableElectroTermometr : public AItemTermometrController {
    ENGINE_COMPONENT(MovableElectroTermometr, AItemTermometrController)
public:
    static inline Engine::Event<> inCHar;
    static constexpr float countPerSecond = 10.2f;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<DigitalReadout> textTime;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::GameObject> numbers;

    static void Reflect(Engine::Schema<MovableElectroTermometr>& s);

    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    void PlayAnimation(const std::string& triggerName) override;
    void ResetAnimation() override;
    void OnCharacterCollision(Engine::GameObject& hint) override;

protected:
    void OnEnable() override;
    void AfterDetach() override { LayAmongPersonage(); }

private:
    Engine::Routine Read();
};

class MovableLiserTermometr : public AItemTermometrController {
    ENGINE_COMPONENT(MovableLiserTermometr, AItemTermometrController)
public:
    static inline Engine::Event<> inCHar;
    static constexpr float finishAfter = 0.5f;

    Engine::Ref<Engine::SpriteRenderer> liser;
    Engine::Ref<DigitalReadout> textTime;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::GameObject> numbers;

    static void Reflect(Engine::Schema<MovableLiserTermometr>& s);

    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    void OnCharacterCollision(Engine::GameObject& hint) override;

protected:
    void OnEnable() override;
    void AfterDetach() override { LayAmongPersonage(); }

private:
    void Finish();
};

class MovablePill : public AItemTermometrController {
    ENGINE_COMPONENT(MovablePill, AItemTermometrController)
public:
    void OnCharacterAction() { PostEventOperationPillFinished(); }
    void Hide() { gameObject().SetActive(false); }
};

class MovableGlass : public AItemTermometrController {
    ENGINE_COMPONENT(MovableGlass, AItemTermometrController)
public:
    // The patient drinks: the glass goes.
    void OnCharacterAction();
};

// The reading with two places, as the thermometers show it.
std::string TemperatureText(float degrees);

}  // namespace Game
