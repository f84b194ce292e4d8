#pragma once
// The think cloud over the patient that shows the wanted tea: it swells in, settles and then
// breathes gently for as long as it is shown.

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/TweenSequence.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class TeaTimeCloudAnimation : public Engine::Component {
    ENGINE_COMPONENT(TeaTimeCloudAnimation, Engine::Component)
public:
    float scaleInDuration = 0.3f;
    float scaleInValue = 1.15f;
    Engine::Ease scaleInEase = Engine::Ease::OutQuad;
    float scaleOutDuration = 0.2f;
    Engine::Ease scaleOutEase = Engine::Ease::InOutQuad;
    // The cloud's body, which breathes; the pictures of the wanted tea sit on it.
    Engine::Ref<Engine::GameObject> innerCloud;
    float scaleChange = 0.04f;
    float animationSpeed = 1.6f;

    static void Reflect(Engine::Schema<TeaTimeCloudAnimation>& s);

    void Show();
    // Ends the swell at its goal, stops the breathing and switches the cloud off.
    void Hide();

private:
    Engine::Sequence sequence;
    Engine::Tween breathing;
};

}  // namespace Game
