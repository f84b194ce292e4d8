#include <gtest/gtest.h>

#include "Engine/Graphics/PageReadAhead.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/World/Time.h"
#include "GraphicsFixture.h"

namespace Engine::Testing {

// A page read ahead is what its first drawing uploads, premultiplied as a page read by the drawing
// itself would be; it is read once however often it is asked for; one that no drawing takes is let
// go some seconds after it was asked for; and pages beyond what may be held at once are not read.
TEST_F(GraphicsTest, APageReadAheadIsTakenByItsFirstDrawingOrLetGo)
{
    PageReadAhead::Drop();
    const auto drawn = TempDir() / "ahead-drawn.png", unused = TempDir() / "ahead-unused.png";
    ASSERT_TRUE(Solid(16, 16, {1, 0, 0, 0.5f}).SavePng(drawn));
    ASSERT_TRUE(Solid(16, 16, {0, 0, 1, 1}).SavePng(unused));
    auto page = Texture::Load(drawn);
    page->ReadAhead();
    page->ReadAhead();
    EXPECT_EQ(PageReadAhead::Waiting(), 1u);

    DrawList list;
    list.AddSprite(*Sprite::Create(page), {}, {});
    Image frame = Render(list);
    EXPECT_EQ(PageReadAhead::Waiting(), 0u) << "the drawing took the page read ahead";
    EXPECT_TRUE(Near(frame.GetPixel(frame.Width() / 2, frame.Height() / 2), {1, 0.5f, 0.5f, 1}));
    page->ReadAhead();
    EXPECT_EQ(PageReadAhead::Waiting(), 0u) << "a page on the renderer is not read again";

    Texture::Load(unused)->ReadAhead();
    ASSERT_EQ(PageReadAhead::Waiting(), 1u);
    for (int i = 0; i < 60; ++i) Time::Advance(1.f / 60);
    Texture::Prepare({});
    EXPECT_EQ(PageReadAhead::Waiting(), 1u) << "kept while the scene it was read for may still show it";
    for (int i = 0; i < 120; ++i) Time::Advance(1.f / 60);
    Texture::Prepare({});
    EXPECT_EQ(PageReadAhead::Waiting(), 0u);

    PageReadAhead::Request(unused, PageReadAhead::Limit() + 1);
    EXPECT_EQ(PageReadAhead::Waiting(), 0u);
}

}  // namespace Engine::Testing
