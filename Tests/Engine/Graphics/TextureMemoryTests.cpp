#include <gtest/gtest.h>

#include "Engine/Graphics/TextureMemory.h"
#include "Engine/World/Time.h"
#include "GraphicsFixture.h"

namespace Engine::Testing {

class TextureMemoryTest : public GraphicsTest {
protected:
    static constexpr std::int64_t page = std::int64_t{64} * 64 * 4;  // a 64x64 test page
    // Lets go of what earlier tests left on the renderer, so that only a test's own pages compete,
    // and leaves room for `pages` of them; gives the budget as it was, to be set back at the end.
    static std::int64_t RoomForPages(int pages)
    {
        const std::int64_t budget = Texture::Budget();
        Time::Advance(1.f / 60);
        Texture::NoteSceneLoaded();
        Texture::SetBudget(0);
        Texture::Prepare({});
        Texture::SetBudget(TextureMemory::Bytes() + pages * page);
        return budget;
    }
};

// What the playtest reports as texture memory: counted on upload, once however often the pixels
// change, and given back when the texture goes.
TEST_F(TextureMemoryTest, CountsTexturesWhileTheyAreOnTheRenderer)
{
    const std::int64_t before = TextureMemory::Bytes();
    auto texture = Texture::FromImage(Solid(64, 32, {1, 0, 0, 1}));
    EXPECT_EQ(TextureMemory::Bytes(), before) << "nothing is on the renderer before the first use";
    ASSERT_TRUE(texture->Handle());
    EXPECT_EQ(TextureMemory::Bytes(), before + std::int64_t{64} * 32 * 4);
    texture->SetPixel(0, 0, {0, 1, 0, 1});
    texture->Apply();
    ASSERT_TRUE(texture->Handle());
    EXPECT_EQ(TextureMemory::Bytes(), before + std::int64_t{64} * 32 * 4);
    texture.reset();
    EXPECT_EQ(TextureMemory::Bytes(), before);
}

// A scene's pages make room for the next scene's before those are uploaded, the least lately drawn
// first; a page drawn in the last frame stays while no scene was loaded, so a scene larger than the
// budget is not read again every frame; and a page that stayed is found uploaded when its file is
// loaded again, as when a scene comes back.
TEST_F(TextureMemoryTest, KeepsPagesWithinTheBudgetAndFindsThemAgain)
{
    const std::int64_t budget = RoomForPages(2);
    std::filesystem::path files[3];
    for (int i = 0; i < 3; ++i) {
        files[i] = TempDir() / ("page-" + std::to_string(i) + ".png");
        ASSERT_TRUE(Solid(64, 64, {i / 2.f, 0, 1, 1}).SavePng(files[i]));
    }
    auto a = Texture::Load(files[0]), b = Texture::Load(files[1]), c = Texture::Load(files[2]);
    // As the renderer draws a list: all of it prepared, then each texture used.
    auto draw = [](std::span<const Texture* const> list) {
        Texture::Prepare(list);
        for (const Texture* t : list) ASSERT_TRUE(t->Handle());
    };
    const Texture* first[] = {a.get(), b.get()};
    draw(first);
    EXPECT_TRUE(a->Uploaded());
    EXPECT_TRUE(b->Uploaded());

    Time::Advance(1.f / 60);
    const Texture* next[] = {c.get()};
    draw(next);
    EXPECT_TRUE(a->Uploaded() && b->Uploaded() && c->Uploaded()) << "the last frame's pages stay";

    Time::Advance(1.f / 60);
    draw(first);
    Time::Advance(1.f / 60);
    draw(next);
    Texture::NoteSceneLoaded();
    Time::Advance(1.f / 60);
    draw(first);
    EXPECT_FALSE(c->Uploaded()) << "the page the last scene drew alone makes room";
    EXPECT_LE(TextureMemory::Bytes(), Texture::Budget());

    const Texture* kept = b.get();
    a.reset();
    b.reset();
    auto again = Texture::Load(files[1]);
    EXPECT_EQ(again.get(), kept) << "a page still on the renderer is not read again";
    EXPECT_TRUE(again->Uploaded());

    ASSERT_TRUE(Solid(32, 32, {0, 1, 0, 1}).SavePng(files[1]));
    std::filesystem::last_write_time(files[1], std::filesystem::last_write_time(files[1]) + std::chrono::seconds(2));
    auto changed = Texture::Load(files[1]);
    EXPECT_NE(changed.get(), kept) << "a file changed on disk is read afresh";
    EXPECT_EQ(changed->Width(), 32);
    Texture::SetBudget(budget);
}

// Right after a scene change the last frame's pages may make room, but not one that a later pass
// of this frame draws: marked first, it stays while the world's new pages are uploaded, and is not
// read again for the interface.
TEST_F(TextureMemoryTest, APageReservedForALaterPassStaysThroughASceneChange)
{
    const std::int64_t budget = RoomForPages(2);
    std::shared_ptr<Texture> pages[4];
    for (int i = 0; i < 4; ++i) {
        const auto file = TempDir() / ("pass-" + std::to_string(i) + ".png");
        ASSERT_TRUE(Solid(64, 64, {i / 3.f, 1, 0, 1}).SavePng(file));
        pages[i] = Texture::Load(file);
    }
    auto draw = [](std::span<const Texture* const> list) {
        Texture::Prepare(list);
        for (const Texture* t : list) ASSERT_TRUE(t->Handle());
    };
    const Texture *oldWorld[] = {pages[0].get()}, *interface[] = {pages[1].get()},
                  *newWorld[] = {pages[2].get(), pages[3].get()};
    draw(oldWorld);
    draw(interface);
    Texture::NoteSceneLoaded();
    Time::Advance(1.f / 60);
    Texture::Reserve(interface);
    draw(newWorld);
    EXPECT_FALSE(pages[0]->Uploaded()) << "the scene that went makes room";
    EXPECT_TRUE(pages[1]->Uploaded()) << "the interface's page waits for its pass";
    EXPECT_TRUE(pages[2]->Uploaded() && pages[3]->Uploaded());
    Texture::SetBudget(budget);
}

// Letting go of the kept pages frees those that only the renderer's keeping holds, but not one that
// something still holds nor one drawn in this frame; a page let go of is read afresh when loaded.
TEST_F(TextureMemoryTest, LettingGoOfKeptPagesFreesOnlyThoseNothingElseHolds)
{
    const std::int64_t budget = RoomForPages(3);
    std::filesystem::path files[3];
    std::shared_ptr<Texture> pages[3];
    for (int i = 0; i < 3; ++i) {
        files[i] = TempDir() / ("kept-" + std::to_string(i) + ".png");
        ASSERT_TRUE(Solid(64, 64, {1, i / 2.f, 0, 1}).SavePng(files[i]));
        pages[i] = Texture::Load(files[i]);
    }
    const Texture* all[] = {pages[0].get(), pages[1].get(), pages[2].get()};
    Texture::Prepare(all);
    for (const Texture* t : all) ASSERT_TRUE(t->Handle());
    const std::int64_t uploaded = TextureMemory::Bytes();
    pages[0].reset();  // as when the scene that drew it is forgotten
    pages[2].reset();
    const Texture* drawnNow[] = {all[2]};
    Time::Advance(1.f / 60);
    Texture::Reserve(drawnNow);

    Texture::LetGoOfKept();
    EXPECT_EQ(TextureMemory::Bytes(), uploaded - page) << "only the first page goes";
    EXPECT_TRUE(pages[1]->Uploaded()) << "a page still held stays";
    EXPECT_FALSE(Texture::Load(files[0])->Uploaded()) << "a page let go of is read again";
    EXPECT_TRUE(Texture::Load(files[2])->Uploaded()) << "the page drawn in this frame stays";
    Texture::SetBudget(budget);
}

// A page drawn only in passing (the loading interface's) goes from the renderer when let go of,
// unless it was drawn in this frame or the last, and its next drawing reads it again; a picture
// made at run time, which has no file to read again, stays.
TEST_F(TextureMemoryTest, LettingGoOfAPageDrawnInPassing)
{
    const std::int64_t budget = RoomForPages(3);
    const auto file = TempDir() / "passing.png";
    ASSERT_TRUE(Solid(64, 64, {0, 1, 1, 1}).SavePng(file));
    auto passing = Texture::Load(file);
    auto made = Texture::FromImage(Solid(64, 64, {1, 1, 0, 1}));
    const Texture* both[] = {passing.get(), made.get()};
    Texture::Prepare(both);
    for (const Texture* t : both) ASSERT_TRUE(t->Handle());
    const std::int64_t uploaded = TextureMemory::Bytes();

    Time::Advance(1.f / 60);
    passing->LetGo();
    EXPECT_TRUE(passing->Uploaded()) << "drawn in the last frame";
    Time::Advance(1.f / 60);
    passing->LetGo();
    made->LetGo();
    EXPECT_FALSE(passing->Uploaded());
    EXPECT_TRUE(made->Uploaded());
    EXPECT_EQ(TextureMemory::Bytes(), uploaded - page);
    ASSERT_TRUE(passing->Handle()) << "drawn again, the page is read again";
    EXPECT_EQ(passing->GetPixel(0, 0), (Color{0, 1, 1, 1}));
    Texture::SetBudget(budget);
}

// Cutting a picture out of a page reads the page's pixels without holding them, so the page stays
// the one that later loads of its file share; reading them through Pixels() holds them.
TEST_F(TextureMemoryTest, ReadingAPageForACutDoesNotHoldItsPixels)
{
    const auto file = TempDir() / "page.png";
    ASSERT_TRUE(Solid(8, 4, {0, 0.5f, 1, 1}).SavePng(file));
    auto page = Texture::Load(file);
    const Image copy = page->ReadPixels();
    ASSERT_EQ(copy.Width(), 8);
    EXPECT_TRUE(Near(copy.GetPixel(3, 2), {0, 0.5f, 1, 1}));
    EXPECT_EQ(Texture::Load(file), page);
    page->Pixels();
    EXPECT_NE(Texture::Load(file), page) << "a page whose pixels are held is not handed out again";
}

}  // namespace Engine::Testing
