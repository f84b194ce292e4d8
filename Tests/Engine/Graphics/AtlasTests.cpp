/*
 * Checks an atlas, a JSON index with PNG pages beside it, from parsing to drawing. The fixture
 * puts a two-colour page into the test's own folder before each test, and Write adds the index
 * next to it, so that loading finds the page by its relative name. The tests then look at sprite
 * geometry, the moment a page takes texture memory, the message for a broken index, and the number
 * of draw calls for sprites that share a page.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/TextureMemory.h"
#include "GraphicsFixture.h"

namespace Engine::Testing {
namespace {

class AtlasTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        dir = TempDir() / "atlas";
        std::filesystem::create_directories(dir);
        // Page 0: left half red, right half blue.
        Image page = Solid(64, 32, {1, 0, 0, 1});
        for (int y = 0; y < 32; ++y)
            for (int x = 32; x < 64; ++x) page.SetPixel(x, y, {0, 0, 1, 1});
        ASSERT_TRUE(page.SavePng(dir / "Group-0.png"));
    }
    std::filesystem::path Write(const std::string& json)
    {
        auto file = dir / "Group.json";
        // The temporary stream closes at the end of this statement, so the index is whole on disk
        // before Load opens it.
        std::ofstream(file) << json;
        return file;
    }
    std::filesystem::path dir;
};

// Both rectangles stay 2 px inside their half of the page: red covers x from 2 to 30 and blue from
// 34 to 62.
const char* goodIndex = R"({
  "pages": [{"file": "Group-0.png", "width": 64, "height": 32}],
  "sprites": [
    {"name": "red", "page": 0, "x": 2, "y": 2, "w": 28, "h": 28, "pivotX": 14, "pivotY": 28, "ppu": 100,
     "border": [4, 5, 6, 7]},
    {"name": "blue", "page": 0, "x": 34, "y": 2, "w": 28, "h": 28, "pivotX": 0, "pivotY": 0, "ppu": 50}
  ]
})";

}  // namespace

TEST_F(AtlasTest, ReadsSpritesWithRectanglesPivotsAndBorders)
{
    auto atlas = Atlas::Load(Write(goodIndex));
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->Pages().size(), 1u);
    auto red = atlas->Find("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->rect, (Rect{2, 2, 28, 28}));
    EXPECT_EQ(red->border, (std::array<float, 4>{4, 5, 6, 7}));
    // Pivot at the bottom middle: the sprite stands on its origin.
    EXPECT_EQ(red->LocalBounds(), (Rect{-0.14f, 0, 0.28f, 0.28f}));
    auto blue = atlas->Find("blue");
    ASSERT_TRUE(blue);
    // pivotY counts down from the top of the sprite. Red's 28 of 28 puts its bottom edge at 0,
    // while blue's 0 hangs it below its origin, down to -28 / 50 = -0.56.
    EXPECT_EQ(blue->LocalBounds(), (Rect{0, -0.56f, 0.56f, 0.56f}));
    EXPECT_EQ(red->texture, blue->texture);
    EXPECT_FALSE(atlas->Find("green"));

    DrawList list;
    list.AddSprite(*red, Affine::FromTRS({-0.5f, 0, 0}, {}, {1, 1, 1}), {});
    list.AddSprite(*blue, Affine::FromTRS({0.2f, 0, 0}, {}, {1, 1, 1}), {});
    Image frame = Render(list);
    // At 100 pixels per unit red stands on (110, 90) and reaches 28 px up; blue has its top left
    // corner at (180, 90) and is 56 px wide and high.
    EXPECT_TRUE(Near(frame.GetPixel(110, 80), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.GetPixel(200, 110), {0, 0, 1, 1}));
}

// A page costs nothing until it is drawn or its pixels are read, and is then whole.
TEST_F(AtlasTest, PagesAreReadOnFirstUse)
{
    const std::int64_t before = TextureMemory::Bytes();
    auto atlas = Atlas::Load(Write(goodIndex));
    ASSERT_TRUE(atlas);
    const auto& page = atlas->Pages().front();
    EXPECT_EQ(page->Width(), 64);
    EXPECT_EQ(TextureMemory::Bytes(), before);
    EXPECT_TRUE(Near(page->GetPixel(40, 10), {0, 0, 1, 1}));
    EXPECT_EQ(TextureMemory::Bytes(), before) << "reading pixels uploads nothing";
    ASSERT_TRUE(page->Handle());
    // 64 x 32 pixels of 4 bytes are 8192 bytes. Handle is the call that brings the page into
    // texture memory, and its pixels must stay readable afterwards.
    EXPECT_EQ(TextureMemory::Bytes(), before + std::int64_t{64} * 32 * 4);
    EXPECT_TRUE(Near(page->GetPixel(10, 10), {1, 0, 0, 1}));
}

TEST_F(AtlasTest, BadIndexNamesFileAndLine)
{
    struct Case {
        const char* json;
        // The line number between colons, expected straight after the file path in the message.
        const char* where;
        const char* what;
    } cases[] = {
        {"{\n  \"pages\": [\n  ,\n]}", ":3:", "not valid JSON"},
        {"{\"pages\": []}", ":1:", "\"sprites\""},
        {"{\"pages\": [{\"file\": \"None-0.png\"}],\n \"sprites\": []}", ":1:", "cannot be read"},
        {R"({"pages": [{"file": "../Group-0.png"}], "sprites": []})", ":1:", "beside the index"},
        {"{\"pages\": [{\"file\": \"Group-0.png\", \"width\": 32}],\n \"sprites\": []}", ":1:", "not 32x"},
        {"{\"pages\": [{\"file\": \"Group-0.png\"}],\n \"sprites\": [\n {\"name\": \"a\", \"x\": 0, \"y\": 0, \"w\": "
         "8}]}",
         ":3:", "missing \"h\""},
        {"{\"pages\": [{\"file\": \"Group-0.png\"}],\n \"sprites\": [\n\n {\"name\": \"a\", \"x\": 60, \"y\": 0, "
         "\"w\": 8, \"h\": 8}]}",
         ":4:", "does not lie on its page"},
        {"{\"pages\": [{\"file\": \"Group-0.png\"}],\n \"sprites\": [{\"name\": \"a\", \"page\": 3, \"x\": 0, \"y\": "
         "0, \"w\": 8, \"h\": 8}]}",
         ":2:", "page 3"},
        {"{\"pages\": [{\"file\": \"Group-0.png\"}],\n \"sprites\": [{\"name\": \"a\", \"x\": 0, \"y\": 0, \"w\": 8, "
         "\"h\": 8, \"border\": [1]}]}",
         ":2:", "four numbers"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto file = dir / "Group.json";
        // Parse takes the text itself, so no index is written here. The path serves the message
        // and tells in which folder the pages are.
        EXPECT_FALSE(Atlas::Parse(c.json, file, &error)) << c.json;
        EXPECT_NE(error.find(file.string() + c.where), std::string::npos) << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
    }
}

TEST_F(AtlasTest, FiveHundredSpritesOfOnePageAreOneDrawCall)
{
    auto atlas = Atlas::Load(Write(goodIndex));
    ASSERT_TRUE(atlas);
    auto red = atlas->Find("red"), blue = atlas->Find("blue");
    DrawList list;
    for (int i = 0; i < 500; ++i) {
        // Layers and orders jump about as i grows, so the list is far from sorted: i = 1, 2, 3
        // gives layers 1, 2, 0 and orders 41, 82, 22.
        SortKey key{i % 3, (i * 7919) % 101, 0};
        const int column = i % 40, row = i / 40;
        list.AddSprite(
            i % 2 ? *red : *blue,
            Affine::FromTRS({static_cast<float>(column) * 0.08f - 1.6f, static_cast<float>(row) * 0.1f - 0.6f, 0}, {},
                            {0.5f, 0.5f, 1}),
            {.key = key});
    }
    renderer->BeginFrame({1, 1, 1, 1});
    renderer->Draw(list, View());
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().triangles, 1000);

    // A second texture breaks the batch only where the sorted order changes texture.
    auto other = Sprite::Create(Texture::FromImage(Solid(8, 8, {0, 1, 0, 1})));
    list.AddSprite(*other, {}, {.key = {1, 50, 0}});
    renderer->BeginFrame({1, 1, 1, 1});
    renderer->Draw(list, View());
    // Layer 1, order 50 falls inside the sorted list, which gives atlas, other texture, atlas. The
    // count is for this frame alone: added to the 1 of the frame before, it would be 4.
    EXPECT_EQ(renderer->Stats().drawCalls, 3);
}

}  // namespace Engine::Testing
