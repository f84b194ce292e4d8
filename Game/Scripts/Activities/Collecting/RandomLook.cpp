/*
 * Draws a sprite from looks in OnEnable, so an object taken from its pool again gets a fresh draw.
 */
#include "Game/Scripts/Activities/Collecting/RandomLook.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"

namespace Game {

void RandomLook::Reflect(Engine::Schema<RandomLook>& s)
{
    s.Field("looks", &Self::looks);
}

void RandomLook::OnEnable()
{
    auto* renderer = gameObject().GetComponent<Engine::SpriteRenderer>();
    // With no renderer or no looks the sprite stays as it was.
    if (!renderer || looks.empty()) return;
    renderer->sprite = looks[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(looks.size())))];
}

ENGINE_REGISTER_COMPONENT(RandomLook);

}  // namespace Game
