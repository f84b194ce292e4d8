#include <gtest/gtest.h>

#include "Engine/Graphics/TextureMemory.h"
#include "GraphicsFixture.h"

namespace Engine::Testing {

using TextureMemoryTest = GraphicsTest;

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

}  // namespace Engine::Testing
