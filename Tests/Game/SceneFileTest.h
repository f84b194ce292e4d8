#pragma once
// A scene file of the game loaded as the game loads it, with the baked art and silent sound, and
// its objects found by their path from a root object ("Canvas/VariantsPanel").

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Tests/Framework/FrameworkFixture.h"

template <class Controller>
class SceneFileTest : public FrameworkTest {
protected:
    void TearDown() override
    {
        FrameworkTest::TearDown();
        Engine::AudioSystem::Uninstall();
    }

    // Set the screen size first: the scene sizes its camera when it wakes.
    void LoadSceneFile(const std::string& name)
    {
        Engine::Resources::SetRoots({root / "content", ACORN_ASSET_DIR, ACORN_CONTENT_DIR});
        Engine::Graphics::RegisterResources();
        ASSERT_TRUE(Engine::AudioSystem::Install(Engine::AudioMode::Loopback));
        Engine::SceneManager::LoadScene(name);
        for (int i = 0; i < 30 && !Scene(); ++i) Frames(1);
        ASSERT_NE(Scene(), nullptr);
        Frames(2);
    }

    static Controller* Scene()
    {
        for (auto* object : Engine::SceneManager::GetActiveScene().RootObjects())
            if (auto* controller = object->GetComponent<Controller>()) return controller;
        return nullptr;
    }
    template <class T>
    static T& Part(const std::string& path)
    {
        auto* part = Object(path).GetComponent<T>();
        if (!part) throw std::runtime_error("nothing of that kind on " + path);
        return *part;
    }
};
