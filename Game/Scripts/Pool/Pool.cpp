/*
 * Keeps named pools of reusable copies and the component that fills them. PoolSetup builds the
 * parts on Awake and passes them to PoolManager, which creates the common parent and one
 * ObjectPooling for each part with a template. PoolManager::GetObject finds the part by name,
 * takes a free copy, places it and switches it on; ReturnToPool switches it off again. No list of
 * free copies is kept: a copy's active state is the only record.
 */
#include "Engine/World/RunStatic.h"
#include "Engine/World/Template.h"
#include "Game/Scripts/Pool/ObjectPooling.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/Pool/PoolObject.h"
#include "Game/Scripts/Pool/PoolSetup.h"

namespace Game {

namespace {
struct Registry {
    std::vector<PoolManager::PoolPart> pools;
    Engine::Ref<Engine::GameObject> objectsParent;
    bool started = false;
};
Engine::RunStatic<Registry> registry;
Engine::RunStatic<Engine::Ref<PoolSetup>> setupInstance;
}  // namespace

void PoolObject::ReturnToPool()
{
    Engine::GameObject* pool = nullptr;
    // Inactive objects with the tag are passed over, and the first active one becomes the new
    // parent.
    for (auto* o : Engine::GameObject::FindGameObjectsWithTag(PoolManager::PoolTag))
        if (o->ActiveInHierarchy()) {
            pool = o;
            break;
        }
    auto& self = gameObject();
    if (!pool || !self.Parent()) return;
    self.SetParent(pool, true);
    // Switching off is what frees the copy, since ObjectPooling looks only at the active state;
    // the move home keeps it from depending on its last parent.
    self.SetActive(false);
}

void ObjectPooling::Initialize(int count, PoolObject& sampleObject, Engine::GameObject* parent)
{
    objects.clear();
    sample = sampleObject;
    objectsParent = parent;
    // A count of zero makes no copies, and the first request then grows the pool.
    for (int i = 0; i < count; ++i) AddObject(sampleObject, parent);
}

PoolObject* ObjectPooling::AddObject(PoolObject& sampleObject, Engine::GameObject* parent)
{
    auto& copy = Engine::Instantiate(sampleObject.gameObject(), parent);
    copy.SetName(sampleObject.gameObject().Name());
    auto* marker = copy.GetComponent<PoolObject>();
    // A copy left active under an active parent would count as in use and never be handed out.
    copy.SetActive(false);
    objects.emplace_back(marker);
    return marker;
}

PoolObject* ObjectPooling::GetObject()
{
    // Copies that no longer exist are skipped. The test covers the whole hierarchy, so a copy that
    // is itself on under a switched-off parent is free too.
    for (auto& object : objects)
        if (auto* o = object.Get(); o && !o->gameObject().ActiveInHierarchy()) return o;
    // Grown from the template rather than from a copy in use, so that a copy's changed state
    // never spreads and an empty pool can grow.
    auto* from = sample.Get();
    if (!from) return nullptr;
    return AddObject(*from, objectsParent.Get());
}

void PoolManager::Initialize(std::vector<PoolPart> newPools)
{
    auto& r = *registry;
    r.pools = std::move(newPools);
    auto& parent = Engine::GameObject::Create("Pool");
    parent.SetTag(PoolTag);
    r.objectsParent = parent;
    r.started = true;
    for (auto& part : r.pools) {
        // Clears whatever the caller passed in, so a part without a template ends up with no pool
        // and GetObject returns null for it.
        part.ferula.reset();
        auto* sample = part.poolTemplate.Get();
        if (!sample) continue;
        part.ferula = std::make_shared<ObjectPooling>();
        part.ferula->Initialize(part.count, *sample, &parent);
    }
}

Engine::GameObject* PoolManager::GetObject(std::string_view name, Engine::Vec3 position, Engine::GameObject* parent)
{
    auto& r = *registry;
    if (!r.started) return nullptr;
    for (auto& part : r.pools) {
        // The first part with the name decides, even when it has no pool; a later part of the same
        // name is not reached.
        if (part.name != name) continue;
        if (!part.ferula) return nullptr;
        auto* copy = part.ferula->GetObject();
        if (!copy) return nullptr;
        auto& object = copy->gameObject();
        // Position and parent are set before activation, so code that runs when the copy is
        // switched on finds it already in place.
        object.SetPosition(position);
        // A copy handed back under a parent that was switched off since is taken home first, so
        // that it shows when switched on.
        if (auto* target = parent ? parent : r.objectsParent.Get()) object.SetParent(target, true);
        object.SetActive(true);
        return &object;
    }
    return nullptr;
}

const std::vector<PoolManager::PoolPart>& PoolManager::Pools()
{
    return registry->pools;
}

Engine::GameObject* PoolManager::ObjectsParent()
{
    return registry->objectsParent.Get();
}

PoolSetup* PoolSetup::Instance()
{
    return setupInstance->Get();
}

void PoolSetup::Awake()
{
    // The reference is empty again once the earlier set-up is gone, which lets a later one start a
    // new registry.
    if (setupInstance->Get()) return;
    *setupInstance = Engine::Ref<PoolSetup>(this);
    Initialize();
}

void PoolSetup::Initialize()
{
    std::vector<PoolManager::PoolPart> parts;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        PoolManager::PoolPart part;
        // An empty template slot still yields a part, with no name, so parts keep the same indices
        // as the templates.
        if (auto* t = templates[i].Get()) part.name = t->gameObject().Name();
        part.poolTemplate = templates[i];
        // Three templates with counts {5} give 5, 1 and 1 copies.
        part.count = i < counts.size() ? counts[i] : 1;
        parts.push_back(std::move(part));
    }
    PoolManager::Initialize(std::move(parts));
}

ENGINE_REGISTER_COMPONENT(PoolObject);
ENGINE_REGISTER_COMPONENT(PoolSetup);

}  // namespace Game
