/*
 * Keeps one shared list that raycasters join when constructed and leave when destroyed, and ranks
 * two hits by the first key on which they differ.
 */
#include "Engine/Input/Raycaster.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<Raycaster*>& Registry()
{
    static std::vector<Raycaster*> all;
    return all;
}
}  // namespace

Raycaster::Raycaster()
{
    Registry().push_back(this);
}

Raycaster::~Raycaster()
{
    std::erase(Registry(), this);
}

const std::vector<Raycaster*>& Raycaster::All()
{
    return Registry();
}

bool NearerHit(const RaycastResult& a, const RaycastResult& b)
{
    if (a.isInterface != b.isInterface) return a.isInterface;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Hits equal on every key compare false both ways, as a sort requires.
    return a.depth < b.depth;
}

}  // namespace Engine
