#pragma once
// The base of the scene components that work with content bundles: each sets itself up with Init
// when it is created and bundles are allowed, and removes itself otherwise, so a scene that carries
// them plays the same with the shipped content.

#include "Engine/World/Component.h"

namespace Qel::AssetBundles {

class BundleBehaviour : public Engine::Component {
    ENGINE_COMPONENT(BundleBehaviour, Engine::Component)
public:
    virtual void Init() = 0;

protected:
    // Derived classes that wake too call this first.
    void Awake() override;
};

}  // namespace Qel::AssetBundles
