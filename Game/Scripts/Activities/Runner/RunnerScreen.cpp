/*
 * Works out both edges afresh on each call from the main camera's world rectangle, so callers see
 * a camera's move at once.
 */
#include "Game/Scripts/Activities/Runner/RunnerScreen.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"

namespace Game {

namespace {
Engine::Rect View()
{
    auto* camera = Engine::Camera::Main();
    // The fallback runs in x from -9.6 to -9.6 + 19.2 = 9.6.
    if (!camera) return {-9.6f, -5.4f, 19.2f, 10.8f};
    return camera->View().WorldRect();
}
}  // namespace

float RunnerScreen::Left()
{
    return View().x;
}

float RunnerScreen::Right()
{
    auto r = View();
    return r.x + r.width;
}

}  // namespace Game
