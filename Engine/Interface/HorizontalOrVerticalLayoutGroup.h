#pragma once
// Places children one after another along a row (horizontal) or a column (vertical), with
// spacing between them. When the group controls the children's size it gives each its preferred
// size, and, with force expand, shares the spare room among them; across the row, it stretches
// them to the row's height (force expand) or gives them their preferred size.

#include "Engine/Interface/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void Reflect(Schema<HorizontalOrVerticalLayoutGroup>& s);

    void Arrange() override;
    float PreferredSize(int axis) override;

protected:
    virtual int MainAxis() const = 0;

private:
    float Total(int axis, bool preferred);
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
protected:
    int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
protected:
    int MainAxis() const override { return 1; }
};

}  // namespace Engine::UI
