#include "Game/Scripts/CustomSettings/SleeplessSceneOffer.h"

#include "Framework/Scenes/InitializeSceneOffer.h"
#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Game {

SleeplessSceneOffer::SleeplessSceneOffer()
{
    // Every scene where a child plays: the members from the intro on.
    for (const auto& member : Qel::EnumMembers<Scenes>::list)
        if (member.value >= Scenes::CutScene1 && member.value <= Scenes::TeaTime) slepless_scenes.emplace(member.name);
}

QEL_INITIALIZE_SCENE_OFFER(SleeplessSceneOffer);

}  // namespace Game
