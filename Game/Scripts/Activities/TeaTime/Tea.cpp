/*
 * Judges a tea's visibility by its centre alone, so one cut by the list's edge still counts while
 * its middle is inside.
 */
#include "Game/Scripts/Activities/TeaTime/Tea.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"

namespace Game {

void Tea::Reflect(Engine::Schema<Tea>& s)
{
    s.Field("_index", &Self::index).Field("parent", &Self::parent);
}

void Tea::Start()
{
    rectTransform = gameObject().GetComponent<Engine::UI::RectTransform>();
}

bool Tea::IsVisible() const
{
    auto* own = rectTransform.Get();
    auto* area = parent.Get();
    // Also the answer before Start() has found the tea's own rectangle.
    if (!own || !area) return false;
    auto centre = own->WorldCenter();
    // The list's rectangle is in screen coordinates, so the centre is converted to match.
    return area->ScreenRect().Contains(Engine::UI::Canvas::CanvasToScreen({centre.x, centre.y}));
}

ENGINE_REGISTER_COMPONENT(Tea);

}  // namespace Game
