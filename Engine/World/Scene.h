#pragma once
// A loaded scene: its name, its place in the build list and its root objects. The persistent
// scene holds the objects that outlive scene changes.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    std::vector<GameObject*> RootObjects() const;
    std::size_t RootCount() const { return roots_.size(); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend struct WorldAccess;

    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
