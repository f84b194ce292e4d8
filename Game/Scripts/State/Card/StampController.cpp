/*
 * Picks the stamp the card wants and judges each flying stamp that touches the slot. The wanted
 * picture is kept nowhere but in stampSpriteRenderer, so whatever that renderer shows is what an
 * arriving stamp is compared with.
 */
#include "Game/Scripts/State/Card/StampController.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Random.h"
#include "Game/Scripts/State/Card/MovableStamp.h"

namespace Game {

void StampController::Reflect(Engine::Schema<StampController>& s)
{
    s.Field("collider", &Self::collider)
        .Field("allStamps", &Self::allStamps)
        .Field("stampSpriteRenderer", &Self::stampSpriteRenderer);
}

void StampController::SetRandStamp()
{
    if (allStamps.empty() || !stampSpriteRenderer) {
        Engine::Log::Error("{} needs its stamps and the renderer that shows them", gameObject().Path());
        return;
    }
    // The draw ignores the current picture, so the same stamp can come up twice running.
    auto picture = allStamps[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(allStamps.size())))];
    stampSpriteRenderer->sprite = picture;
    stampSet.Raise(picture);
}

void StampController::ColliderEnable(bool enable)
{
    if (collider) collider->SetEnabled(enable);
}

void StampController::OnTriggerEnter2D(Engine::Collider2D& other)
{
    if (!other.gameObject().CompareTag(stampTag)) return;
    Engine::Log::Info("Stamp");
    auto* flying = other.gameObject().GetComponent<MovableStamp>();
    if (!flying) return;
    auto wanted = stampSpriteRenderer ? stampSpriteRenderer->sprite : nullptr;
    // The test runs one way: a wanted "heart" accepts "heart_2", but a wanted "heart_2" refuses
    // "heart". A missing picture on either side counts as a mismatch.
    auto offered = flying->GetSprite();
    // The pictures of one stamp share a name stem, so a variant of the wanted one counts.
    if (wanted && offered && offered->name.starts_with(wanted->name)) {
        // Switched off before anything else so that no further stamp is judged;
        // MainCardController::Reset switches it on again.
        ColliderEnable(false);
        stampSpriteRenderer->sprite = offered;
        flying->OnCertificateCollision();
        stampInPos.Raise();
    } else {
        flying->MoveInStart();
    }
}

ENGINE_REGISTER_COMPONENT(StampController);

}  // namespace Game
