/*
 * Packs a text's settings, box and transform into a run and hands it to the draw list. The same
 * run goes to an installed measuring function when a best-fit size or a preferred size is wanted,
 * so measuring and drawing use the same box and wrapping. Without that function, best fit falls
 * back to fontSize.
 */
#include "Engine/Interface/Text.h"

#include "Engine/Interface/RectTransform.h"

namespace Engine::UI {

namespace {
// One measurer shared by all texts, built on first use and empty until SetMeasurer fills it.
Text::Measurer& TheMeasurer()
{
    static Text::Measurer measurer;
    return measurer;
}
}  // namespace

void Text::Reflect(Schema<Text>& s)
{
    RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}});
    s.Field("text", &Self::text)
        .Field("fontSize", &Self::fontSize)
        .Field("alignment", &Self::alignment)
        .Field("wrap", &Self::wrap)
        .Field("lineSpacing", &Self::lineSpacing)
        .Field("resizeTextForBestFit", &Self::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Self::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Self::resizeTextMaxSize);
}
ENGINE_REGISTER_COMPONENT(Text);

void Text::SetMeasurer(Measurer measurer)
{
    TheMeasurer() = std::move(measurer);
}

bool Text::HasMeasurer()
{
    return static_cast<bool>(TheMeasurer());
}

TextRun Text::MakeRun(int size) const
{
    TextRun run;
    run.text = text;
    run.fontSize = size;
    run.alignment = alignment;
    run.wrap = wrap;
    run.lineSpacing = lineSpacing;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (rt) {
        Rect r = rt->GetRect();
        run.boxSize = r.Size();
        // The box's space: origin at the rectangle's top left, y down.
        Affine local{1, 0, 0, -1, r.x, r.yMax(), 0};
        // Box points are flipped into the rectangle before the world matrix applies: with r.x =
        // -50 and a top of 20, box point (10, 5) becomes (-40, 15).
        run.boxToCanvas = gameObject().WorldMatrix() * local;
    }
    return run;
}

// The search assumes that a smaller size fits whenever a larger one does. If not even the minimum
// fits, the minimum is returned and the text overflows its box.
int Text::DrawnFontSize()
{
    if (!resizeTextForBestFit || !HasMeasurer() || text.empty()) return fontSize;
    TextRun run = MakeRun(resizeTextMaxSize);
    // The largest size that fits, by halving the range of sizes.
    int lo = resizeTextMinSize, hi = resizeTextMaxSize;
    while (lo < hi) {
        // Rounding up is what ends the loop: with lo = 24 and hi = 25, mid is 25, so either bound
        // moves. Rounding down would give 24, and a fit would leave lo where it was for ever.
        int mid = (lo + hi + 1) / 2;
        run.fontSize = mid;
        Vec2 size = TheMeasurer()(run);
        if (size.x <= run.boxSize.x + 0.5f && size.y <= run.boxSize.y + 0.5f)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

Vec2 Text::PreferredSize()
{
    if (!HasMeasurer() || text.empty()) return {};
    return TheMeasurer()(MakeRun(DrawnFontSize()));
}

void Text::Populate(InterfaceDrawList& list, float alpha)
{
    TextRun run = MakeRun(DrawnFontSize());
    run.color = DrawColor(alpha);
    // A fully transparent text adds nothing to the draw list.
    if (run.color.a <= 0) return;
    list.AddText(std::move(run));
}

}  // namespace Engine::UI
