#pragma once
// A run with the game's own finger template and figure, the manager initialised, and helpers to
// play tutorials frame by frame.

#include <cmath>

#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerManager.h"
#include "Framework/Tutorials/FingerTutorial.h"
#include "Framework/Tutorials/FingerUtils.h"
#include "Tests/Framework/FrameworkFixture.h"

class TutorialTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::Resources::SetRoots({ACORN_CONTENT_DIR});
        bool ready = Qel::FingerManager::Init();
        for (const auto& l : lines)
            if (!ready) ADD_FAILURE() << l.text;
        ASSERT_TRUE(ready);
    }

    // Frames until `seconds` of game time have passed.
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
};
