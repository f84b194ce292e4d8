/*
 * Places the children of an interface element in a row, a column or a grid, and can size an
 * element to its own content. An Arrange call gathers the children anew, settles their sizes, asks
 * AlignedStart where the block begins and hands each child to Place, which writes only rectangle
 * fields. PreferredSize does the matching sums without moving a child, so an outer group or a
 * fitter can ask for room first. Arrange divides up the group's current rectangle, so the group
 * itself has to be sized before its children are arranged.
 */
#include "Engine/Interface/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Interface/ContentSizeFitter.h"
#include "Engine/Interface/GridLayoutGroup.h"
#include "Engine/Interface/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Interface/LayoutElement.h"
#include "Engine/Interface/RectTransform.h"

namespace Engine {

// Reports an error and leaves out as it was when the text has another number of words or a word
// that is not a number. "8" gives 8 on all sides; "10 20 5 6" gives left 10, right 20, top 5,
// bottom 6.
void FieldCodec<UI::Padding>::Parse(std::string_view t, UI::Padding& out, LoadContext& ctx)
{
    auto words = SplitWords(t);
    float v[4] = {0, 0, 0, 0};
    bool ok = words.size() == 1 || words.size() == 4;
    // The word count is checked first, so the index stays within the four slots of v, and reading
    // stops at the first bad word.
    for (std::size_t i = 0; ok && i < words.size(); ++i) ok = ParseFloat(words[i], v[i]);
    if (!ok) {
        ctx.Error("padding \"" + std::string(t) + "\" is one number or four (left right top bottom)");
        return;
    }
    out = words.size() == 1 ? UI::Padding{v[0], v[0], v[0], v[0]} : UI::Padding{v[0], v[1], v[2], v[3]};
}

}  // namespace Engine

namespace Engine::UI {

void LayoutGroup::Reflect(Schema<LayoutGroup>& s)
{
    s.Field("padding", &Self::padding).Field("childAlignment", &Self::childAlignment);
}
ENGINE_REGISTER_COMPONENT(LayoutGroup);

// Adds a RectTransform when the object has none, so callers get a reference without a null check,
// but even a size query may change the object.
RectTransform& LayoutGroup::Rect()
{
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? *rt : gameObject().AddComponent<RectTransform>();
}

// Looks at direct children only and keeps their order, which becomes the order of placement. The
// pointers are gathered for one pass and not stored.
std::vector<RectTransform*> LayoutGroup::Children()
{
    std::vector<RectTransform*> out;
    for (auto& child : gameObject().Children())
        if (auto* rt = child->GetComponent<RectTransform>(); rt && TakesPartInLayout(*rt)) out.push_back(rt);
    return out;
}

float LayoutGroup::Alignment(int axis) const
{
    // The anchor's number is read as row * 3 + column, so the enumerators must keep that order. 5
    // is column 2 and row 1: 1 across (right) and 0.5 down (centre).
    int i = static_cast<int>(childAlignment);
    return (axis == 0 ? i % 3 : i / 3) * 0.5f;
}

float LayoutGroup::AlignedStart(int axis, float needed)
{
    Vec2 size = Rect().Size();
    float inner = axis == 0 ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    // The leftover room may be negative. With 100 inside and 140 needed, a centred block starts 20
    // before the padding edge and overflows equally on both sides.
    return (axis == 0 ? padding.left : padding.top) + (inner - needed) * Alignment(axis);
}

// Pins both anchors to the parent's top left corner, so sizeDelta is the whole size and the
// child's earlier anchors are lost. Y is negated because rectangles have y up. A 100 x 40 child
// with a centred pivot at top left (10, 20) gets the position (60, -40).
void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size)
{
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x, -(topLeft.y + size.y * (1 - child.pivot.y))};
}

void HorizontalOrVerticalLayoutGroup::Reflect(Schema<HorizontalOrVerticalLayoutGroup>& s)
{
    s.Field("spacing", &Self::spacing)
        .Field("childControlWidth", &Self::childControlWidth)
        .Field("childControlHeight", &Self::childControlHeight)
        .Field("childForceExpandWidth", &Self::childForceExpandWidth)
        .Field("childForceExpandHeight", &Self::childForceExpandHeight);
}
ENGINE_REGISTER_COMPONENT(HorizontalOrVerticalLayoutGroup);
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

// Adds sizes up along the main axis and takes the largest across it, without padding. Heights 30,
// 50 and 20 with spacing 10 make 120 in a column but 50 in a row. On an axis the group does not
// control, the child's current size counts, whatever preferred says.
float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred)
{
    auto children = Children();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = 0;
    for (RectTransform* c : children) {
        LayoutSizes s = SizesOf(*c, axis);
        float size = control ? (preferred ? s.preferred : s.min) : (axis == 0 ? c->Size().x : c->Size().y);
        total = axis == MainAxis() ? total + size : std::max(total, size);
    }
    if (axis == MainAxis() && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis)
{
    return Total(axis, true) + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::Arrange()
{
    auto children = Children();
    // Besides saving work, this keeps the unsigned size() - 1 below from wrapping round.
    if (children.empty()) return;
    const int main = MainAxis(), cross = 1 - main;
    Vec2 size = Rect().Size();
    const float inner[2] = {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    std::vector<Vec2> sizes(children.size());
    float sumFlexible = 0, used = spacing * static_cast<float>(children.size() - 1);
    std::vector<float> flexible(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 current = children[i]->Size();
        // Across first: a wrapping text's height depends on the width it is given.
        for (int axis : {cross, main}) {
            LayoutSizes s = SizesOf(*children[i], axis);
            float own = axis == 0 ? current.x : current.y;
            float v = own;
            if (control[axis]) {
                // Along the main axis a child starts from its preferred size; across, it fills the
                // room if expanded or flexible, and otherwise is capped to it.
                if (axis == main)
                    v = s.preferred;
                else
                    v = (expand[axis] || s.flexible > 0) ? inner[axis] : std::min(s.preferred, inner[axis]);
            }
            (axis == 0 ? sizes[i].x : sizes[i].y) = v;
            // Written at once, because the next turn of the loop asks SizesOf for the main axis
            // and must see the new cross size.
            if (axis == cross && control[axis] && v != own)
                children[i]->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, v);
            // Forced expansion gives a child a weight of at least 1, so it shares the spare room
            // even when it asks for none.
            if (axis == main) flexible[i] = expand[axis] ? std::max(s.flexible, 1.f) : s.flexible;
        }
        used += main == 0 ? sizes[i].x : sizes[i].y;
        sumFlexible += flexible[i];
    }
    float spare = inner[main] - used;
    // Spare room is split by weight: 120 spare with weights 1 and 2 adds 40 and 80. The block then
    // fills the axis, so alignment no longer shifts it. Without spare room the sizes stay as they
    // are.
    if (control[main] && spare > 0 && sumFlexible > 0) {
        for (std::size_t i = 0; i < children.size(); ++i)
            (main == 0 ? sizes[i].x : sizes[i].y) += spare * flexible[i] / sumFlexible;
        used = inner[main];
    }

    float at = AlignedStart(main, used);
    for (std::size_t i = 0; i < children.size(); ++i) {
        float extent = cross == 0 ? sizes[i].x : sizes[i].y;
        // Across the main axis each child is aligned by its own extent, not as part of the block.
        float across = AlignedStart(cross, extent);
        Vec2 topLeft = main == 0 ? Vec2{at, across} : Vec2{across, at};
        Place(*children[i], topLeft, sizes[i]);
        at += (main == 0 ? sizes[i].x : sizes[i].y) + spacing;
    }
}

void GridLayoutGroup::Reflect(Schema<GridLayoutGroup>& s)
{
    RegisterEnum<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                  {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                  {"FixedRowCount", GridConstraint::FixedRowCount}});
    s.Field("cellSize", &Self::cellSize)
        .Field("spacing", &Self::spacing)
        .Field("constraint", &Self::constraint)
        .Field("constraintCount", &Self::constraintCount);
}
ENGINE_REGISTER_COMPONENT(GridLayoutGroup);

// Returns columns and rows for count children, {0, 0} when there are none. Seven children in 3
// fixed rows give (7 + 2) / 3 = 3 columns.
std::pair<int, int> GridLayoutGroup::GridSize(int count)
{
    if (count <= 0) return {0, 0};
    int fixed = std::max(1, constraintCount);
    int cols = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        cols = (count + fixed - 1) / fixed;
    } else {
        float inner = Rect().Size().x - padding.left - padding.right;
        // One spacing is added because n cells have only n - 1 gaps: 320 inside with cells of 100
        // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a column
        // that fits exactly.
        cols = std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    // Unfilled columns are dropped, so a short single row is aligned by the cells it really has.
    // Count is at least 1 here, so the division below is by at least 1.
    cols = std::min(cols, count);
    int rows = (count + cols - 1) / cols;
    return {cols, rows};
}

float GridLayoutGroup::PreferredSize(int axis)
{
    int count = static_cast<int>(Children().size());
    auto [cols, rows] = GridSize(count);
    // A flexible grid asks for a nearly square width rather than one based on its current width: 7
    // children ask for 3 columns. Its height still comes from the current width, so the width
    // should be settled first.
    if (axis == 0 && constraint == GridConstraint::Flexible && count > 0)
        cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    int n = axis == 0 ? cols : rows;
    float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    return pad + (n > 0 ? n * cell + (n - 1) * gap : 0);
}

void GridLayoutGroup::Arrange()
{
    auto children = Children();
    auto [cols, rows] = GridSize(static_cast<int>(children.size()));
    if (cols == 0) return;
    float x0 = AlignedStart(0, cols * cellSize.x + (cols - 1) * spacing.x);
    float y0 = AlignedStart(1, rows * cellSize.y + (rows - 1) * spacing.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Fills a row from left to right before going down: with 3 columns, index 4 lands in
        // column 1 of row 1. Every child gets cellSize, whatever it asks for.
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        Place(*children[i], {x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y)}, cellSize);
    }
}

void ContentSizeFitter::Reflect(Schema<ContentSizeFitter>& s)
{
    RegisterEnum<FitMode>({{"Unconstrained", FitMode::Unconstrained},
                           {"MinSize", FitMode::MinSize},
                           {"PreferredSize", FitMode::PreferredSize}});
    s.Field("horizontalFit", &Self::horizontalFit).Field("verticalFit", &Self::verticalFit);
}
ENGINE_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fit()
{
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const FitMode fits[2] = {horizontalFit, verticalFit};
    // Width goes first, so that the height is measured with the new width already in place, as
    // wrapped text needs.
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        LayoutSizes s = SizesOf(*rt, axis);
        rt->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical,
                                      fits[axis] == FitMode::MinSize ? s.min : s.preferred);
    }
}

}  // namespace Engine::UI
