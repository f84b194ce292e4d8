/*
 * Works out how much room an element asks for along one axis, and whether a layout should count it
 * at all. SizesOf first takes sizes from the element's content, then lets an enabled LayoutElement
 * replace them one by one, and last makes the preferred size at least the minimum.
 */
#include "Engine/Interface/LayoutElement.h"

#include "Engine/Interface/Image.h"
#include "Engine/Interface/LayoutGroup.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"

namespace Engine::UI {

void LayoutElement::Reflect(Schema<LayoutElement>& s)
{
    s.Field("ignoreLayout", &Self::ignoreLayout)
        .Field("minWidth", &Self::minWidth)
        .Field("minHeight", &Self::minHeight)
        .Field("preferredWidth", &Self::preferredWidth)
        .Field("preferredHeight", &Self::preferredHeight)
        .Field("flexibleWidth", &Self::flexibleWidth)
        .Field("flexibleHeight", &Self::flexibleHeight);
}
ENGINE_REGISTER_COMPONENT(LayoutElement);

// A disabled LayoutElement has no say here, even with ignoreLayout set.
bool TakesPartInLayout(RectTransform& element)
{
    if (!element.gameObject().ActiveInHierarchy()) return false;
    auto* le = element.gameObject().GetComponent<LayoutElement>();
    return !(le && le->Enabled() && le->ignoreLayout);
}

// Axis 0 is width, any other value height. One source supplies the content sizes: an enabled
// layout group, else an enabled text, else an enabled image with a sprite.
LayoutSizes SizesOf(RectTransform& element, int axis)
{
    LayoutSizes sizes;
    GameObject& go = element.gameObject();
    LayoutGroup* group = nullptr;
    for (auto* g : go.GetComponents<LayoutGroup>())
        if (g->Enabled()) group = g;
    if (group) {
        sizes.min = group->MinSize(axis);
        sizes.preferred = group->PreferredSize(axis);
    } else if (auto* text = go.GetComponent<Text>(); text && text->Enabled()) {
        Vec2 p = text->PreferredSize();
        sizes.preferred = axis == 0 ? p.x : p.y;
    } else if (auto* image = go.GetComponent<Image>(); image && image->Enabled() && image->HasSprite()) {
        SpriteFrame f = image->Frame();
        // Converts pixels to canvas units: 64 pixels at 50 per unit give k = 2 and a size of 128.
        // A density of zero or less counts as 100.
        float k = 100.f / (f.pixelsPerUnit > 0 ? f.pixelsPerUnit : 100.f);
        sizes.preferred = (axis == 0 ? f.pixelSize.x : f.pixelSize.y) * k;
    }
    if (auto* le = go.GetComponent<LayoutElement>(); le && le->Enabled()) {
        float mn = axis == 0 ? le->minWidth : le->minHeight;
        float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float fl = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        // A negative value means not set, while 0 is a real size and replaces the content's.
        if (mn >= 0) sizes.min = mn;
        if (pr >= 0) sizes.preferred = pr;
        if (fl >= 0) sizes.flexible = fl;
    }
    // A text preferring 120 with minWidth 150 and no preferredWidth ends up preferring 150.
    if (sizes.preferred < sizes.min) sizes.preferred = sizes.min;
    return sizes;
}

}  // namespace Engine::UI
