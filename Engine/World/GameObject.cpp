/*
 * Keeps the scene tree and drives what depends on it: activity, cached world transforms, searches
 * and destruction. An object is owned by its parent's child list or, for a root, by its scene's
 * root list, and moving it hands that ownership over through DetachFromParent. Activity runs from
 * parent to child through UpdateActivity, which switches components on or off whenever the
 * effective state flips. Setters of local values mark the subtree dirty, and WorldMatrix rebuilds
 * a matrix when it is next asked for. Destroy ends a subtree in DestroyTree at once, then passes
 * its topmost object to WorldAccess, which holds the memory for a while longer.
 */
#include "Engine/World/GameObject.h"

#include <algorithm>

#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Mathf.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/WorldAccess.h"

namespace Engine {

GameObject::GameObject(std::string name)
{
    SetName(std::move(name));
}

// The explicit order matters: members are destroyed in reverse order of declaration, so left alone
// components_ would go before children_.
GameObject::~GameObject()
{
    // Children first, then components, each already told of its end.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent)
{
    // The constructor is private, so make_unique cannot reach it.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& object = *owned;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(std::move(owned));
        // Runs after the object is linked into the tree, so components activated later can already
        // reach its parent and scene. Under an inactive parent the object stays inactive.
        object.UpdateActivity(parent->activeInHierarchy_);
    } else {
        Scene& scene = SceneManager::GetActiveScene();
        object.scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
        object.UpdateActivity(true);
    }
    return object;
}

// The owner is set and the component is listed before Activate, so its start-up code can use its
// object and be found by GetComponent. On an inactive object activation waits for UpdateActivity.
Component& GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) c.Activate();
    return c;
}

// --- tree -------------------------------------------------------------------------------------

Scene* GameObject::GetScene() const
{
    // Only roots carry scene_, so the walk goes to the top first.
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

GameObject& GameObject::Root()
{
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

std::string GameObject::Path() const
{
    return parent_ ? parent_->Path() + "/" + Name() : Name();
}

// Counts the object as a child of itself, because the walk starts at this.
bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Walks one name at a time, taking the first living child that matches, without going back to try
// a later one of the same name. Inactive children are found too. An empty path gives the object
// itself, and "..", when there is no parent, gives null. For "../Door" from a child of Room, it
// steps up to Room and then looks for Door among Room's children.
GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so a leading or doubled slash has no effect and does not
        // restart from the root.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const GameObject* next = nullptr;
        for (auto& child : at->children_)
            if (child->Alive() && child->Name() == part) {
                next = child.get();
                break;
            }
        at = next;
    }
    return const_cast<GameObject*>(at);
}

// Gives the caller sole ownership: dropping the result deletes the object. The object must be in
// its parent's or its scene's list, since the search result is used unchecked.
std::unique_ptr<GameObject> GameObject::DetachFromParent()
{
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (parent == parent_ && (parent || scene_)) return;
    // Since IsChildOf includes the object itself, this also refuses making it its own parent. A
    // cycle would make each walk up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("{}: cannot become a child of its own descendant {}", Path(), parent->Path());
        return;
    }
    // The world values and the scene are read before detaching, because both are worked out
    // through the old parent.
    Vec3 position = Position();
    Vec3 euler = EulerAngles();
    Vec3 scale = LossyScale();
    Scene* scene = GetScene();
    auto owned = DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        // An object taken out of its parent becomes a root of the scene it was already in.
        scene_ = scene ? scene : &SceneManager::GetActiveScene();
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetEulerAngles(euler);
        Vec2 parentScale = parent ? parent->WorldMatrix().Scale() : Vec2{1, 1};
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5. A parent scale of zero
        // cannot be divided out, so the world value is kept as it is. The depth scale stays local.
        localScale_ = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                       parentScale.y != 0 ? scale.y / parentScale.y : scale.y, localScale_.z};
    }
    // Needed even after the setters above: localScale_ was written directly, and without
    // worldPositionStays nothing else has dropped the matrix built on the old parent.
    MarkTransformDirty();
    UpdateActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

std::size_t GameObject::SiblingIndex() const
{
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index)
{
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::size_t from = SiblingIndex();
    // The index is the final position, counted after removal, and too large a value means last.
    // Moving A to 2 in A B C D first leaves B C D, then gives B C A D.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void GameObject::SetAsLastSibling()
{
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(list.size() - 1);
}

// --- activity ---------------------------------------------------------------------------------

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active || !Alive()) return;
    FrameSpans::Scope span(active ? "activations" : "deactivations");
    activeSelf_ = active;
    // Under an inactive parent only the object's own flag changes; its components hear of it when
    // the parent becomes active.
    UpdateActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActivity(bool parentActive)
{
    bool now = parentActive && activeSelf_ && !destroying_;
    // Stops the recursion where nothing changes, such as at a child switched off by itself.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Snapshots: a step may add, remove or destroy objects and components.
    std::vector<Ref<Component>> components;
    components.reserve(components_.size());
    for (auto& c : components_) components.emplace_back(c.get());
    std::vector<Ref<GameObject>> children;
    children.reserve(children_.size());
    for (auto& c : children_) children.emplace_back(c.get());
    if (now) {
        // activeInHierarchy_ is read again for each component, because one Activate may switch
        // this object off; the nested call has then deactivated the components, and the rest must
        // not be started.
        for (auto& c : components)
            if (auto* p = c.Get(); p && activeInHierarchy_) p->Activate();
        // Children moved elsewhere meanwhile are skipped, as their new parent has already set
        // their state. The current flag is passed, not now, in case a component changed it.
        for (auto& child : children)
            if (auto* p = child.Get(); p && p->parent_ == this) p->UpdateActivity(activeInHierarchy_);
    } else {
        for (auto& c : components)
            if (auto* p = c.Get()) p->Deactivate();
        for (auto& child : children)
            if (auto* p = child.Get(); p && p->parent_ == this) p->UpdateActivity(activeInHierarchy_);
    }
}

// --- transform --------------------------------------------------------------------------------

void GameObject::MarkTransformDirty()
{
    // Goes through the whole subtree even if it is already dirty, so every descendant's version
    // moves on. It also ensures that no child keeps a clean matrix below a changed parent.
    worldDirty_ = true;
    ++version_;
    for (auto& child : children_) child->MarkTransformDirty();
}

std::uint64_t GameObject::TransformVersion() const
{
    WorldMatrix();
    return version_;
}

const Affine& GameObject::WorldMatrix() const
{
    if (worldDirty_) {
        Affine local = Affine::FromTRS(localPosition_, localEuler_, localScale_);
        // The parent's matrix is brought up to date first by the same call, up to the nearest
        // clean ancestor.
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

void GameObject::SetLocalPosition(Vec3 p)
{
    localPosition_ = p;
    MarkTransformDirty();
}

Vec3 GameObject::LocalEulerAngles() const
{
    // Angles are stored as given and normalized on reading, so -90 reads as 270.
    return {Mathf::NormalizeAngle(localEuler_.x), Mathf::NormalizeAngle(localEuler_.y),
            Mathf::NormalizeAngle(localEuler_.z)};
}

void GameObject::SetLocalEulerAngles(Vec3 degrees)
{
    localEuler_ = degrees;
    MarkTransformDirty();
}

void GameObject::SetLocalScale(Vec3 s)
{
    localScale_ = s;
    MarkTransformDirty();
}

Vec3 GameObject::Position() const
{
    const Affine& m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void GameObject::SetPosition(Vec3 p)
{
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Vec3 GameObject::EulerAngles() const
{
    const Affine& m = WorldMatrix();
    // The plane has just a mirror and one angle, so x reads as 0 and any mirroring is reported as
    // a half turn about y.
    return {0, m.Mirrored() ? 180.f : 0.f, m.RotationDegrees()};
}

void GameObject::SetEulerAngles(Vec3 degrees)
{
    if (!parent_) {
        SetLocalEulerAngles(degrees);
        return;
    }
    // world = parent * local; a mirrored local turns the parent's rotation the other way.
    const Affine& pm = parent_->WorldMatrix();
    bool parentMirrored = pm.Mirrored();
    float parentZ = pm.RotationDegrees();
    bool worldMirrored = Mathf::Approximately(Mathf::NormalizeAngle(degrees.y), 180.f) !=
                         Mathf::Approximately(Mathf::NormalizeAngle(degrees.x), 180.f);
    bool localMirrored = worldMirrored != parentMirrored;
    // With an unmirrored parent at 30, a world angle of 90 needs a local 60. If the world is to be
    // mirrored as well, the local part mirrors and needs 90 + 30 = 120.
    float localZ = localMirrored ? degrees.z + parentZ : degrees.z - parentZ;
    SetLocalEulerAngles({0, localMirrored ? 180.f : 0.f, Mathf::NormalizeAngle(localZ)});
}

Vec3 GameObject::LossyScale() const
{
    Vec2 s = WorldMatrix().Scale();
    float z = localScale_.z;
    // The matrix scale covers only x and y, so depth is multiplied up the chain: 2 under a parent
    // of 3 gives 6.
    for (GameObject* o = parent_; o; o = o->parent_) z *= o->localScale_.z;
    return {s.x, s.y, z};
}

Vec3 GameObject::TransformPoint(Vec3 local) const
{
    return WorldMatrix().Apply(local);
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const
{
    return WorldMatrix().Inverse().Apply(world);
}

// --- search -----------------------------------------------------------------------------------

namespace {
// Depth first, parent before children, in sibling order. It loops over the live child lists, so
// match must not change the tree.
template <class F>
GameObject* Search(GameObject& o, F& match)
{
    if (!o.Alive()) return nullptr;
    if (o.ActiveInHierarchy() && match(o)) return &o;
    for (auto& child : o.Children())
        if (auto* found = Search(*child, match)) return found;
    return nullptr;
}

// Scenes are searched in index order and the persistent scene last, so an object there is found
// only if no other scene has a match.
template <class F>
GameObject* SearchScenes(F match)
{
    for (std::size_t i = 0; i < SceneManager::SceneCount(); ++i)
        for (GameObject* root : SceneManager::GetSceneAt(i)->RootObjects())
            if (auto* found = Search(*root, match)) return found;
    for (GameObject* root : SceneManager::PersistentScene().RootObjects())
        if (auto* found = Search(*root, match)) return found;
    return nullptr;
}

// Can stop at an inactive object, since everything below it is inactive too.
void CollectTagged(GameObject& o, std::string_view tag, std::vector<GameObject*>& out)
{
    if (!o.Alive() || !o.ActiveInHierarchy()) return;
    if (o.CompareTag(tag)) out.push_back(&o);
    for (auto& child : o.Children()) CollectTagged(*child, tag, out);
}
}  // namespace

GameObject* GameObject::FindByName(std::string_view name)
{
    return SearchScenes([name](GameObject& o) { return o.Name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    return SearchScenes([tag](GameObject& o) { return o.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < SceneManager::SceneCount(); ++i)
        for (GameObject* root : SceneManager::GetSceneAt(i)->RootObjects()) CollectTagged(*root, tag, out);
    for (GameObject* root : SceneManager::PersistentScene().RootObjects()) CollectTagged(*root, tag, out);
    return out;
}

// --- destruction ------------------------------------------------------------------------------

void GameObject::DestroyTree()
{
    if (destroying_) return;
    // Set before UpdateActivity, which then computes inactive whatever it is passed, so no hook
    // run from here on can switch the object on again. It also ends repeated calls at the check
    // above.
    destroying_ = true;
    // Disable everything first (the object and its subtree become inactive), then destroy.
    UpdateActivity(false);
    std::vector<Ref<GameObject>> children;
    children.reserve(children_.size());
    for (auto& c : children_) children.emplace_back(c.get());
    for (auto& child : children)
        if (auto* p = child.Get()) p->DestroyTree();
    std::vector<Ref<Component>> components;
    components.reserve(components_.size());
    for (auto& c : components_) components.emplace_back(c.get());
    for (auto& c : components)
        if (auto* p = c.Get()) p->Kill();
    // Comes last, so the object still counts as alive while its children and components are being
    // ended.
    MarkDead();
}

std::vector<GameObject*> Scene::RootObjects() const
{
    // Returns a separate list, so a caller's loop is not disturbed when roots are added or
    // removed.
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (r->Alive()) out.push_back(r.get());
    return out;
}

void Destroy(Object* object, float delay)
{
    if (!object || !object->Alive()) return;
    if (delay > 0) {
        WorldAccess::ScheduleDestroy(*object, delay);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // A child destroyed while its parent is being destroyed stays in the parent's list and is
        // freed along with it.
        go->DestroyTree();
        // The root of a destroyed subtree leaves the tree now; its memory goes at the end of the frame.
        if (go->parent_ && go->parent_->destroying_) return;
        // A hook run by DestroyTree may have destroyed this same object and detached it already;
        // both links are then null and there is nothing left to hand over.
        if (go->parent_ || go->scene_) WorldAccess::Bury(go->DetachFromParent());
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->Kill();
        if (c->owner_) WorldAccess::BuryComponentOf(*c->owner_);
    }
}

}  // namespace Engine
