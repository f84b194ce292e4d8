/*
 * Controls one pooled finger: whether it is free, whether its object is active, its size and its
 * animation. The free flag and the active state are separate, so a hidden finger can still be
 * taken.
 */
#include "Framework/Tutorials/Finger.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"
#include "Framework/Tutorials/FingerUtils.h"

namespace Qel::Tutorials {

ENGINE_REGISTER_COMPONENT(Finger);

void Finger::Reflect(Engine::Schema<Finger>& s)
{
    s.Field("skeleton", &Self::skeleton);
}

void Finger::Awake()
{
    if (!skeleton) skeleton = gameObject().GetComponent<Engine::SkeletonAnimation>();
}

void Finger::Show()
{
    gameObject().SetActive(true);
}

void Finger::Hide()
{
    gameObject().SetActive(false);
}

void Finger::Release()
{
    avaliable = true;
    // The flag above is set even when the object is gone; only the object itself needs the check.
    if (Alive()) gameObject().SetActive(false);
}

void Finger::Ocupy()
{
    avaliable = false;
}

void Finger::Scale(float s)
{
    gameObject().SetLocalScale({s, s, s});
}

void Finger::Pause()
{
    // Freezes the figure in its present pose; Release does not undo this, so the next user has to
    // call Resume.
    if (skeleton) skeleton->timeScale = 0;
}

void Finger::Resume()
{
    if (skeleton) skeleton->timeScale = 1;
}

void Finger::SetAnimation(FingerAnimations first, FingerAnimations second, bool loop)
{
    // None becomes an empty name here, which means no second animation.
    SetAnimation(std::string(FingerAnimationName(first)), std::string(FingerAnimationName(second)), loop);
}

void Finger::SetAnimation(const std::string& first, const std::string& second, bool loop)
{
    FingerUtils::SetSkeletonAnimation(skeleton.Get(), first, second, loop);
}

}  // namespace Qel::Tutorials
