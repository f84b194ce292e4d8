#pragma once
// Loads scenes from their files, singly (the others are unloaded) or additively, at once or over
// frames, and tells listeners when scenes load, unload and become active. Scene names resolve to
// `Scenes/<name>.xml` under the content roots; the build list `Scenes/BuildList.txt` numbers them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/World/AsyncOperation.h"
#include "Engine/World/Event.h"

namespace Engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Null (with an error logged) when the scene is unknown.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // The load completes within the next frame.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Makes an empty scene, for tests and code-built worlds.
    static Scene& CreateScene(std::string name);

    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneAt(std::size_t index);
    static std::size_t SceneCount();
    static bool SceneExists(std::string_view name);
    static int BuildIndexOf(std::string_view name);
    static std::string SceneNameAt(int buildIndex);
    static const std::vector<std::string>& BuildList();

    // Reads the scene's document now and begins its walk by the read-ahead finders (see
    // SceneReadAhead), which goes on a little each frame, so that what its first frame draws is
    // read while a transition covers the screen. Its load, asked for later, takes the document
    // instead of reading it again, and walks what is left of it before building the scene.
    static void ReadAhead(std::string_view name);

    // Moves a root object into the persistent scene.
    static void DontDestroyOnLoad(GameObject& object);
    static Scene& PersistentScene();

    static inline Event<Scene&, LoadSceneMode> sceneLoaded;
    static inline Event<Scene&> sceneUnloaded;
    static inline Event<Scene&, Scene&> activeSceneChanged;

    // Called by the world each frame, before the starts.
    static void Tick();
    static void Reset();

private:
    static Scene& NewScene(std::string name);
    static void DestroyScene(Scene& scene);
    static void Unload(Scene& scene);
};

}  // namespace Engine
