/*
 * Runs the life cycle shared by the obstacles: engine callbacks are turned into hooks for
 * subclasses, and Update retires the object once it is far enough left. The life counter and the
 * retired flag tie delayed work to the life that scheduled it.
 */
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

#include <fmt/format.h>

#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Activities/Runner/RunnerScreen.h"
#include "Game/Scripts/Pool/PoolObject.h"

namespace Game {

void AObstacleController::Awake()
{
    collider = gameObject().GetComponent<Engine::Collider2D>();
    CreationStep();
}

void AObstacleController::Start()
{
    StartStep();
}

void AObstacleController::OnEnable()
{
    // Counted before the hook runs, so that calls scheduled in OnOnEnable already carry the new
    // life.
    ++life;
    retired = false;
    OnOnEnable();
}

void AObstacleController::OnDisable()
{
    OnOnDisable();
}

void AObstacleController::OnDestroy()
{
    OnOnDestroy();
}

void AObstacleController::Update()
{
    // With the left edge at -9 the object retires at x = -11 or less.
    if (retired || gameObject().Position().x > RunnerScreen::Left() - retireMargin) return;
    // Set before Destroy, which may delay the return to the pool; otherwise the next Update would
    // retire the object again.
    retired = true;
    Destroy();
}

void AObstacleController::Destroy()
{
    ReturnToPool();
}

void AObstacleController::ReturnToPool()
{
    if (auto* pooled = gameObject().GetComponent<PoolObject>()) pooled->ReturnToPool();
}

void AObstacleController::ReturnToPoolAfter(float seconds)
{
    int thisLife = life;
    Qel::DelayedCallHandler::Invoke(this,
                                    {this,
                                     [this, thisLife] {
                                         // A different count means the copy is already in a later
                                         // life, which this return must not cut short.
                                         if (life == thisLife) ReturnToPool();
                                     }},
                                    seconds);
}

void AObstacleController::EnableCollider(bool enable)
{
    if (auto* c = collider.Get()) c->SetEnabled(enable);
}

// Lane 2 gives "Line_2". An object without a renderer is passed over, but its children are still
// visited.
void AObstacleController::SetLineLayer(Engine::GameObject& target, int lane)
{
    auto layer = fmt::format("Line_{}", lane);
    if (auto* renderer = target.GetComponent<Engine::Renderer2D>()) renderer->sortingLayerName = layer;
    for (auto& child : target.Children()) SetLineLayer(*child, lane);
}

ENGINE_REGISTER_COMPONENT(AObstacleController);

}  // namespace Game
