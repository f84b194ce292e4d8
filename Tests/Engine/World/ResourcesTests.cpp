#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/World/Resources.h"

namespace {

// A resource that holds another, as an atlas holds its sprites.
struct Part {
    std::string name;
};
struct Whole {
    std::shared_ptr<Part> part;
};

int partsRead = 0;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Resources::Clear();
        partsRead = 0;
        Engine::Resources::RegisterLoader<Part>("part", [](std::string_view path) {
            ++partsRead;
            return std::make_shared<Part>(Part{std::string(path)});
        });
        Engine::Resources::RegisterLoader<Whole>("whole", [](std::string_view path) {
            return std::make_shared<Whole>(Whole{Engine::Resources::Load<Part>(std::string(path) + "/part")});
        });
    }
    void TearDown() override { Engine::Resources::Clear(); }
};

// What a scene change lets go of: whatever the cache alone holds, even when it was held only by
// another cached resource, and nothing that is still in use.
TEST_F(ResourcesTest, UnloadUnusedForgetsWhatOnlyTheCacheHolds)
{
    Engine::Resources::Load<Whole>("a");
    auto kept = Engine::Resources::Load<Whole>("b");
    ASSERT_EQ(partsRead, 2);
    Engine::Resources::UnloadUnused();
    Engine::Resources::Load<Part>("a/part");
    EXPECT_EQ(partsRead, 3) << "the part of the forgotten whole is read again";
    Engine::Resources::Load<Part>("b/part");
    EXPECT_EQ(partsRead, 3) << "the part of the whole in use stays";
    EXPECT_EQ(Engine::Resources::Load<Whole>("b"), kept);
}

}  // namespace
