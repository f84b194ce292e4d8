/*
 * Keeps the run-wide map behind the header's templates; storing under an existing key replaces its
 * value.
 */
#include "Framework/Utils/BufferManager.h"

#include <map>

#include "Engine/World/RunStatic.h"

namespace Qel {
namespace {
Engine::RunStatic<std::map<std::string, std::any, std::less<>>> store;
}

void BufferManager::SetVar(std::string_view key, std::any value)
{
    (*store)[std::string(key)] = std::move(value);
}

void BufferManager::RemoveVar(std::string_view key)
{
    if (auto it = store->find(key); it != store->end()) store->erase(it);
}

const std::any* BufferManager::Find(std::string_view key)
{
    auto it = store->find(key);
    // The pointer leads into the map, so removing that key invalidates it.
    return it == store->end() ? nullptr : &it->second;
}

}  // namespace Qel
