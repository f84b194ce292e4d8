/*
 * Draws sprites, masks and lines through the fixture's camera and checks single pixels of the
 * frame. Each test builds small pictures in memory, adds them to a DrawList with a matrix and
 * options, renders the list and looks up world points with At. Sprites made here have 100 pixels
 * per unit and, unless a pivot is given, their origin in the middle, so a 20 px picture reaches
 * 0.1 to each side. The points are chosen a few pixels inside or outside an expected edge.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/Sprite.h"
#include "GraphicsFixture.h"

namespace Engine::Testing {
namespace {

// Screen pixel of a world point for the fixture's camera.
Color At(const Image& image, Vec2 world)
{
    // World (0.5, 0.25) becomes pixel (210, 65); the casts drop any fraction.
    Vec2 s = GraphicsTest::View().WorldToScreen(world);
    return image.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

Affine Move(float x, float y, float scale = 1)
{
    return Affine::FromTRS({x, y, 0}, {}, {scale, scale, 1});
}

}  // namespace

class SpriteDrawing : public GraphicsTest {};

TEST_F(SpriteDrawing, SpriteLandsWhereTheCameraPutsItAndKeepsItsColour)
{
    auto sprite = Sprite::Create(Texture::FromImage(Solid(20, 20, {0.2f, 0.4f, 0.8f, 1})));
    DrawList list;
    list.AddSprite(*sprite, Move(0.5f, 0.25f), {});
    Image frame = Render(list);
    EXPECT_NEAR(renderer->Stats().pixels, 20 * 20, 0.5) << "the pixels filled are the sprite's";
    EXPECT_TRUE(Near(At(frame, {0.5f, 0.25f}), {0.2f, 0.4f, 0.8f, 1}));
    EXPECT_TRUE(Near(At(frame, {0.5f + 0.08f, 0.25f - 0.08f}), {0.2f, 0.4f, 0.8f, 1}));
    // The edge is 0.1 from the centre, so 0.08 above was still inside and 0.12 is outside.
    EXPECT_TRUE(Near(At(frame, {0.5f + 0.12f, 0.25f}), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(At(frame, {0, 0}), {1, 1, 1, 1}));
}

// Straight-alpha filtering mixes in the colour of transparent pixels (green here) and leaves a
// dark or tinted rim; premultiplied pictures blend towards the background only.
TEST_F(SpriteDrawing, ScaledEdgesHaveNoDarkFringe)
{
    Image picture = Solid(16, 16, {0, 1, 0, 0});
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) picture.SetPixel(x, y, {1, 0, 0, 1});
    auto sprite = Sprite::Create(Texture::FromImage(picture));
    DrawList list;
    // At scale 8 the red square is 64 px wide, from x 128 to 192, and the whole picture 128 px,
    // from 96 to 224. The loops below cover it with a margin.
    list.AddSprite(*sprite, Move(0, 0, 8), {});
    Image frame = Render(list);
    int checked = 0;
    for (int y = 20; y < 160; ++y)
        for (int x = 90; x < 230; ++x) {
            Color c = frame.GetPixel(x, y);
            // Red over white in any mixture keeps red at 1 and green equal to blue. With straight
            // alpha, a half-way pixel would mix to (0.5, 0.5, 0) at alpha 0.5 and give a red of
            // 0.75 over white.
            ASSERT_GE(c.r, 0.98f) << "at " << x << "," << y;
            if (c.g < 0.95f && c.g > 0.05f) ++checked;  // an edge pixel, part red and part white
            EXPECT_NEAR(c.g, c.b, 0.02f);
        }
    // Without this count a hard edge, which has no mixed pixels, would pass the checks above.
    EXPECT_GT(checked, 20) << "the scaled edge should be smooth";
}

TEST_F(SpriteDrawing, LayersThenOrdersThenDepthDecideWhatIsOnTop)
{
    auto red = Sprite::Create(Texture::FromImage(Solid(20, 20, {1, 0, 0, 1})));
    auto green = Sprite::Create(Texture::FromImage(Solid(20, 20, {0, 1, 0, 1})));
    struct Case {
        SortKey redKey, greenKey;
        bool redOnTop = false;
    } cases[] = {
        {{1, 0, 0}, {0, 50, 0}, true},  // a later layer wins over any order
        {{0, 3, 0}, {0, 2, 0}, true},   // then the higher order
        {{0, 0, 1}, {0, 0, 5}, true},   // then the nearer depth
        {{0, 0, 0}, {0, 0, 0}, false},  // then the later drawing
    };
    for (const auto& c : cases) {
        DrawList list;
        // Red is added first in each case, so green wins when the keys are equal.
        list.AddSprite(*red, Move(0, 0), {.key = c.redKey});
        list.AddSprite(*green, Move(0, 0), {.key = c.greenKey});
        Image frame = Render(list);
        EXPECT_TRUE(Near(At(frame, {0, 0}), c.redOnTop ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1}))
            << "red " << c.redKey.layer << "/" << c.redKey.order << "/" << c.redKey.depth;
    }
}

TEST_F(SpriteDrawing, FlipsAndMirrorsTurnThePictureAroundItsPivot)
{
    // Left half blue, right half yellow; pivot on the left edge.
    Image picture = Solid(20, 10, {0, 0, 1, 1});
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) picture.SetPixel(x, y, {1, 1, 0, 1});
    auto sprite = Sprite::Create(Texture::FromImage(picture), {0, 0.5f});
    Affine mirror = Affine::FromTRS({}, {0, 180, 0}, {1, 1, 1});
    for (auto [flip, matrix, name] : {std::tuple{false, Move(0, 0), "plain"}, std::tuple{true, Move(0, 0), "flipX"},
                                      std::tuple{false, mirror, "turned about y"}}) {
        DrawList list;
        list.AddSprite(*sprite, matrix, {.flipX = flip});
        Image frame = Render(list);
        // Turning the matrix or setting flipX moves the picture to the other side of the pivot, so
        // the same distances are checked with the sign changed.
        float side = (flip || matrix.Mirrored()) ? -1 : 1;
        EXPECT_TRUE(Near(At(frame, {side * 0.05f, 0}), {0, 0, 1, 1})) << name;
        EXPECT_TRUE(Near(At(frame, {side * 0.15f, 0}), {1, 1, 0, 1})) << name;
        // The side the picture has left must be empty: it is turned over, not drawn twice.
        EXPECT_TRUE(Near(At(frame, {-side * 0.1f, 0}), {1, 1, 1, 1})) << name;
    }
}

TEST_F(SpriteDrawing, SlicedSpriteKeepsItsCornersAndStretchesTheMiddle)
{
    // A 20 px frame: 5 px red border, green middle.
    Image picture = Solid(20, 20, {1, 0, 0, 1});
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) picture.SetPixel(x, y, {0, 1, 0, 1});
    auto sprite = Sprite::Create(Texture::FromImage(picture));
    // Linear filtering would blend red and green where the stretched middle meets the border, and
    // the point 2 px past it would be a mixture.
    sprite->texture->SetFilter(Texture::Filter::Nearest);
    sprite->border = {5, 5, 5, 5};
    DrawList list;
    // The size gives edges at 0.6 and 0.4 from the centre, and the left border runs from -0.6 to
    // -0.55. If the whole picture were stretched six times, the border would reach -0.3.
    list.AddSprite(*sprite, Move(0, 0), {.sliced = true, .size = {1.2f, 0.8f}});
    Image frame = Render(list);
    EXPECT_TRUE(Near(At(frame, {-0.58f, 0}), {1, 0, 0, 1}));     // inside the 5 px left border
    EXPECT_TRUE(Near(At(frame, {-0.53f, 0}), {0, 1, 0, 1}));     // just past it
    EXPECT_TRUE(Near(At(frame, {0.5f, 0.3f}), {0, 1, 0, 1}));    // the stretched middle
    EXPECT_TRUE(Near(At(frame, {0.58f, 0.38f}), {1, 0, 0, 1}));  // a corner
    EXPECT_TRUE(Near(At(frame, {0.62f, 0}), {1, 1, 1, 1}));      // outside the size
}

TEST_F(SpriteDrawing, TintMultipliesAndFadesOverTheBackground)
{
    auto sprite = Sprite::Create(Texture::FromImage(Solid(20, 20, {1, 1, 1, 1})));
    DrawList list;
    list.AddSprite(*sprite, Move(0, 0), {.color = {1, 0, 0, 0.5f}});
    Image frame = Render(list, {0, 0, 1, 1});
    // White times the tint is red at alpha 0.5, so half red and half of the blue background
    // remain.
    EXPECT_TRUE(Near(At(frame, {0, 0}), {0.5f, 0, 0.5f, 1}));
}

TEST_F(SpriteDrawing, GreyCopyIsGreyAndGreyAmountBlendsIt)
{
    auto texture = Texture::FromImage(Solid(20, 20, {1, 0.5f, 0, 1}));
    auto grey = texture->GreyCopy();
    Color g = grey->GetPixel(3, 3);
    EXPECT_NEAR(g.r, g.g, 1e-6f);
    EXPECT_NEAR(g.g, g.b, 1e-6f);
    // Green weighs 0.7152 and red 0.2126, so this orange becomes 0.57.
    EXPECT_NEAR(g.r, 0.2126f + 0.5f * 0.7152f, 0.01f);
    EXPECT_EQ(grey, texture->GreyCopy()) << "the copy is kept";

    auto sprite = Sprite::Create(texture);
    for (float amount : {0.f, 0.5f, 1.f}) {
        DrawList list;
        list.AddSprite(*sprite, Move(0, 0), {.greyAmount = amount});
        Color c = At(Render(list), {0, 0});
        // At 0.5 the red channel is half-way between 1 and 0.57, about 0.785; at 1 the sprite
        // looks like the grey copy.
        Color expected = Color::Lerp({1, 0.5f, 0, 1}, g, amount);
        EXPECT_TRUE(Near(c, expected, 4.f / 255)) << "amount " << amount;
    }
}

TEST_F(SpriteDrawing, MaskShowsMaskedSpritesOnlyInsideOrOutsideItsShape)
{
    auto blue = Sprite::Create(Texture::FromImage(Solid(60, 60, {0, 0, 1, 1})));
    // A mask that is opaque on its left half only.
    Image shape(40, 40);
    // Pixels that are not set here stay transparent, which makes the right half of the mask clear.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) shape.SetPixel(x, y, {1, 1, 1, 1});
    auto mask = Sprite::Create(Texture::FromImage(shape));
    auto plain = Sprite::Create(Texture::FromImage(Solid(10, 10, {1, 0, 0, 1})));

    for (auto interaction : {MaskInteraction::VisibleInsideMask, MaskInteraction::VisibleOutsideMask}) {
        DrawList list;
        list.AddMask(*mask, Move(0, 0));
        list.AddSprite(*blue, Move(0, 0), {.mask = interaction});
        list.AddSprite(*plain, Move(-0.5f, 0.5f), {.key = {0, 1, 0}});
        Image frame = Render(list);
        bool inside = interaction == MaskInteraction::VisibleInsideMask;
        Color blueOrWhite = inside ? Color{0, 0, 1, 1} : Color{1, 1, 1, 1};
        Color whiteOrBlue = inside ? Color{1, 1, 1, 1} : Color{0, 0, 1, 1};
        EXPECT_TRUE(Near(At(frame, {-0.1f, 0}), blueOrWhite)) << "mask's opaque half";
        EXPECT_TRUE(Near(At(frame, {0.1f, 0}), whiteOrBlue)) << "mask's clear half";
        // This point is inside the blue sprite, which reaches 0.3, but outside the mask, which
        // ends at 0.2. It counts the same as the mask's clear half.
        EXPECT_TRUE(Near(At(frame, {-0.25f, -0.25f}), whiteOrBlue)) << "beyond the mask";
        EXPECT_TRUE(Near(At(frame, {-0.5f, 0.5f}), {1, 0, 0, 1})) << "unmasked sprites are untouched";
    }
}

// A masked run is drawn only over the pixels it and its masks cover: it costs a small sprite's
// pixels, not the screen's, and a run drawn elsewhere in an earlier frame leaves nothing behind.
TEST_F(SpriteDrawing, MaskedRunTouchesOnlyItsOwnPixels)
{
    auto blue = Sprite::Create(Texture::FromImage(Solid(40, 40, {0, 0, 1, 1})));
    auto mask = Sprite::Create(Texture::FromImage(Solid(20, 20, {1, 1, 1, 1})));
    Image frames[2];
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -1 : 1;
        DrawList list;
        list.AddMask(*mask, Move(x, 0));
        list.AddSprite(*blue, Move(x, 0), {.mask = MaskInteraction::VisibleInsideMask});
        frames[i] = Render(list);
    }
    // Stats tells about the last frame, and a tenth of the screen is 5760 pixels. The blue sprite
    // has 1600 and its mask 400.
    EXPECT_LT(renderer->Stats().pixels, 320 * 180 / 10) << "the masked pass should cover the mask's box only";
    EXPECT_TRUE(Near(At(frames[0], {-1, 0}), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(At(frames[1], {1, 0}), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(At(frames[1], {-1, 0}), {1, 1, 1, 1})) << "the first frame's run must not show again";
    // Blue reaches x = 1.2 but the mask ends at 1.1, so 1.15 must stay white.
    EXPECT_TRUE(Near(At(frames[1], {1.15f, 0}), {1, 1, 1, 1})) << "beyond the mask";
}

TEST_F(SpriteDrawing, LinesCoverTheirWidthWithRoundEnds)
{
    DrawList list;
    Vec2 points[] = {{-1, 0}, {0, 0}, {0, 0.5f}};
    // A width of 0.1 is 0.05 to each side of the line: 0.04 is covered and 0.07 is not.
    list.AddLine(points, 0.1f, {0, 0.5f, 0, 1}, {});
    Image frame = Render(list);
    EXPECT_TRUE(Near(At(frame, {-0.5f, 0.04f}), {0, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(At(frame, {-0.5f, 0.07f}), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(At(frame, {0.03f, 0.3f}), {0, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(At(frame, {-1.03f, 0}), {0, 0.5f, 0, 1})) << "round cap beyond the end";
    // This point is about 0.057 from the line's end, beyond the radius of 0.05, though a square
    // cap would cover it.
    EXPECT_TRUE(Near(At(frame, {-1.04f, 0.04f}), {1, 1, 1, 1})) << "the cap is round, not square";
}

TEST_F(SpriteDrawing, ScreenshotIsAPngOfTheFrame)
{
    auto sprite = Sprite::Create(Texture::FromImage(Solid(20, 20, {0.2f, 0.6f, 0.2f, 1})));
    DrawList list;
    list.AddSprite(*sprite, Move(0, 0), {});
    renderer->BeginFrame({1, 1, 1, 1});
    renderer->Draw(list, View());
    auto file = TempDir() / "screenshot.png";
    // The folder survives between runs, so an old screenshot could otherwise stand in for one that
    // was not written.
    std::filesystem::remove(file);
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    Image back = Image::Load(file);
    ASSERT_EQ(back.Width(), 320);
    EXPECT_TRUE(Near(back.GetPixel(160, 90), {0.2f, 0.6f, 0.2f, 1}));
}

}  // namespace Engine::Testing
