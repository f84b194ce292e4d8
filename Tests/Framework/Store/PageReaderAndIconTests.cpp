/*
 * Checks two things that read untrusted bytes: the developer page readers, which pull an app id
 * out of a downloaded page, and the icon cache, which writes textures to disk and reads them back
 * as sprites. The page tests build pages of exact sizes with a link at an exact offset, since the
 * readers look only at part of a page and the offset decides the result. The icon tests go through
 * real files under the fixture's root and compare the size, pivot and a pixel of what comes back.
 * Failed reads are judged by the return value, the untouched output pointer, the log and whether
 * the file is still there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Storage/Files.h"
#include "Framework/Store/AccountInfo.h"
#include "Framework/Store/ApplicationInfoLoader.h"
#include "Framework/Store/CheckVersionModule.h"
#include "Framework/Store/ConstSettings.h"
#include "Framework/Utils/Texture2DUtils.h"
#include "Tests/Framework/FrameworkFixture.h"

using Qel::Texture2DUtils;
using Qel::AppStore::AccountInfo;

namespace {

// Copies the characters one to one, without a terminating zero, so the page is exactly as long as
// the text.
std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A page of `size` bytes of filler with `insert` placed at `at`.
std::vector<std::uint8_t> Page(std::size_t size, std::size_t at, const std::string& insert)
{
    std::string page(size, 'x');
    // The text overwrites filler of the same length, so the page keeps its size and the offsets in
    // the tables hold. Text that would run past the end is left out altogether, and the page is
    // then plain filler.
    if (at + insert.size() <= size) page.replace(at, insert.size(), insert);
    return Bytes(page);
}

class PageReaderTest : public FrameworkTest {};

TEST_F(PageReaderTest, TheAndroidDeveloperPageGivesItsFirstAppOnlyInsideItsWindow)
{
    const std::string link = "<a href=\"/store/apps/details?id=com.acorn.clinic\">";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> page;
        std::optional<std::string> expected;
    };
    // In a page of 300000 bytes the link is found at 200000 but not at 1000, 190000 or 290000. A
    // link that starts on the first byte of the window, 190000, does not count. A page of 210000
    // bytes has nothing left between the skipped head and tail, so a link at 195000 is not seen
    // either.
    const std::vector<Case> cases{
        {"inside the window", Page(300000, 200000, link), "com.acorn.clinic"},
        {"in the skipped head", Page(300000, 1000, link), std::nullopt},
        {"in the skipped tail", Page(300000, 290000, link), std::nullopt},
        {"at the window's very start", Page(300000, 190000, link), std::nullopt},
        {"no closing quote", Page(300000, 200000, "<a href=\"/store/apps/details?id=com.acorn"), std::nullopt},
        {"a page shorter than the skipped parts", Page(100000, 5000, link), std::nullopt},
        {"exactly the skipped parts", Page(210000, 195000, link), std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AccountInfo::ParseAndroidPage(c.page), c.expected);
    }
}

TEST_F(PageReaderTest, TheIOSDeveloperPageNeedsAnAppLinkAndThenItsTarget)
{
    const std::string app = "<a href=\"https://apps.store.example/us/app/acorn/id77\">";
    const std::string target = "&quot;targetId&quot;:&quot;1234567&quot;";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> page;
        std::optional<std::string> expected;
    };
    std::vector<std::uint8_t> both = Page(200000, 20000, app + target);
    std::vector<std::uint8_t> targetFirst = Page(200000, 20000, target + app);
    // The target counts only when it follows an app link, so the same two pieces in the other
    // order give nothing. An id without its closing &quot; is refused and not returned as a
    // shortened "12". The last case has the same content at the same offset as the first and fails
    // only because the page is 90000 bytes long and not 200000.
    const std::vector<Case> cases{
        {"link then target", both, "1234567"},
        {"target before the link", targetFirst, std::nullopt},
        {"link without target", Page(200000, 20000, app), std::nullopt},
        {"target cut off", Page(200000, 20000, app + "&quot;targetId&quot;:&quot;12"), std::nullopt},
        {"short page", Page(90000, 20000, app + target), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AccountInfo::ParseiOSPage(c.page), c.expected);
    }
}

TEST_F(PageReaderTest, DeveloperPageAddressesAndTheVersionCheck)
{
    AccountInfo android(Engine::RuntimePlatform::Android, {});
    // The Android address is the store root, the stored path and a fixed language parameter, which
    // keeps the page text in English. With no loaded settings the iOS address has no host in
    // front, only the path built around the id.
    EXPECT_EQ(android.AccountPageURL("store/apps/dev?id=42"),
              Qel::AppStore::ApplicationInfoLoader::AndroidStoreRoot() + "store/apps/dev?id=42&hl=en");
    AccountInfo ios(Engine::RuntimePlatform::IPhonePlayer, {});
    EXPECT_EQ(ios.AccountPageURL("42"), "/us/developer/id42");
    EXPECT_FALSE(Qel::CheckVersionModule::IsAvailableUpdateApp());
}

class IconCacheTest : public FrameworkTest {
protected:
    static Engine::Image Picture()
    {
        Engine::Image image(6, 4);
        // Red grows with x and green with y, so every pixel has its own colour and a mirrored or
        // shifted picture would show up in a comparison.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) image.SetPixel(x, y, {x / 5.f, y / 3.f, 1.f, 1.f});
        return image;
    }
};

TEST_F(IconCacheTest, AnIconIsCachedAndReadBackAsACentredSprite)
{
    auto texture = Engine::Texture::FromImage(Picture());
    Texture2DUtils::CacheLikeIconFor("acorn.puzzle/extra", *texture);
    // The file name uses only the part before the slash. That is why the icon stored for
    // "acorn.puzzle/extra" is found below under "acorn.puzzle".
    auto path = Qel::ConstSettings::GetStorageIconPath("acorn.puzzle/extra");
    ASSERT_TRUE(path);
    ASSERT_TRUE(std::filesystem::exists(*path));

    std::shared_ptr<Engine::Sprite> sprite;
    ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("acorn.puzzle", sprite));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->Width(), 6);
    EXPECT_EQ(sprite->texture->Height(), 4);
    EXPECT_FLOAT_EQ(sprite->rect.width, 6);
    // The pivot is in pixels, not in fractions of the size: half of 6 by 4 is (3, 2).
    EXPECT_FLOAT_EQ(sprite->pivot.x, 3);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 2);
    // Row 2 has green 2/3. If the round trip turned the picture upside down, row 1 with green 1/3
    // would be here.
    EXPECT_EQ(sprite->texture->Pixels().Row(2)[0], Picture().Row(2)[0]);

    // JPEG loses detail, so only the size is compared and not the pixels.
    auto jpeg = Texture2DUtils::EncodeToJPG(*texture);
    auto back = Texture2DUtils::Create(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 6);
}

TEST_F(IconCacheTest, ADamagedCacheFileIsDeletedAndAMissingOneIsNoError)
{
    auto file = (root / "home" / "broken.png").string();
    std::filesystem::create_directories(root / "home");
    std::ofstream(file) << "<html>this is no picture</html>";
    std::shared_ptr<Engine::Sprite> sprite;
    // The file exists but cannot be decoded. The read fails, leaves the sprite empty, logs the
    // path and deletes the file, so the next attempt finds no file and not the same bad bytes.
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite(file, sprite));
    EXPECT_FALSE(sprite);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Can't read content at " + file));

    // The log is emptied first, so the check below sees only what the reads of the now missing
    // file add, which must be nothing.
    lines.clear();
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite(file, sprite));
    std::shared_ptr<Engine::Texture> texture;
    EXPECT_FALSE(Texture2DUtils::TryLoad(file, texture));
    EXPECT_FALSE(texture);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("", sprite));
}

}  // namespace
