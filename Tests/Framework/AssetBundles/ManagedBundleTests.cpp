// The bundle list of the settings, bundles bound to scenes (loaded on the way in by the transition
// that waits for them, unloaded on the way out), the background preparation's choice, pictures
// read from a bundle, and the small bundle and link components.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Interface/Image.h"
#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/World/GameObject.h"
#include "Framework/AssetBundles/BundleLoadingProgress.h"
#include "Framework/AssetBundles/BundlesManager.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/AssetBundles/ImageFromBundle.h"
#include "Framework/AssetBundles/ManagedBundle.h"
#include "Framework/AssetBundles/UpdateAssetBundlesButton.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Services/Links/ExternalLinkComponent.h"
#include "Framework/Startup/Language.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/UI/OrderedViewsManager.h"
#include "FrameworkFixture.h"
#include "TestZip.h"

using Qel::AssetBundles::BundlesManager;
using Qel::AssetBundles::BundlesSettingsData;
using Qel::AssetBundles::ManagedBundle;

namespace {

// Drives bundles through real scene transitions from zip files on disk, with no server involved.
// LocalBundle() packs an archive where the bundle's own URL points; a test then sets the
// dependency fields, calls InitDependentLogic() and moves between scenes with Switch(), watching
// when the bundle has a loader and when it is loaded. Scenes() has to run before Switch(), since
// it writes the scene files and the build list. The settings, including their bundle list, are
// shared state that tests change in place.
class ManagedBundleTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that the flag set here has the last word on the settings.
        // With it off, the bundle components remove themselves, as a test further down shows.
        FrameworkTest::SetUp();
        Qel::QelSettings::Settings().asset_bundle_storage_enabled = true;
    }
    // A bundle that lives in a local folder, holding a 2x2 red picture "picture".
    std::shared_ptr<ManagedBundle> LocalBundle(const std::string& postfix)
    {
        // The prefix is a plain folder with its closing slash instead of a web address, because
        // GetURL()'s answer is used below directly as a file path.
        auto bundle = std::make_shared<ManagedBundle>(Qel::PathInfo{(root / "bundles").string() + "/", postfix});
        Engine::Image image(2, 2);
        // x counts bytes, four to a pixel, so an 8-byte row is visited at offsets 0 and 4. Setting
        // bytes 0 and 3 of a pixel to 255 gives full red and full alpha.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; x += 4) image.Row(y)[x] = 255, image.Row(y)[x + 3] = 255;
        auto png = image.EncodePng();
        std::filesystem::path file = bundle->GetURL(Languages::Language::None);
        // An output stream does not create folders: without this the open would fail quietly, and
        // the fault would show up later as a bundle that does not load.
        std::filesystem::create_directories(file.parent_path());
        // The text entry is there for the lookup of a name that exists in the archive but is not a
        // picture.
        auto zip = Engine::Testing::MakeZip({{"picture.png", std::string(png.begin(), png.end())}, {"note.txt", "x"}});
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test can load the file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(zip.data()), static_cast<std::streamsize>(zip.size()));
        return bundle;
    }
    // Makes A the active scene, the point from which the tests depart. The scenes are empty, so
    // what a transition waits for comes from the bundles.
    void Scenes()
    {
        for (auto name : {"A", "Puzzle", "B"}) WriteContent(std::string("Scenes/") + name + ".xml", "<scene/>");
        WriteContent("Scenes/BuildList.txt", "InitScene\nA\nPuzzle\nB\n");
        Engine::SceneManager::LoadScene("A");
        Frames(1);
    }
    // Runs at most 600 frames until the transition is over and the wanted scene is current. Both
    // conditions count: the name alone could match while loading still goes on, and the loading
    // flag alone says nothing of which scene was reached.
    void Switch(const std::string& scene)
    {
        Qel::SceneLoaderBase::SwitchToScene(scene, 0.f);
        for (int i = 0; i < 600 && (Qel::SceneLoaderBase::IsLoadingLevel() ||
                                    Qel::SceneLoaderBase::GetCurrentSceneName() != scene);
             ++i)
            Frames(1);
        // A failed ASSERT leaves just this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(Qel::SceneLoaderBase::GetCurrentSceneName(), scene);
    }
};

TEST_F(ManagedBundleTest, TheSettingsListTheBundlesWholeOrNotAtAll)
{
    // The second and third entries leave out fields on purpose. What is left out takes its
    // default, which is why the third is expected not to be localized.
    auto read = BundlesSettingsData::Parse(R"({"bundles": [
        {"prefix": "main", "postfix": ".locale", "localized": true},
        {"prefix": "main", "postfix": "nonlanguage.locale"},
        {"prefix": "", "postfix": "puzzle.pictures", "dependentScenesArray": ["Puzzle", "TeaTime"],
         "unloadOnOtherScenes": true, "startupPrepare": true, "versionFolder": "12",
         "allowRestartAfterErrorAttemts": 2147483647}]})",
                                           "test");
    ASSERT_EQ(read.bundles.size(), 3u);
    const ManagedBundle& pictures = *read.bundles[2];
    EXPECT_EQ(pictures.path.postfix, "puzzle.pictures");
    EXPECT_EQ(pictures.dependentScenesArray, (std::set<std::string>{"Puzzle", "TeaTime"}));
    EXPECT_TRUE(pictures.unloadOnOtherScenes && pictures.startupPrepare && !pictures.localized);
    EXPECT_EQ(pictures.versionFolder, "12");
    // 2147483647 is the largest 32-bit signed integer, and is read as no limit on the restarts.
    EXPECT_TRUE(pictures.isInfinityAttemptsRestartAfterError());
    EXPECT_TRUE(read.bundles[0]->localized);

    // A list with one bad entry would shift every index after it: the defaults stay.
    auto bad =
        BundlesSettingsData::Parse(R"({"bundles": [{"postfix": "a"}, {"postfx": "b"}], "debug_mode": true})", "test");
    // The good entry "a" is dropped along with the misspelt one: both bundles found here are the
    // default pair.
    ASSERT_EQ(bad.bundles.size(), 2u);
    EXPECT_EQ(bad.bundles[0]->path.postfix, ".locale");
    EXPECT_TRUE(bad.bundles[0]->localized);
    EXPECT_EQ(bad.bundles[1]->path.postfix, "nonlanguage.locale");
    // The fallback covers the list alone. Other fields of the same document are still taken, so
    // debug_mode is true.
    EXPECT_TRUE(bad.debug_mode);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "\"bundles\""));

    // Found by fuzzing: a number that the field's type cannot hold was cast regardless.
    auto huge =
        BundlesSettingsData::Parse(R"({"update_manifest_delay": 2.1e19, "manifest_state": 4294967296})", "test");
    // 2.1e19 lies above the largest unsigned 64-bit value, about 1.84e19, and 4294967296 is 2^32,
    // which would become 0 if cut to 32 bits. Both fields keep their defaults instead.
    EXPECT_EQ(huge.update_manifest_delay, BundlesSettingsData().update_manifest_delay);
    EXPECT_EQ(huge.manifest_state, BundlesSettingsData().manifest_state);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "\"update_manifest_delay\" is out of range"));

    // Lookup by name needs the whole postfix and gives the same object as lookup by index. An
    // unknown name yields null, while an index past the end throws; with two default bundles the
    // first such index is 2.
    EXPECT_EQ(BundlesManager::GetBundle("nonlanguage.locale"), &BundlesManager::GetBundle(1));
    EXPECT_EQ(BundlesManager::GetBundle("nonlanguage"), nullptr);
    EXPECT_THROW(BundlesManager::GetBundle(2), std::out_of_range);
}

// Follows one bundle from A through Puzzle to B, then a second one that differs in lacking
// unloadOnOtherScenes and so survives leaving Puzzle.
TEST_F(ManagedBundleTest, ASceneBoundBundleLoadsOnTheWayInAndLeavesOnTheWayOut)
{
    Scenes();
    auto bundle = LocalBundle("pictures.bundle");
    bundle->dependentScenesArray = {"Puzzle"};
    bundle->unloadOnOtherScenes = true;
    ASSERT_FALSE(bundle->IsEmpty());
    // The dependency fields must be filled in by now, since this call compares them with the
    // active scene. A is active and the bundle wants Puzzle, so no loader is made.
    bundle->InitDependentLogic();
    EXPECT_FALSE(bundle->Loader());  // the active scene does not need it

    // The same scene again neither loads nor unloads.
    EXPECT_EQ(bundle->TryShow("B", "B"), Qel::OfferReply::Skipped);
    EXPECT_FALSE(bundle->Loader());

    Switch("Puzzle");
    ASSERT_TRUE(bundle->isLoaded());  // the transition waited for it
    std::shared_ptr<Engine::Sprite> sprite;
    // Assets are asked for by entry name without the extension: "picture" finds picture.png.
    ASSERT_TRUE(bundle->TryLoadAsset("picture", sprite));
    ASSERT_TRUE(sprite);
    // A failed lookup also clears the output pointer. It still held the picture from the lookup
    // above, and is null afterwards.
    EXPECT_FALSE(bundle->TryLoadAsset("note", sprite));
    EXPECT_FALSE(sprite);

    bundle->TryShow("Puzzle", "Puzzle");
    EXPECT_TRUE(bundle->isLoaded());
    Switch("B");
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_FALSE(bundle->TryLoadAsset("picture", sprite));

    // A bundle that only some scenes need but that stays: loaded once, kept on other scenes.
    auto kept = LocalBundle("kept.bundle");
    kept->dependentScenesArray = {"Puzzle"};
    // B is the active scene at this point, so the loading is left to the next switch to Puzzle.
    kept->InitDependentLogic();
    Switch("Puzzle");
    Switch("A");
    EXPECT_TRUE(kept->isLoaded());
}

// A bundle for all scenes gets its loader at once and joins the loadables of the transition, so
// the next switch waits for it whichever scene is entered.
TEST_F(ManagedBundleTest, BundlesForEveryScenePreloadAndAreNeverOffers)
{
    Scenes();
    auto all = LocalBundle("all.bundle");
    all->dependentAllScenes = true;
    all->dependentScenesArray = {"Puzzle"};
    // IsEmpty() is true although a scene is named above: dependentAllScenes outweighs the array,
    // so the answer does not mean that the array has no entries.
    EXPECT_TRUE(all->IsEmpty());
    all->InitDependentLogic();
    ASSERT_TRUE(all->Loader());
    bool listed = false;
    // Compares shared pointers, so it looks for this very loader and not for an equal one. Once
    // found, the flag stays true for the rest of the loop.
    for (auto& item : Qel::SceneLoaderBase::Loadables()) listed = listed || item == all->Loader()->shared_from_this();
    EXPECT_TRUE(listed);
    EXPECT_FALSE(all->IsNeedPrepareLoad());
    Switch("B");
    EXPECT_TRUE(all->isLoaded());
    // A null list equally means that the bundle is not on offer, so there is nothing to compare in
    // that case.
    if (auto* offers = Qel::SceneLoaderBase::OffersList()) {
        for (auto& offer : *offers) EXPECT_NE(offer.get(), all.get());
    }
    // Unloading it is allowed but reported; a reload replaces it without a word.
    all->Reload();
    Switch("A");
    ASSERT_TRUE(all->isLoaded());
    // This check has to stand before Unload(), which logs the very text that must be absent here.
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, "dependent all scenes"));
    all->Unload(false);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "dependent all scenes"));
}

// Asks IsNeedPrepareLoad() about a table of flag combinations, with a fresh bundle for each row so
// that no loader passes from one row to the next.
TEST_F(ManagedBundleTest, TheBackgroundPreparationFetchesOnlyWhatItMust)
{
    struct Case {
        bool all, prepare, unloadOthers, scenes, cached, expected;
    };
    // From the third row down, each row differs from the one above in a single input, so a changed
    // answer points to the condition behind it.
    const Case cases[] = {
        {false, false, false, false, false, false},  // not marked for preparation
        {true, true, false, false, false, false},    // loaded with the first transition anyway
        {false, true, false, false, false, true},
        {false, true, false, true, false, true},  // kept once loaded: load it now
        {false, true, true, true, false, true},   // leaves with its scenes: only into the cache...
        {false, true, true, true, true, false},   // ...which already holds it
        {false, true, true, false, true, true},   // no scenes to leave with
    };
    int n = 0;
    for (const Case& c : cases) {
        // The number in the name gives each row its own URL. The cache name is derived from the
        // URL, so a copy stored for one row cannot answer for another.
        auto bundle = LocalBundle("case" + std::to_string(n++) + ".bundle");
        bundle->dependentAllScenes = c.all;
        bundle->startupPrepare = c.prepare;
        bundle->unloadOnOtherScenes = c.unloadOthers;
        if (c.scenes) bundle->dependentScenesArray = {"Puzzle"};
        if (c.cached) {
            // The copy is stored under the name and version that the loader itself carries. Its
            // content is arbitrary, because the question is whether the version is there, not what
            // it holds.
            auto loader = bundle->GetLoader();
            Engine::BundleCache::Store(Engine::BundleCache::NameFromUrl(loader->bundle_url()),
                                       Qel::AssetBundles::LoadAssetBundle::VersionText(loader->bundle_hash),
                                       Engine::Testing::MakeZip({{"a.txt", "a"}}));
        }
        // n has already moved on, so n - 1 is the row that failed, counted from 0.
        EXPECT_EQ(bundle->IsNeedPrepareLoad(), c.expected) << "case " << n - 1;
    }
}

TEST_F(ManagedBundleTest, TheProgressLabelTruncatesAndEmptiesWhenDone)
{
    using P = Qel::AssetBundles::BundleLoadingProgress;
    EXPECT_EQ(P::PercentText(0.429f), "42%");
    EXPECT_EQ(P::PercentText(0), "0%");
    // Rounding would show 100% here, while the load is still going on.
    EXPECT_EQ(P::PercentText(0.999f), "99%");
    // The finished text is a single space, not an empty string.
    EXPECT_EQ(P::PercentText(1), " ");
}

TEST_F(ManagedBundleTest, BundleComponentsLeaveWhileBundlesAreOffAndWorkWhileOn)
{
    Qel::QelSettings::Settings().asset_bundle_storage_enabled = false;
    auto& off = Engine::GameObject::Create("off");
    off.AddComponent<Qel::AssetBundles::UpdateAssetBundlesButton>();
    // The component takes itself off the object; the frame gives that time to happen before the
    // lookup.
    Frames(1);
    EXPECT_EQ(off.GetComponent<Qel::AssetBundles::UpdateAssetBundlesButton>(), nullptr);

    Qel::QelSettings::Settings().asset_bundle_storage_enabled = true;
    Scenes();
    auto& on = Engine::GameObject::Create("on");
    auto* button = &on.AddComponent<Qel::AssetBundles::UpdateAssetBundlesButton>();
    ASSERT_TRUE(button && button->valid);
    // One click uses the button up: it is valid before the click and no longer afterwards.
    Engine::PointerEventData click;
    button->OnPointerClick(click);
    EXPECT_FALSE(button->valid);

    // A picture from a loaded bundle replaces the scene's; a missing one leaves it alone.
    auto& list = BundlesSettingsData::Current().bundles;
    auto pictures = LocalBundle("pictures.bundle");
    // ImageFromBundle names its bundle by index, so the bundle has to be in the current settings
    // list and not merely exist.
    list.push_back(pictures);
    pictures->dependentScenesArray = {"Puzzle"};
    pictures->InitDependentLogic();
    // Refresh() below reads from a bundle that is already loaded, so the scene that needs it is
    // entered first.
    Switch("Puzzle");
    auto& holder = Engine::GameObject::Create("picture");
    auto* image = &holder.AddComponent<Engine::UI::Image>();
    auto* fromBundle = &holder.AddComponent<Qel::AssetBundles::ImageFromBundle>();
    fromBundle->bundle = static_cast<int>(list.size()) - 1;
    fromBundle->sprite_name = "absent";
    fromBundle->Refresh(Languages::Language::None);
    EXPECT_FALSE(image->sprite);
    fromBundle->sprite_name = "picture";
    fromBundle->Refresh(Languages::Language::None);
    EXPECT_TRUE(image->sprite);
}

TEST_F(ManagedBundleTest, AnExternalLinkViewJoinsTheOrderedViewsAndHearsItsVisibility)
{
    for (bool isStatic : {false, true}) {
        auto& holder = Engine::GameObject::Create("link");
        // The object stays inactive while is_static and the listeners are set, so that they are in
        // place when activation registers the view.
        holder.SetActive(false);
        auto* link = &holder.AddComponent<Qel::ExternalLinkComponent>();
        link->is_static = isStatic;
        int shown = 0, hidden = 0;
        link->OnExternalLinkShow.AddListener([&] { ++shown; });
        link->OnExternalLinkHide.AddListener([&] { ++hidden; });
        holder.SetActive(true);
        // Order 0 asks for the top, which the manager numbers above every other view.
        if (isStatic)
            EXPECT_EQ(Qel::OrderedViewsManager::OrderOf(link), -100);
        else
            EXPECT_GE(Qel::OrderedViewsManager::OrderOf(link), 1);
        EXPECT_EQ(link->IsStatic(), isStatic);
        link->Show(false);
        link->Show(true);
        EXPECT_EQ(hidden, 1);
        // A lower bound, which leaves room for a show event raised by the activation as well as by
        // Show(true).
        EXPECT_GE(shown, 1);
        holder.SetActive(false);
        EXPECT_FALSE(Qel::OrderedViewsManager::IsRegistered(link));
        // The listeners hold references to this pass's counters, so the object is destroyed, and a
        // frame run, before they go out of scope.
        Engine::Destroy(&holder);
        Frames(1);
    }
}

}  // namespace
