#pragma once
// A fresh folder for each test with an art group in it, and helpers to bake it and look at the
// result the way the engine will: through the index and the page pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "Tools/Bake/AtlasIndex.h"
#include "Tools/Bake/Diagnostics.h"
#include "Tools/Bake/GroupBaker.h"
#include "Tools/Bake/Image.h"

class BakeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes Group/<name> with this text, making the group folder as needed.
    void WriteArt(const std::string& name, const std::string& text, const std::string& group = "Group");
    Bake::BakeReport BakeGroup(const std::string& group = "Group", int maxPage = 2048);
    std::optional<Bake::AtlasIndex> ReadIndex(const std::string& group = "Group") const;
    Bake::Image ReadPage(const std::string& file) const;
    // The sprite's own pixels, cut from its page.
    Bake::Image Cut(const Bake::AtlasIndex& index, const Bake::AtlasSprite& sprite) const;

    std::filesystem::path root;
    std::filesystem::path art;
    std::filesystem::path out;
    Bake::Diagnostics diagnostics;
};
