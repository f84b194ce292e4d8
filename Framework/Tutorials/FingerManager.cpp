/*
 * Keeps the finger template, the fingers made from it and the registered tutorials in one shared
 * pool. Init has to succeed first, since it loads the template and measures the animations; after
 * that GetAvaliableFinger reuses a free finger or makes another. Fingers come back through their
 * own Release, which marks them free without removing them from the list.
 */
#include "Framework/Tutorials/FingerManager.h"

#include <stdexcept>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Object.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Template.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerTutorial.h"
#include "Framework/Tutorials/FingerUtils.h"

namespace Qel {

using Tutorials::Finger;

namespace {

struct Pool {
    std::shared_ptr<Engine::Template> fingerTemplate;
    bool measured = false;
    std::vector<Engine::Ref<Finger>> fingerList;
    std::vector<std::shared_ptr<Tutorials::FingerTutorial>> allTutorials;
};
Engine::RunStatic<Pool> pool;

Finger& MakeFinger()
{
    Engine::GameObject& object = Engine::Instantiate(*pool->fingerTemplate);
    auto* finger = object.GetComponent<Finger>();
    if (!finger) {
        Engine::Destroy(&object);
        throw std::logic_error(
            fmt::format("the finger template {} has no Finger component", FingerManager::TemplatePath));
    }
    // The list holds references to the component, so the returned finger stays valid when the list
    // grows.
    pool->fingerList.emplace_back(finger);
    // Leaves the new finger inactive and free; a caller that wants to keep it must call Ocupy.
    finger->Release();
    return *finger;
}

}  // namespace

bool FingerManager::Init()
{
    // Cleared first, so that a failure further down leaves Initialised() false even after an
    // earlier success.
    pool->measured = false;
    // A tutorial whose last owner was this list is destroyed here and gives its finger back, which
    // the search below can then use.
    pool->allTutorials.clear();
    pool->fingerTemplate = Engine::Resources::Load<Engine::Template>(TemplatePath);
    if (!pool->fingerTemplate) {
        Engine::Log::Error("The finger template {} is missing", TemplatePath);
        return false;
    }
    // The lengths come from the figure the template's copies wear, so one copy is made (or a
    // free one of the pool is used) to read it; it stays in the pool.
    Finger* probe = nullptr;
    // Entries whose object is gone are passed over here, not removed.
    for (const auto& f : pool->fingerList)
        if (f && f->isAvaliable()) probe = f.Get();
    try {
        if (!probe) probe = &MakeFinger();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
        return false;
    }
    const Engine::SkeletonData* data = probe->skeleton ? probe->skeleton->Data().get() : nullptr;
    if (!data) Engine::Log::Error("The finger template {} has no figure to animate", TemplatePath);
    pool->measured = Tutorials::FingerUtils::Init(data);
    return pool->measured;
}

bool FingerManager::Initialised()
{
    return pool->fingerTemplate && pool->measured;
}

Finger& FingerManager::GetAvaliableFinger()
{
    if (!Initialised())
        throw std::logic_error(
            "Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    auto& list = pool->fingerList;
    // The index advances only past a finger in use, because an erase moves the next entry into the
    // same place. With gone, busy, free: the first is erased, busy moves the index to 1, and the
    // free one there is taken.
    for (std::size_t i = 0; i < list.size();) {
        if (!list[i]) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (list[i]->isAvaliable()) {
            list[i]->Ocupy();
            return *list[i];
        }
        ++i;
    }
    Finger& made = MakeFinger();
    made.Ocupy();
    return made;
}

void FingerManager::Add(std::shared_ptr<Tutorials::FingerTutorial> tutorial)
{
    pool->allTutorials.push_back(std::move(tutorial));
}

void FingerManager::KillAll()
{
    // The list is emptied before the first Stop, so whatever a Stop leads to cannot change the
    // list being walked.
    auto tutorials = std::move(pool->allTutorials);
    pool->allTutorials.clear();
    for (const auto& tutorial : tutorials)
        if (tutorial) tutorial->Stop();
}

const std::vector<Engine::Ref<Finger>>& FingerManager::Fingers()
{
    return pool->fingerList;
}

}  // namespace Qel
