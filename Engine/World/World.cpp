/*
 * Steps the world frame by frame, using one shared state that holds the update, late update and
 * start lists, the registered systems and whatever waits to be freed. Components enter the lists
 * through Enlist and leave through Discharge, which only blanks their entries, so a pass in
 * progress keeps its indices. Destroyed objects and scenes are buried first and freed at the end
 * of Step, so pointers to them hold for the rest of the frame. Step fixes the order of all this,
 * and Shutdown empties it.
 */
#include "Engine/World/World.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/FrameSpans.h"
#include "Engine/World/Guard.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Engine/World/WorldAccess.h"

namespace Engine {
namespace {

// The slot value of a component that is not in the list concerned.
constexpr std::size_t None = static_cast<std::size_t>(-1);

struct System {
    int token;
    World::Phase phase;
    std::string name;
    std::function<void()> run;
    int order;
};

// The shared anchor outlives the object, so its alive flag can be tested before the raw pointer is
// used.
struct DelayedDestroy {
    std::shared_ptr<detail::Anchor> anchor;
    Object* object;
    float at;
};

struct State {
    std::vector<Component*> updates, lates, starts;
    // How many null entries each list holds; Compact does nothing while its count is 0.
    std::size_t deadUpdates = 0, deadLates = 0;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<Scene>> sceneGraveyard;
    std::vector<Ref<GameObject>> ownersWithDeadComponents;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<System> systems;
    std::vector<std::pair<int, std::function<void()>>> shutdownHooks;
    int nextToken = 1;
};

State& S()
{
    static State state;
    return state;
}

void RunPhase(World::Phase phase)
{
    // Systems may add or remove systems while they run: take a copy of the phase's list.
    std::vector<System> list;
    for (auto& s : S().systems)
        if (s.phase == phase) list.push_back(s);
    for (auto& s : list) {
        // A system removed by an earlier one in this phase is still in the copy, so its token is
        // looked up again before it runs.
        bool still = std::any_of(S().systems.begin(), S().systems.end(), [&](auto& x) { return x.token == s.token; });
        if (!still) continue;
        FrameSpans::Scope span(s.name);
        Guarded(s.name, s.run);
    }
}

}  // namespace

// Squeezes out the null entries, keeping the order, and renumbers the slots to match: in [A, null,
// B], B moves from slot 2 to slot 1. It must not run during a pass over the same list, whose
// indices would shift.
void WorldAccess::Compact(std::vector<Component*>& list, std::size_t& dead, bool late)
{
    if (dead == 0) return;
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) (late ? list[i]->lateSlot_ : list[i]->updateSlot_) = i;
    dead = 0;
}

// The slots are private to Component; WorldAccess is its friend.
void WorldAccess::Enlist(Component& c)
{
    State& s = S();
    // The slot test keeps a component from being listed twice.
    if (c.wantsUpdate_ && c.updateSlot_ == None) {
        c.updateSlot_ = s.updates.size();
        s.updates.push_back(&c);
    }
    if (c.wantsLateUpdate_ && c.lateSlot_ == None) {
        c.lateSlot_ = s.lates.size();
        s.lates.push_back(&c);
    }
    if (!c.started_) s.starts.push_back(&c);
}

// Blanks the entries instead of erasing them, since erasing would shift the slots of later
// components. The start list has no slots and is searched, which also catches a component queued
// there more than once.
void WorldAccess::Discharge(Component& c)
{
    State& s = S();
    if (c.updateSlot_ != None) {
        s.updates[c.updateSlot_] = nullptr;
        c.updateSlot_ = None;
        ++s.deadUpdates;
    }
    if (c.lateSlot_ != None) {
        s.lates[c.lateSlot_] = nullptr;
        c.lateSlot_ = None;
        ++s.deadLates;
    }
    std::replace(s.starts.begin(), s.starts.end(), &c, static_cast<Component*>(nullptr));
}

void WorldAccess::Bury(std::unique_ptr<Object> object)
{
    S().graveyard.push_back(std::move(object));
}

void WorldAccess::BuryScene(std::unique_ptr<Scene> scene)
{
    S().sceneGraveyard.push_back(std::move(scene));
}

void WorldAccess::BuryComponentOf(GameObject& owner)
{
    S().ownersWithDeadComponents.emplace_back(&owner);
}

void WorldAccess::RunStarts()
{
    State& s = S();
    // Starts may enable more components; theirs run in this same pass.
    for (std::size_t i = 0; i < s.starts.size(); ++i) {  // NOLINT(modernize-loop-convert): starts append to it
        Component* c = s.starts[i];
        if (!c || c->started_ || !c->live_) continue;
        // Set before the call, so a second entry for the same component in the list is skipped.
        c->started_ = true;
        FrameSpans::Scope span(c->TypeName());
        Guarded([c] { return c->Describe() + " Start"; }, [c] { c->Start(); });
    }
    s.starts.clear();
}

// Components enlisted during the pass land beyond the count taken here and wait for the next pass.
// One that has not started yet is passed over but keeps its place.
void WorldAccess::RunUpdates(bool late)
{
    State& s = S();
    auto& list = late ? s.lates : s.updates;
    std::size_t& dead = late ? s.deadLates : s.deadUpdates;
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->started_) continue;
        // By kind of component, so that a slow frame names the scripts it spent its time in.
        FrameSpans::Scope span(c->TypeName());
        if (late) {
            Guarded([c] { return c->Describe() + " LateUpdate"; }, [c] { c->LateUpdate(); });
            // Uses the component's current slot, not i: switching off and on again during the call
            // may have moved it to the end of the list.
            if (!c->wantsLateUpdate_ && c->lateSlot_ != None) {
                list[c->lateSlot_] = nullptr;
                c->lateSlot_ = None;
                ++dead;
            }
        } else {
            Guarded([c] { return c->Describe() + " Update"; }, [c] { c->Update(); });
            if (!c->wantsUpdate_ && c->updateSlot_ != None) {
                list[c->updateSlot_] = nullptr;
                c->updateSlot_ = None;
                ++dead;
            }
        }
    }
    WorldAccess::Compact(list, dead, late);
}

void WorldAccess::ScheduleDestroy(Object& object, float delay)
{
    // Measured in scaled time, so the wait stands still at time scale 0. A delay of 0.5 asked for
    // at 2.0 falls due in the first frame whose time reaches 2.5.
    S().delayedDestroys.push_back({object.Anchor(), &object, Time::TimeSinceStart() + delay});
}

void WorldAccess::RunDelayedDestroys()
{
    auto& list = S().delayedDestroys;
    if (list.empty()) return;
    std::vector<DelayedDestroy> due;
    float now = Time::TimeSinceStart();
    // Due entries are taken out before anything is destroyed, so that a destruction which
    // schedules another does not change the list while it is being filtered.
    std::erase_if(list, [&](DelayedDestroy& d) {
        if (!d.anchor->alive) return true;
        if (d.at > now) return false;
        due.push_back(d);
        return true;
    });
    // Tested again, because an earlier destruction in this batch may have ended this object too.
    for (auto& d : due)
        if (d.anchor->alive) Destroy(d.object);
}

// Dead components are removed from owners that still exist, then buried objects are freed, and
// buried scenes last.
void WorldAccess::FreeDestroyed()
{
    State& s = S();
    for (auto& owner : s.ownersWithDeadComponents)
        if (auto* o = owner.Get())
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->Alive(); });
    s.ownersWithDeadComponents.clear();
    // Freeing may run destructors that destroy more; loop until quiet.
    while (!s.graveyard.empty()) {
        // Moved out first, so that objects buried by these destructors go into the emptied
        // graveyard and not into the vector being cleared.
        auto batch = std::move(s.graveyard);
        s.graveyard.clear();
        batch.clear();
    }
    s.sceneGraveyard.clear();
}

std::unique_ptr<GameObject> WorldAccess::NewObject(std::string name)
{
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// Only links the child and takes ownership; nothing is switched on until ActivateTree, so a whole
// tree can be built first.
GameObject& WorldAccess::AddChildInactive(GameObject& parent, std::unique_ptr<GameObject> child)
{
    GameObject& c = *child;
    c.parent_ = &parent;
    c.MarkTransformDirty();
    parent.children_.push_back(std::move(child));
    return c;
}

GameObject& WorldAccess::AddRootInactive(Scene& scene, std::unique_ptr<GameObject> root)
{
    GameObject& r = *root;
    r.scene_ = &scene;
    scene.roots_.push_back(std::move(root));
    return r;
}

Component& WorldAccess::AddComponentInactive(GameObject& object, std::unique_ptr<Component> component)
{
    Component& c = *component;
    c.owner_ = &object;
    object.components_.push_back(std::move(component));
    return c;
}

void WorldAccess::ActivateTree(GameObject& object)
{
    // A root has no parent to inherit from and counts as having an active one.
    object.UpdateActivity(object.parent_ ? object.parent_->activeInHierarchy_ : true);
}

// Systems, shutdown hooks and the token counter stay, so registrations last beyond a shutdown.
void WorldAccess::ClearAll()
{
    State& s = S();
    s.updates.clear();
    s.lates.clear();
    s.starts.clear();
    s.deadUpdates = s.deadLates = 0;
    s.delayedDestroys.clear();
}

namespace World {

int AddSystem(Phase phase, std::string name, std::function<void()> run, int order)
{
    State& s = S();
    int token = s.nextToken++;
    s.systems.push_back({token, phase, std::move(name), std::move(run), order});
    // Stable, so systems of equal order run as they were added: orders 0, 10, 0 run first, third,
    // second.
    std::stable_sort(s.systems.begin(), s.systems.end(), [](auto& x, auto& y) { return x.order < y.order; });
    return token;
}

void RemoveSystem(int token)
{
    std::erase_if(S().systems, [token](auto& s) { return s.token == token; });
}

int AddShutdownHook(std::function<void()> hook)
{
    State& s = S();
    s.shutdownHooks.emplace_back(s.nextToken, std::move(hook));
    // Hooks and systems draw on the same counter, so their tokens never coincide.
    return s.nextToken++;
}

// Time advances first, so everything in the frame reads the same clock. Without draw only the
// Render phase is left out.
void Step(float realSeconds, bool draw)
{
    using Span = FrameSpans::Scope;
    Time::Advance(realSeconds);
    RunPhase(Phase::Early);
    {
        Span span("scene changes");
        SceneManager::Tick();
    }
    {
        Span span("starts");
        WorldAccess::RunStarts();
    }
    {
        Span span("updates");
        WorldAccess::RunUpdates(false);
    }
    RunPhase(Phase::Update);
    {
        Span span("routines");
        Routines::Tick();
    }
    WorldAccess::RunDelayedDestroys();
    {
        Span span("starts");
        // A second pass, so that components enabled during updates or routines have started before
        // the late updates of this frame.
        WorldAccess::RunStarts();
    }
    {
        Span span("late updates");
        WorldAccess::RunUpdates(true);
    }
    RunPhase(Phase::Late);
    if (draw) RunPhase(Phase::Render);
    {
        Span span("end of frame");
        Routines::TickEndOfFrame();
        RunPhase(Phase::EndOfFrame);
    }
    {
        Span span("freeing");
        WorldAccess::FreeDestroyed();
    }
}

std::pair<std::size_t, std::size_t> UpdateListSizes()
{
    std::size_t u = 0, l = 0;
    // Counts live entries only, as blanked ones stay until the next Compact.
    for (auto* c : S().updates) u += c != nullptr;
    for (auto* c : S().lates) l += c != nullptr;
    return {u, l};
}

void Shutdown()
{
    SceneManager::Reset();
    Routines::StopAll();
    WorldAccess::FreeDestroyed();
    WorldAccess::ClearAll();
    // The hooks run after the lists are cleared and are kept, so a later Shutdown runs them again.
    for (auto& [token, hook] : S().shutdownHooks) Guarded("Shutdown", hook);
    RunStatics::ResetAll();
    Routines::Tick();  // lets the stopped routines go
    Time::Reset();
}

}  // namespace World
}  // namespace Engine
