/*
 * Switches the picture's renderer on or off and remembers the last request, so that Awake can
 * apply a Show that came before the renderer was found.
 */
#include "Game/Scripts/Activities/TeaTime/WantedTea.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"

namespace Game {

void WantedTea::Awake()
{
    picture = gameObject().GetComponent<Engine::SpriteRenderer>();
    Show(visible);
}

void WantedTea::Show(bool show)
{
    visible = show;
    if (auto* renderer = picture.Get()) renderer->SetEnabled(show);
}

ENGINE_REGISTER_COMPONENT(WantedTea);

}  // namespace Game
