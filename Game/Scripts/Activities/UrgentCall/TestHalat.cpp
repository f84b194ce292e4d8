/*
 * Awake looks the skeleton up once, and both later methods do nothing without it; each animation
 * goes on track 0 and plays once, unlooped.
 */
#include "Game/Scripts/Activities/UrgentCall/TestHalat.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Input/Input.h"
#include "Engine/World/GameObject.h"

namespace Game {

void TestHalat::Awake()
{
    skeleton = gameObject().GetComponent<Engine::SkeletonAnimation>();
}

void TestHalat::Start()
{
    if (auto* s = skeleton.Get()) s->SetAnimation(0, "halat_0", false);
}

void TestHalat::Update()
{
    auto* s = skeleton.Get();
    if (!s) return;
    if (Engine::Input::GetMouseButtonDown(0)) s->SetAnimation(0, "run_telega_1_box_toy", false);
    if (Engine::Input::GetMouseButtonDown(1)) {
        // Emptied first, so the new animation does not take over from one still on track 0.
        s->GetState().ClearTracks();
        s->SetAnimation(0, "run_telega_0_box_toy", false);
    }
}

ENGINE_REGISTER_COMPONENT(TestHalat);

}  // namespace Game
