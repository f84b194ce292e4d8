#pragma once
// The tutorial finger on its pooled scene object: a figure with the gesture animations. The
// manager hands it out and takes it back; tutorials show, hide, scale and animate it.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Framework/Tutorials/FingerAnimations.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Qel::Tutorials {

class Finger : public Engine::Component {
    ENGINE_COMPONENT(Finger, Engine::Component)
public:
    static void Reflect(Engine::Schema<Finger>& s);

    Engine::Ref<Engine::SkeletonAnimation> skeleton;

    bool isAvaliable() const { return avaliable; }

    void Show();
    void Hide();
    // Back to the pool: free, and inactive while its object still exists.
    void Release();
    void Ocupy();
    void Scale(float s);
    void Pause();
    void Resume();
    // `second`, when not None, is queued after `first`; only a lone animation loops.
    void SetAnimation(FingerAnimations first, FingerAnimations second, bool loop);
    // The same by name; an empty second name means none.
    void SetAnimation(const std::string& first, const std::string& second, bool loop);

protected:
    void Awake() override;

private:
    bool avaliable = true;
};

}  // namespace Qel::Tutorials
