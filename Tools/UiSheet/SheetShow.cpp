/*
 * Runs through the targets once, skipping empty references, then passes on progress unless it is
 * negative.
 */
#include "Tools/UiSheet/SheetShow.h"

#include "Engine/World/GameObject.h"
#include "Framework/Scenes/SceneLoaderBase.h"

void SheetShow::Start()
{
    for (auto& target : targets)
        if (target) target->SetActive(true);
    if (progress >= 0) Qel::SceneLoaderBase::ChangeLoadProgress(progress);
}

ENGINE_REGISTER_COMPONENT(SheetShow);
