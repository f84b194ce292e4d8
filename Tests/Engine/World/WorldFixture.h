#pragma once
// A clean world for each test with the folders scenes and templates go in, and a record of what
// the test components did.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"
#include "Engine/World/World.h"
#include "Tests/Support/ContentRootTest.h"

class WorldTest : public ContentRootTest {
protected:
    void SetUp() override
    {
        ContentRootTest::SetUp();
        std::filesystem::create_directories(root / "Scenes");
        std::filesystem::create_directories(root / "Templates");
        log.clear();
    }

public:
    static inline std::vector<std::string> log;
};
