/*
 * Switches off any pooled object that enters the trigger, raising no event and touching no count;
 * other colliders are ignored.
 */
#include "Game/Scripts/Activities/Collecting/ReturnToPoolCollider.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Pool/PoolObject.h"

namespace Game {

void ReturnToPoolCollider::OnTriggerEnter2D(Engine::Collider2D& other)
{
    if (other.gameObject().GetComponent<PoolObject>()) other.gameObject().SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ReturnToPoolCollider);

}  // namespace Game
