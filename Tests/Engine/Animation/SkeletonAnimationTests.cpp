// The figure as a component: set up from a scene file by resource path, stepped by the world's
// frames at its own time scale.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/World.h"
#include "SkeletonFixture.h"

namespace Engine::Testing {
namespace {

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
        std::ofstream(root + "/Figures/Broken.json") << "{\n\"skeleton\": \"broken\",\n\"bones\": [\n{\"name\": 1}]}";
        std::ofstream(root + "/Scenes/Room.xml") << R"(<scene>
  <object name="Wendle">
    <SkeletonAnimation skeleton="Figures/Tester" skin="Telega_1" animation="wave" timeScale="0.5"/>
  </object>
</scene>)";
        Resources::SetRoots({root});
        Resources::Clear();
        sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) problems.emplace_back(text);
        });
    }
    void TearDown() override
    {
        World::Shutdown();
        Log::RemoveSink(sink);
        Log::SetEcho(true);
        std::filesystem::remove_all(root);
    }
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

    float before = figure->GetSkeleton().FindBone("arm")->rotation;
    Frames(60);  // a second at half speed: half of the wave
    EXPECT_NEAR(figure->GetSkeleton().FindBone("arm")->rotation - before, 45, 2);

    figure->SetAttachment("held", "lollipop_1");
    figure->SetAnimation(0, "joy", false);
    Frames(60);
    EXPECT_EQ(figure->CurrentName(), "joy");
    EXPECT_EQ(figure->GetSkeleton().FindSlot("held")->attachmentName, "lollipop_1");
    EXPECT_TRUE(problems.empty());
}

TEST_F(SkeletonAnimationTest, BrokenFigureFileIsAnErrorWithItsLine)
{
    auto& object = GameObject::Create("Cart");
    auto loaded = Resources::Load<SkeletonData>("Figures/Broken");
    EXPECT_FALSE(loaded);
    bool named = false;
    for (const auto& p : problems) named |= p.find("Broken.json:4:") != std::string::npos;
    EXPECT_TRUE(named) << (problems.empty() ? "no problem logged" : problems.front());
    auto& figure = object.AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(figure.Valid());
    EXPECT_EQ(figure.CurrentName(), "");
}

}  // namespace
}  // namespace Engine::Testing
