#pragma once
// Places children in a grid of equal cells, row by row from the top left: as many columns as fit
// the width, or a fixed number of columns or rows.

#include "Engine/Interface/LayoutGroup.h"

namespace Engine::UI {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Reflect(Schema<GridLayoutGroup>& s);

    void Arrange() override;
    float PreferredSize(int axis) override;
    // Columns and rows for `count` children in the current rectangle.
    std::pair<int, int> GridSize(int count);
};

}  // namespace Engine::UI
