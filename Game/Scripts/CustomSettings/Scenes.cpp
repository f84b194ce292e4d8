#include "Game/Scripts/CustomSettings/Scenes.h"

#include "Engine/World/FieldCodec.h"

namespace Game {

std::string_view SceneName(Scenes scene)
{
    return Qel::EnumName(scene);
}

Scenes SceneFromName(std::string_view name)
{
    return Qel::EnumFromName<Scenes>(name, true).value_or(Scenes::None);
}

namespace {
// Scene files name a target scene by its member, as in target="Reception".
const bool registered = [] {
    for (const auto& m : Qel::EnumMembers<Scenes>::list)
        Engine::EnumNames<Scenes>::names.emplace_back(std::string(m.name), m.value);
    return true;
}();
}  // namespace

}  // namespace Game
