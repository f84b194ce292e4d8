#pragma once
// Covers a piece of interface (a download button, say) with a cover object while the device has
// no connection, checking once a second of game time while enabled. With `forAssetBundlesOnly`
// it works only in a build with content bundles.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class GameObject;
}

namespace Qel {

class NoInternetPlug : public Engine::Component {
    ENGINE_COMPONENT(NoInternetPlug, Engine::Component)
public:
    static void Reflect(Engine::Schema<NoInternetPlug>& s);

    Engine::Ref<Engine::GameObject> plug;
    bool forAssetBundlesOnly = false;

    void Refresh();
    bool IsChecking() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RoutineHandle action;
};

}  // namespace Qel
