/*
 * Turns the frame's pointer states into calls on handler components. Run keeps one Record per
 * pointer id between frames, looks up the nearest hit under the pointer and passes it through
 * MoveEnter, Press, Drag and Release in that order. Press stores which objects took the press and
 * the drag, and Drag and Release rely on those until Release clears them. HandlerOf finds the
 * receiving object up the parent chain and Execute makes the calls. The raycasts also serve other
 * code, such as the gestures, which run after this system.
 */
#include "Engine/Input/EventSystem.h"

#include <algorithm>
#include <map>

#include "Engine/Input/Gestures.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Raycaster.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Guard.h"
#include "Engine/World/Screen.h"
#include "Engine/World/World.h"

namespace Engine::EventSystem {
namespace {

struct Record {
    PointerEventData data;
    // Cleared for every record at the start of Run and set again for pointers still reported;
    // records left false are erased at its end.
    bool present = false;
};

struct State {
    std::map<int, Record> records;
    bool installed = false;
};

State& S()
{
    static State state;
    return state;
}

template <class H>
bool Handles(GameObject& object)
{
    for (auto& c : object.Components())
        if (c->Alive() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// Every enabled handler on the object itself hears the event.
template <class H, class F>
void Execute(GameObject* object, F call)
{
    if (!object || !object->ActiveInHierarchy()) return;
    Ref<GameObject> keep(object);
    // Gathered before the first call, because a handler may change the component list that the
    // loop walks.
    std::vector<Ref<Component>> targets;
    for (auto& c : object->Components())
        if (c->Alive() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& t : targets) {
        // An earlier handler may have switched a later one off or destroyed the object.
        Component* c = t.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        Guarded([&] { return object->Describe(); }, [&] { call(*dynamic_cast<H*>(c)); });
    }
}

// An inactive object or one without an enabled H is passed over, but the search goes on to its
// parent; null comes back for a null object or when nothing up to the root handles H.
template <class H>
GameObject* HandlerOf(GameObject* object)
{
    for (GameObject* o = object; o; o = o->Parent())
        if (o->ActiveInHierarchy() && Handles<H>(*o)) return o;
    return nullptr;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F call)
{
    GameObject* handler = HandlerOf<H>(object);
    Execute<H>(handler, call);
    return handler;
}

// Exit from the old object and its parents up to the first one shared with the new, then enter
// into the new one's chain from the top down to it.
void MoveEnter(PointerEventData& e, GameObject* target)
{
    GameObject* old = e.pointerEnter.Get();
    if (old == target) return;
    GameObject* common = nullptr;
    // Looks for the nearest shared ancestor. Moving from A/B/C to A/D finds A, so C and B hear
    // exit, D hears enter and A hears nothing; with a null target the chain up to the root hears
    // exit.
    for (GameObject* a = old; a && !common; a = a->Parent())
        for (GameObject* b = target; b; b = b->Parent())
            if (a == b) {
                common = a;
                break;
            }
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* o = old; o && o != common; o = o->Parent()) exits.emplace_back(o);
    for (GameObject* o = target; o && o != common; o = o->Parent()) enters.emplace_back(o);
    std::reverse(enters.begin(), enters.end());
    for (auto& o : exits) Execute<IPointerExitHandler>(o.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    // Changed between the two loops, so exit handlers still read the old object in pointerEnter
    // and enter handlers the new one.
    e.pointerEnter = target;
    for (auto& o : enters)
        Execute<IPointerEnterHandler>(o.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void Press(PointerEventData& e)
{
    GameObject* target = e.current.object.Get();
    e.eligibleForClick = true;
    e.dragging = false;
    e.used = false;
    e.pressPosition = e.position;
    e.pressRaycast = e.current;
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // Without a down handler the click handler counts as pressed, since Release clicks only when
    // pointerPress equals the click handler it finds.
    if (!press) press = HandlerOf<IPointerClickHandler>(target);
    e.pointerPress = press;
    e.pointerDrag = HandlerOf<IDragHandler>(target);
}

void Drag(PointerEventData& e, const Pointer& p)
{
    if (!e.pointerDrag) return;
    if (!e.dragging && Vec2::Distance(e.pressPosition, e.position) >= Input::DragThreshold()) {
        Execute<IBeginDragHandler>(e.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    if (!e.dragging || p.delta == Vec2{}) return;
    // An object that takes both press and drag keeps its press, so a release over it can still
    // click.
    if (e.pointerPress && e.pointerPress != e.pointerDrag) {
        // Dragging something else than what took the press cancels the press.
        Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
    }
    Execute<IDragHandler>(e.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void Release(PointerEventData& e)
{
    GameObject* target = e.current.object.Get();
    Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* click = HandlerOf<IPointerClickHandler>(target);
    // Pressing one button and letting go over another gives two different objects here, hence no
    // click.
    if (e.pointerPress && e.pointerPress == click && e.eligibleForClick) {
        ++e.clickCount;
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (e.pointerDrag && e.dragging) {
        ExecuteHierarchy<IDropHandler>(e.current.object.Get(), [&](IDropHandler& h) { h.OnDrop(e); });
        Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
}

}  // namespace

void Install()
{
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    World::AddSystem(World::Phase::Early, "EventSystem", Run, 0);
    World::AddSystem(World::Phase::Early, "Gestures", Gestures::Run, 1);
}

void RaycastAll(Vec2 screen, std::vector<RaycastResult>& hits)
{
    hits.clear();
    // Copied, so that a raycaster may come or go while another reports.
    auto raycasters = Raycaster::All();
    for (Raycaster* r : raycasters)
        if (r->IsActive()) r->Raycast(screen, hits);
    std::erase_if(hits, [](const RaycastResult& h) { return !h.object; });
    // Stable, so hits that NearerHit ranks equal stay in the order the raycasters reported them.
    std::stable_sort(hits.begin(), hits.end(), NearerHit);
}

RaycastResult RaycastNearest(Vec2 screen)
{
    std::vector<RaycastResult> hits;
    RaycastAll(screen, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool IsPointerOverInterface(int pointerId)
{
    auto& records = S().records;
    auto it = records.find(pointerId);
    return it != records.end() && it->second.data.current.isInterface && it->second.data.current.object;
}

void Run()
{
    auto& records = S().records;
    for (auto& [id, r] : records) r.present = false;
    for (const Pointer& p : Input::Pointers()) {
        Record& r = records[p.id];
        r.present = true;
        PointerEventData& e = r.data;
        e.pointerId = p.id;
        e.position = p.position;
        e.delta = p.delta;
        e.current = RaycastNearest(p.position);
        e.worldPosition = e.current.object ? e.current.worldPosition : Vec3(Screen::ScreenToWorld(p.position), 0.f);
        // A finger that is not down hovers over nothing; the mouse always hovers.
        bool touching = !p.isTouch || p.held || p.pressed || p.released;
        // Comes before Press so that an object hears enter before down.
        MoveEnter(e, touching ? e.current.object.Get() : nullptr);
        if (p.pressed) Press(e);
        if (p.held) Drag(e, p);
        if (p.released) {
            Release(e);
            // A lifted finger is gone from the next frame's pointers, so its exit has to be sent
            // now.
            if (p.isTouch) MoveEnter(e, nullptr);
        }
    }
    std::erase_if(records, [](auto& entry) { return !entry.second.present; });
}

void Reset()
{
    // Drops the records without sending up, exit or end-drag.
    S().records.clear();
    Gestures::Reset();
}

}  // namespace Engine::EventSystem
