// The figure as a component: set up from a scene file by resource path, stepped by the world's
// frames at its own time scale.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Animation/FigureReadAhead.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonFile.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/World.h"
#include "SkeletonFixture.h"

namespace Engine::Testing {
namespace {

// Fixture that runs each test against a small resource root on disk holding a sound figure, a
// broken one and a scene that uses the sound one. Everything logged above Info is kept in
// problems, so a test can demand silence or look for a certain message.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        // Each test has a folder of its own: the test runner runs them side by side.
        root = ::testing::TempDir() + "skeleton-component-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(::getpid());
        std::filesystem::create_directories(root + "/Figures");
        std::filesystem::create_directories(root + "/Scenes");
        std::ofstream(root + "/Figures/Tester.json") << FigureJson;
        // The name of the wrong type stands on the fourth line of this text. The tests look for
        // "Broken.json:4:", so a line break added or removed before it must be matched there.
        std::ofstream(root + "/Figures/Broken.json") << "{\n\"skeleton\": \"broken\",\n\"bones\": [\n{\"name\": 1}]}";
        std::ofstream(root + "/Scenes/Room.xml") << R"(<scene>
  <object name="Wendle">
    <SkeletonAnimation skeleton="Figures/Tester" skin="Telega_1" animation="wave" timeScale="0.5"/>
  </object>
</scene>)";
        // Every test loads the same resource paths from a root of its own, so nothing loaded under
        // an earlier root may answer for them.
        Resources::SetRoots({root});
        Resources::Clear();
        // The sink holds this fixture's address, so it must be removed before the fixture is gone.
        sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) problems.emplace_back(text);
        });
    }
    void TearDown() override
    {
        // The world goes first, while the sink is still in place: whatever is logged during
        // shutdown still has a live list to go to. The folder is removed last.
        World::Shutdown();
        Log::RemoveSink(sink);
        Log::SetEcho(true);
        std::filesystem::remove_all(root);
    }
    // Steps the world by fixed sixtieths of a second, so 60 frames are one second of world time
    // however long the machine takes over them.
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) World::Step(1.0f / 60.0f, false);
    }

    std::string root;
    std::vector<std::string> problems;
    int sink = 0;
};

TEST_F(SkeletonAnimationTest, SceneFileSetsTheFigureAndFramesMoveIt)
{
    SceneManager::LoadScene("Room");
    Frames(2);
    ASSERT_TRUE(problems.empty()) << problems.front();
    GameObject* wendle = GameObject::FindByName("Wendle");
    ASSERT_TRUE(wendle);
    auto* figure = wendle->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(figure && figure->Valid());
    EXPECT_EQ(figure->CurrentName(), "wave");
    EXPECT_EQ(figure->GetSkeleton().SkinName(), "Telega_1");
    EXPECT_FLOAT_EQ(figure->Duration("wave"), 1);

    // Measured, not assumed to be the setup angle, because the two frames above have already moved
    // the arm a little.
    float before = figure->GetSkeleton().FindBone("arm")->rotation;
    Frames(60);  // a second at half speed: half of the wave
    EXPECT_NEAR(figure->GetSkeleton().FindBone("arm")->rotation - before, 45, 2);

    // Put in the slot by hand before the animation changes; a second of "joy" must not take it out
    // again.
    figure->SetAttachment("held", "lollipop_1");
    figure->SetAnimation(0, "joy", false);
    Frames(60);
    EXPECT_EQ(figure->CurrentName(), "joy");
    EXPECT_EQ(figure->GetSkeleton().FindSlot("held")->attachmentName, "lollipop_1");
    EXPECT_TRUE(problems.empty());
}

TEST_F(SkeletonAnimationTest, BrokenFigureFileIsAnErrorWithItsLine)
{
    // The world and its objects go on without the figure: the load gives an empty pointer, and a
    // component that never got data answers as not valid with an empty animation name.
    auto& object = GameObject::Create("Cart");
    auto loaded = Resources::Load<SkeletonData>("Figures/Broken");
    EXPECT_FALSE(loaded);
    bool named = false;
    // One match among all the problems is enough, so further messages from the same load do no
    // harm.
    for (const auto& p : problems) named |= p.find("Broken.json:4:") != std::string::npos;
    EXPECT_TRUE(named) << (problems.empty() ? "no problem logged" : problems.front());
    auto& figure = object.AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(figure.Valid());
    EXPECT_EQ(figure.CurrentName(), "");
}

// A figure read ahead on the reader's thread is the figure read in place, and the loader takes it;
// one the reader could not read is read again by the loader, which reports it as any load does.
TEST_F(SkeletonAnimationTest, FigureReadAheadIsTheFigureReadInPlace)
{
    const auto file = std::filesystem::path(root) / "Figures/Tester.json";
    // Polls up to 1000 times with 2 ms between, about two seconds at least, then gives up without
    // failing. A reader that never finishes shows up in the check of what was taken.
    auto readAhead = [&] {
        FigureReadAhead::Request(file);
        for (int i = 0; i < 1000 && !FigureReadAhead::Ready(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    readAhead();
    auto ahead = FigureReadAhead::Take(file);
    // Two things can be missing: no result at all, or a result that holds an error and no figure.
    // The message tells them apart.
    ASSERT_TRUE(ahead && *ahead) << (ahead ? ahead->error : "not read");
    auto inPlace = SkeletonFile::LoadSkeleton(file.string()).value;
    ASSERT_TRUE(inPlace);
    const SkeletonData& read = *ahead->value;
    EXPECT_EQ(read.name, inPlace->name);
    ASSERT_EQ(read.bones.size(), inPlace->bones.size());
    // The sizes are asserted equal first, since the loop indexes both lists by the count of one.
    // The numbers are compared exactly, as both come from the same text.
    for (std::size_t i = 0; i < read.bones.size(); ++i) {
        EXPECT_EQ(read.bones[i].name, inPlace->bones[i].name);
        EXPECT_EQ(read.bones[i].parent, inPlace->bones[i].parent);
        EXPECT_EQ(read.bones[i].y, inPlace->bones[i].y);
    }
    EXPECT_EQ(read.skins.size(), inPlace->skins.size());
    ASSERT_EQ(read.Motions().size(), inPlace->Motions().size());
    for (std::size_t i = 0; i < read.Motions().size(); ++i) {
        EXPECT_EQ(read.Motions()[i].motion->name, inPlace->Motions()[i].motion->name);
        EXPECT_EQ(read.Motions()[i].motion->duration, inPlace->Motions()[i].motion->duration);
        EXPECT_EQ(read.Motions()[i].boneTimelineBones, inPlace->Motions()[i].boneTimelineBones);
    }

    // Asked for by a load once read, it is the loader's, and nothing is left waiting.
    readAhead();
    auto loaded = Resources::Load<SkeletonData>("Figures/Tester");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->bones.size(), inPlace->bones.size());
    // The load used up what was read ahead, so a second taker finds nothing.
    EXPECT_FALSE(FigureReadAhead::Take(file));

    // There is no wait here, so the load may arrive before the reader is done. Either way it must
    // fail and log the line.
    FigureReadAhead::Request(std::filesystem::path(root) / "Figures/Broken.json");
    EXPECT_FALSE(Resources::Load<SkeletonData>("Figures/Broken"));
    bool named = false;
    for (const auto& p : problems) named |= p.find("Broken.json:4:") != std::string::npos;
    EXPECT_TRUE(named) << (problems.empty() ? "no problem logged" : problems.front());
}

}  // namespace
}  // namespace Engine::Testing
