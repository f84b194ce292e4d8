#include "Engine/World/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/World/Document.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneBuilder.h"
#include "Engine/World/SceneLoadTiming.h"
#include "Engine/World/SceneReadAhead.h"
#include "Engine/World/Time.h"
#include "Engine/World/WorldAccess.h"

namespace Engine {
namespace {

struct Pending {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
    std::shared_ptr<detail::Document> document;
    std::int64_t readyFrame = -1;  // the frame in which 0.9 was first reported
    double documentMs = 0;
};

struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::vector<Pending> pending;
    std::vector<std::string> buildList;
    bool buildListRead = false;
    int nextHandle = 1;
    double lastDocumentMs = 0;
    bool unloadUnused = false;
    // The document of the scene read ahead last, for its load to take.
    std::string readAheadName;
    std::shared_ptr<detail::Document> readAhead;
    double readAheadMs = 0;
};

using Clock = std::chrono::steady_clock;

// What a frame may spend walking the scene read ahead: a little of each frame of the darkening,
// so that none of them is seen to stall.
constexpr double walkMsPerFrame = 2;

double MsSince(Clock::time_point started)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// The scene's document, parsed; null, with `error` set, when it cannot be read.
std::shared_ptr<detail::Document> ReadDocument(const std::string& name, std::string& error)
{
    auto file = Resources::FindFile("Scenes/" + name, {".xml"});
    if (!file) return nullptr;
    return detail::Document::Load(file->string(), "Scenes/" + name + ".xml", error);
}

State& S()
{
    static State s;
    return s;
}

}  // namespace

Scene& SceneManager::NewScene(std::string name)
{
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::move(name);
    scene->handle_ = S().nextHandle++;
    scene->loaded_ = true;
    Scene& ref = *scene;
    ref.buildIndex_ = SceneManager::BuildIndexOf(ref.name_);
    S().scenes.push_back(std::move(scene));
    return ref;
}

void SceneManager::DestroyScene(Scene& scene)
{
    // Unloading disables everything, then destroys it.
    for (GameObject* root : scene.RootObjects()) root->SetActive(false);
    for (GameObject* root : scene.RootObjects()) Destroy(root);
    scene.loaded_ = false;
}

// Access to Scene's private parts goes through SceneManager, its friend.
Scene& SceneManager::CreateScene(std::string name)
{
    Scene& scene = NewScene(std::move(name));
    if (!S().active) S().active = &scene;
    return scene;
}

Scene& SceneManager::GetActiveScene()
{
    State& s = S();
    if (!s.active) {
        if (s.scenes.empty()) NewScene("Untitled");
        s.active = s.scenes.front().get();
    }
    return *s.active;
}

bool SceneManager::SetActiveScene(Scene& scene)
{
    if (!scene.loaded_ || &scene == S().persistent.get()) return false;
    Scene& old = GetActiveScene();
    if (&old == &scene) return true;
    S().active = &scene;
    activeSceneChanged.Raise(old, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    for (auto& s : S().scenes)
        if (s->name_ == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(std::size_t index)
{
    return index < S().scenes.size() ? S().scenes[index].get() : nullptr;
}

std::size_t SceneManager::SceneCount()
{
    return S().scenes.size();
}

Scene& SceneManager::PersistentScene()
{
    State& s = S();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>();
        s.persistent->name_ = "DontDestroyOnLoad";
        s.persistent->handle_ = -1;
        s.persistent->loaded_ = true;
    }
    return *s.persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject& object)
{
    GameObject& root = object.Root();
    Scene& persistent = PersistentScene();
    if (root.scene_ == &persistent) return;
    auto owned = root.DetachFromParent();
    root.scene_ = &persistent;
    persistent.roots_.push_back(std::move(owned));
}

const std::vector<std::string>& SceneManager::BuildList()
{
    State& s = S();
    if (!s.buildListRead) {
        s.buildListRead = true;
        if (auto file = Resources::FindFile("Scenes/BuildList", {".txt"})) {
            std::ifstream in(*file);
            std::string line;
            while (std::getline(in, line)) {
                while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
                if (!line.empty() && line.front() != '#') s.buildList.push_back(line);
            }
        }
    }
    return s.buildList;
}

int SceneManager::BuildIndexOf(std::string_view name)
{
    auto& list = BuildList();
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string SceneManager::SceneNameAt(int buildIndex)
{
    auto& list = BuildList();
    return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex] : std::string();
}

bool SceneManager::SceneExists(std::string_view name)
{
    return Resources::IsSafePath(name) && Resources::FindFile("Scenes/" + std::string(name), {".xml"}).has_value();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    if (!SceneExists(name)) {
        Log::Error("Scene \"{}\" cannot be loaded: there is no such scene", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({Pending::Kind::Load, std::string(name), mode, op, nullptr});
    return op;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name)
{
    if (!GetSceneByName(name)) {
        Log::Error("Scene \"{}\" cannot be unloaded: it is not loaded", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({Pending::Kind::Unload, std::string(name), LoadSceneMode::Additive, op, nullptr});
    return op;
}

void SceneManager::Unload(Scene& scene)
{
    State& s = S();
    DestroyScene(scene);
    sceneUnloaded.Raise(scene);
    bool wasActive = s.active == &scene;
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == &scene; });
    auto owned = std::move(*it);
    s.scenes.erase(it);
    if (wasActive) {
        s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
        if (s.active) activeSceneChanged.Raise(*owned, *s.active);
    }
    // Listeners may still hold the scene this frame; it goes with its objects at the end of it.
    WorldAccess::BuryScene(std::move(owned));
}

void SceneManager::Tick()
{
    State& s = S();
    // What only the scenes that went used (their atlases, clips and texts) goes once their objects
    // are freed, at the end of the frame that replaced them: so a long game holds no more than
    // its current scene needs.
    if (s.unloadUnused) {
        s.unloadUnused = false;
        Resources::UnloadUnused();
    }
    SceneReadAhead::Continue(walkMsPerFrame);
    // One operation at a time, in the order asked, like a queue of loads.
    while (!s.pending.empty()) {
        Pending& p = s.pending.front();
        if (p.kind == Pending::Kind::Unload) {
            if (Scene* scene = GetSceneByName(p.name)) Unload(*scene);
            auto op = p.op;
            s.pending.erase(s.pending.begin());
            op->Complete(false);
            continue;
        }
        if (p.readyFrame < 0) {
            if (s.readAhead && s.readAheadName == p.name) {
                // Read while the transition darkened; its time still counts as the load's.
                p.document = std::move(s.readAhead);
                p.documentMs = s.readAheadMs;
            } else {
                std::string error;
                auto started = Clock::now();
                p.document = ReadDocument(p.name, error);
                p.documentMs = MsSince(started);
                if (!p.document) {
                    Log::Error("{}", error.empty() ? "Scene \"" + p.name + "\" vanished" : error);
                    auto op = p.op;
                    s.pending.erase(s.pending.begin());
                    op->Complete(true);
                    continue;
                }
            }
            p.op->progress_ = 0.9f;
            p.readyFrame = Time::FrameCount();
            return;
        }
        // 0.9 stays visible for at least a frame, and as long as activation is held back.
        if (Time::FrameCount() <= p.readyFrame || !p.op->AllowSceneActivation()) return;

        Pending load = std::move(p);
        s.pending.erase(s.pending.begin());
        s.lastDocumentMs = load.documentMs;
        // Taken before the old scenes go, so that a single load reports the change from the scene
        // it replaced (whose memory stays until the end of the frame).
        Scene* previous = s.active;
        if (load.mode == LoadSceneMode::Single) {
            FrameSpans::Scope span("unloading");
            s.unloadUnused = true;
            std::vector<Scene*> old;
            old.reserve(s.scenes.size());
            for (auto& scene : s.scenes) old.push_back(scene.get());
            for (Scene* scene : old) Unload(*scene);
        }
        // What the walk of this scene's document has not reached yet is walked now, before the
        // building; the walk of a scene that is not coming is dropped.
        if (load.name == s.readAheadName)
            SceneReadAhead::Finish();
        else if (load.mode == LoadSceneMode::Single)
            SceneReadAhead::Drop();
        Scene& scene = NewScene(load.name);
        if (load.mode == LoadSceneMode::Single || !s.active) s.active = &scene;
        SceneBuilder::BuildScene(*load.document, scene);
        FrameSpans::Scope span("scene loaded");
        if (s.active == &scene && previous != &scene && previous) activeSceneChanged.Raise(*previous, scene);
        sceneLoaded.Raise(scene, load.mode);
        load.op->Complete(false);
        return;  // the next operation begins next frame
    }
}

void SceneManager::ReadAhead(std::string_view name)
{
    State& s = S();
    s.readAhead.reset();
    s.readAheadName.clear();
    SceneReadAhead::Drop();
    if (!SceneExists(name)) return;
    auto started = Clock::now();
    std::string error;
    // A document that cannot be read is reported by the load itself.
    s.readAhead = ReadDocument(std::string(name), error);
    s.readAheadName = name;
    s.readAheadMs = MsSince(started);
    SceneReadAhead::Begin(s.readAhead);
}

double SceneLoadTiming::LastDocumentMs()
{
    return S().lastDocumentMs;
}

void SceneManager::Reset()
{
    State& s = S();
    s.pending.clear();
    s.readAhead.reset();
    s.readAheadName.clear();
    SceneReadAhead::Drop();
    std::vector<Scene*> all;
    all.reserve(s.scenes.size());
    for (auto& scene : s.scenes) all.push_back(scene.get());
    for (Scene* scene : all) DestroyScene(*scene);
    if (s.persistent) DestroyScene(*s.persistent);
    WorldAccess::FreeDestroyed();
    s.scenes.clear();
    s.persistent.reset();
    s.active = nullptr;
    s.buildList.clear();
    s.buildListRead = false;
}

}  // namespace Engine
