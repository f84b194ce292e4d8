/*
 * Two small scene helpers that take their own object out of play: one destroys it after a delay
 * when OnStart is called, the other reports it and switches it off when it starts.
 */
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Components/DestroyWithDelay.h"
#include "Framework/Components/ObsoletedTemplateComponent.h"

namespace Qel::Utility {

ENGINE_REGISTER_COMPONENT(DestroyWithDelay);
ENGINE_REGISTER_COMPONENT(ObsoletedTemplateComponent);

void DestroyWithDelay::Reflect(Engine::Schema<DestroyWithDelay>& s)
{
    s.Field("seconds", &Self::seconds).Method("OnStart", &Self::OnStart);
}

void DestroyWithDelay::OnStart()
{
    // The delay counts from this call: with 3 seconds, a call at 10 s destroys the object at about
    // 13 s.
    Engine::Destroy(gameObject(), seconds);
}

void ObsoletedTemplateComponent::Reflect(Engine::Schema<ObsoletedTemplateComponent>& s)
{
    s.Field("comment", &Self::comment);
}

void ObsoletedTemplateComponent::Start()
{
    Engine::Scene* scene = gameObject().GetScene();
    // An object without a scene is reported under the active scene's name.
    Engine::Log::Error("Game object {} on scene {} are obsoleted: {}", gameObject().Name(),
                       scene ? scene->Name() : Engine::SceneManager::GetActiveScene().Name(), comment);
    gameObject().SetActive(false);
}

}  // namespace Qel::Utility
