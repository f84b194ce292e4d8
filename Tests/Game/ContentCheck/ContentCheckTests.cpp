// Every scene, template and figure of the game loads through the game's own loaders with every
// component, field, reference and picture it names; every sound is neither silent nor clipped, and
// every voice line is there in each language.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/World/Document.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneBuilder.h"
#include "Engine/World/World.h"
#include "Tools/SoundReport/SoundMeasure.h"

namespace fs = std::filesystem;

namespace {

// The fixture turns the log into a test result: its sink gathers every message above plain
// information, and the scene and figure tests fail when a file leaves one behind. The inputs come
// from walking the content folders, so a newly added file is checked without being listed here.
// SCOPED_TRACE puts the name of the current file into each failure.
class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetEcho(false);
        Engine::Resources::SetRoots({ACORN_ASSET_DIR, ACORN_CONTENT_DIR});
        Engine::Resources::Clear();
        Engine::Graphics::RegisterResources();
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) problems.emplace_back(text);
        });
    }
    void TearDown() override
    {
        // The world goes down while the sink is still attached, so messages logged on the way out
        // reach the list and not the console.
        Engine::World::Shutdown();
        Engine::Log::RemoveSink(sink);
        Engine::Log::SetEcho(true);
    }
    // Returns full paths, subfolders included, in no particular order. The extension is compared
    // exactly, with its dot. A folder that doesn't exist makes the iterator throw, which fails the
    // test.
    static std::vector<fs::path> Files(const fs::path& folder, const std::string& extension)
    {
        std::vector<fs::path> out;
        for (auto& entry : fs::recursive_directory_iterator(fs::path(ACORN_CONTENT_DIR) / folder))
            if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
        return out;
    }
    std::string Problems() const
    {
        std::string all;
        for (auto& p : problems) all += p + "\n";
        return all;
    }

    std::vector<std::string> problems;
    int sink = 0;
};

}  // namespace

TEST_F(ContentCheck, EverySceneAndTemplateBuildsWithoutAProblem)
{
    auto files = Files("Scenes", ".xml");
    auto templates = Files("Templates", ".xml");
    files.insert(files.end(), templates.begin(), templates.end());
    // Without this, an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(files.empty());
    for (auto& file : files) {
        SCOPED_TRACE(file.string());
        std::string error;
        auto relative = fs::relative(file, ACORN_CONTENT_DIR).string();
        auto document = Engine::detail::Document::Load(file.string(), relative, error);
        ASSERT_TRUE(document) << error;
        // The list is emptied for each file, so one file's problems are not reported again under
        // the next.
        problems.clear();
        EXPECT_EQ(Engine::SceneBuilder::Check(*document), 0) << Problems();
        EXPECT_TRUE(problems.empty()) << Problems();
    }
}

TEST_F(ContentCheck, EveryFigureLoadsAndFindsEveryPicture)
{
    auto files = Files("Figures", ".json");
    ASSERT_FALSE(files.empty());
    for (auto& file : files) {
        // The loader takes a path without extension: Figures/Telega.json becomes Figures/Telega,
        // the form scenes use in their skeleton attribute.
        auto relative = fs::relative(file, ACORN_CONTENT_DIR).replace_extension("").string();
        // rfind from position 0 can match only at the very start, so this is a prefix test.
        if (relative.rfind("Figures/Motions/", 0) == 0) continue;  // libraries, loaded by their figures
        SCOPED_TRACE(relative);
        problems.clear();
        auto& object = Engine::GameObject::Create(relative);
        auto& figure = object.AddComponent<Engine::SkeletonAnimation>();
        figure.SetData(Engine::Resources::Load<Engine::SkeletonData>(relative));
        ASSERT_TRUE(figure.Valid()) << Problems();
        Engine::DrawList list;
        figure.Collect(list);  // pictures are looked up when a figure is first drawn
        EXPECT_GT(list.ItemCount(), 0u);
        EXPECT_TRUE(problems.empty()) << Problems();
    }
}

TEST_F(ContentCheck, EverySoundIsHeardAndNotClippedAndEveryLineHasEveryLanguage)
{
    auto files = Files("Sounds", ".ogg");
    ASSERT_FALSE(files.empty());
    std::set<std::string> english, russian;
    for (auto& file : files) {
        SCOPED_TRACE(file.string());
        auto clip = Engine::AudioClip::Load(file.string());
        ASSERT_TRUE(clip);
        std::vector<float> samples = clip->ReadSamples();
        auto measure = Tools::SoundMeasure::Of(samples, clip->Channels(), clip->Frequency());
        EXPECT_GT(measure.rmsDb, -45.f) << "silent";
        EXPECT_EQ(measure.clipped, 0) << "clipped";
        // The language is the name of the folder that directly holds the file:
        // MultiLanguage/English/6wj-3.ogg puts 6wj-3 into the English set. Sounds from other
        // folders are measured but join neither set.
        auto language = file.parent_path().filename().string();
        if (language == "English") english.insert(file.stem().string());
        if (language == "Russian") russian.insert(file.stem().string());
    }
    // Two empty sets are equal, so the comparison below proves something only once lines were
    // found.
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(english, russian);
}

// The chosen cart skin shows in every scene only when every cart carries the component that wears it.
TEST_F(ContentCheck, EveryCartWearsTheChosenSkin)
{
    // This is matched as raw text, so the attribute has to be written exactly so, with double
    // quotes and no spaces around the equals sign.
    const std::string cart = "skeleton=\"Figures/Telega\"";
    int carts = 0;
    for (auto& file : Files("Scenes", ".xml")) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto at = text.find(cart); at != std::string::npos; at = text.find(cart, at + 1)) {
            ++carts;
            // The cart's own object: from its opening tag to the first child or its end.
            auto begin = text.rfind("<object", at);
            // When one of the two tags is not found, npos is the largest value and min picks the
            // other. The component therefore has to stand before the cart's first child object.
            auto end = std::min(text.find("<object", at), text.find("</object>", at));
            // This has to come before substr, which throws when its start is npos.
            ASSERT_NE(begin, std::string::npos);
            EXPECT_NE(text.substr(begin, end - begin).find("<TelegaController"), std::string::npos)
                << "a cart at offset " << at << " has no TelegaController";
        }
    }
    // A lower bound keeps the test from passing on no carts at all, for instance after the
    // attribute is spelled differently in the scenes.
    EXPECT_GE(carts, 7);
}
