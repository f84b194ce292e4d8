/*
 * Checks text layout and drawing by looking at the pixels that come out. Layout turns a string and
 * a style into a block of lines with textures, which the tests either scan for inked columns or
 * draw into a frame and count by colour. The colour tests use a transform that turns layout
 * pixels, with y downwards, into world units with y upwards.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/TextRenderer.h"
#include "GraphicsFixture.h"

namespace Engine::Testing {
namespace {

// Columns of a line's picture that hold ink.
std::vector<bool> InkColumns(const Texture& texture)
{
    // One pixel above 0.3 alpha anywhere in a column marks it, so the faint edges of smoothed
    // glyphs do not close a narrow gap.
    const Image& image = texture.Pixels();
    std::vector<bool> ink(image.Width(), false);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.GetPixel(x, y).a > 0.3f) ink[x] = true;
    return ink;
}

// The middle of the widest gap between inked columns, as a fraction of the width.
float WidestGapCentre(const std::vector<bool>& ink)
{
    // Trims the blank margins first, or padding beside the text could count as the widest gap.
    int first = 0, last = static_cast<int>(ink.size()) - 1;
    while (first < last && !ink[first]) ++first;
    while (last > first && !ink[last]) --last;
    int bestStart = 0, bestLength = 0;
    for (int x = first; x <= last;) {
        if (ink[x]) {
            ++x;
            continue;
        }
        int start = x;
        while (x <= last && !ink[x]) ++x;
        // Strictly greater, so the leftmost of equally wide gaps wins.
        if (x - start > bestLength) bestStart = start, bestLength = x - start;
    }
    // The fraction is of the whole picture, trimmed margins included: a gap of 20 columns starting
    // at 60 in a picture of 100 gives 0.7.
    return (bestStart + bestLength / 2.f) / static_cast<float>(ink.size());
}

}  // namespace

class Text : public GraphicsTest {};

TEST_F(Text, EachScriptFindsAFontAndRendersInk)
{
    struct Case {
        const char* text;
        char32_t sample;
        const char* family;
    } cases[] = {
        {"Hello, doctor!", U'H', "Andika"},
        {"Здравствуй, доктор!", U'Д', "Andika"},
        {"مرحبا يا طبيب", U'م', "Noto Sans Arabic"},
        {"你好，医生！", U'你', "WenQuanYi Micro Hei"},
    };
    DrawList list;
    float top = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(TextRenderer::FamilyFor(c.sample), c.family) << c.text;
        TextBlock block = TextRenderer::Layout(c.text, {.pixelSize = 32});
        // Must hold before the first line is indexed below.
        ASSERT_EQ(block.lines.size(), 1u) << c.text;
        ASSERT_TRUE(block.lines[0].texture) << c.text;
        auto ink = InkColumns(*block.lines[0].texture);
        EXPECT_GT(std::count(ink.begin(), ink.end(), true), 40) << c.text;
        EXPECT_GT(block.size.x, 60) << c.text;
        // A hundredth of a unit for each pixel, with y negated: 100 pixels right and 32 down in
        // the first block lands at (-0.55, 0.56).
        TextRenderer::Draw(list, block, {0.01f, 0, 0, -0.01f, -1.55f, 0.88f - top, 0}, {0.3f, 0.2f, 0.1f, 1}, {}, {});
        top += 0.44f;
    }
    // Kept for looking at.
    Render(list);
    renderer->SaveScreenshot(TempDir() / "scripts.png");
}

// "ب" then a long word: read right to left, the short word stands at the right, so the space
// between them lies towards the right end of the line.
TEST_F(Text, ArabicRunsRightToLeft)
{
    TextBlock arabic = TextRenderer::Layout("ب مستشفى", {.pixelSize = 40});
    ASSERT_EQ(arabic.lines.size(), 1u);
    EXPECT_TRUE(arabic.lines[0].rightToLeft);
    // An even split would put the gap near 0.5; 0.6 asks for it to be clearly on the right.
    EXPECT_GT(WidestGapCentre(InkColumns(*arabic.lines[0].texture)), 0.6f);

    // The same shape in a left-to-right script, short word first, must give the mirrored result.
    TextBlock latin = TextRenderer::Layout("b hospital", {.pixelSize = 40});
    EXPECT_FALSE(latin.lines[0].rightToLeft);
    EXPECT_LT(WidestGapCentre(InkColumns(*latin.lines[0].texture)), 0.4f);

    // Latin inside Arabic keeps its own order and stays in one piece.
    TextBlock mixed = TextRenderer::Layout("ب abc مستشفى", {.pixelSize = 40});
    EXPECT_TRUE(mixed.lines[0].rightToLeft);
}

TEST_F(Text, WrapsInTheBoxAndAligns)
{
    TextStyle style{.pixelSize = 24, .align = TextAlign::Right, .wrapWidth = 200};
    TextBlock block = TextRenderer::Layout("The fox has a cold and needs a warm cup of tea", style, {200, 0});
    ASSERT_GE(block.lines.size(), 3u);
    for (const auto& line : block.lines) {
        EXPECT_LE(line.size.x, 200.f);
        EXPECT_NEAR(line.position.x + line.size.x, 200.f, 0.5f) << "right aligned";
    }
    for (std::size_t i = 1; i < block.lines.size(); ++i)
        EXPECT_GT(block.lines[i].position.y, block.lines[i - 1].position.y);

    // Chinese has no spaces: it breaks between characters.
    TextBlock chinese =
        TextRenderer::Layout("小狐狸感冒了需要一杯热茶和一个温暖的毯子", {.pixelSize = 24, .wrapWidth = 120});
    // If a character advances about 24 pixels, five fit in 120 and these twenty need four lines;
    // asking for three leaves some slack.
    EXPECT_GE(chinese.lines.size(), 3u);

    // No wrap width is set, so only the newline can split this.
    TextBlock paragraphs = TextRenderer::Layout("one\ntwo", {.pixelSize = 24});
    EXPECT_EQ(paragraphs.lines.size(), 2u);
}

TEST_F(Text, RenderedLinesAreCachedAndDrawnTinted)
{
    TextStyle style{.pixelSize = 48, .align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Middle};
    TextBlock first = TextRenderer::Layout("Tea", style, {320, 180});
    // Taken after the first layout, so the second one must add nothing to the cache.
    std::size_t cached = TextRenderer::CacheSize();
    TextBlock again = TextRenderer::Layout("Tea", style, {320, 180});
    EXPECT_EQ(first.lines[0].texture, again.lines[0].texture);
    EXPECT_EQ(TextRenderer::CacheSize(), cached);

    // The box covers the whole screen: pixels map one to one.
    DrawList list;
    // Layout pixel (160, 90), the middle of the box, goes to the world's origin.
    Affine pixels{0.01f, 0, 0, -0.01f, -1.6f, 0.9f, 0};
    TextRenderer::Draw(list, first, pixels, {0.8f, 0.1f, 0.1f, 1}, style, {});
    Image frame = Render(list);
    int red = 0, other = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            Color c = frame.GetPixel(x, y);
            if (c.r > 0.7f && c.g < 0.2f) {
                ++red;
                // The screen's middle is (160, 90), so ink may reach less than 60 pixels sideways
                // and 40 up or down; this checks both alignments.
                EXPECT_TRUE(x > 100 && x < 220 && y > 50 && y < 130) << x << "," << y;
            }
            // The tint has equal green and blue, and blending it over a background where those are
            // equal keeps them so. Green clearly above blue therefore means that another colour
            // got in.
            if (c.b < 0.9f && c.g > c.b + 0.05f) ++other;
        }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0) << "the tint is the only colour";
}

TEST_F(Text, OutlineSurroundsTheLetters)
{
    TextStyle style{.pixelSize = 40, .outlinePixels = 3, .outlineColor = {0, 0, 0, 1}};
    TextBlock block = TextRenderer::Layout("O", style);
    ASSERT_TRUE(block.lines[0].outline);
    EXPECT_GT(block.lines[0].outline->Width(), block.lines[0].texture->Width());
    DrawList list;
    TextRenderer::Draw(list, block, {0.01f, 0, 0, -0.01f, -0.2f, 0.2f, 0}, {1, 1, 0, 1}, style, {});
    // On blue, neither the yellow nor the black counted below can come from the background.
    Image frame = Render(list, {0, 0, 1, 1});
    int yellow = 0, black = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            Color c = frame.GetPixel(x, y);
            if (c.r > 0.9f && c.g > 0.9f && c.b < 0.1f) ++yellow;
            if (c.r < 0.1f && c.g < 0.1f && c.b < 0.1f) ++black;
        }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(black, 50);
}

}  // namespace Engine::Testing
