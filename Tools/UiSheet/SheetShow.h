#pragma once
// A sheet scene's helper: on its first frame it switches on the objects that a service hides
// when it is made (the fade's cover and its loading interface), and reports a load progress,
// so that a sheet can show them as they look in the middle of a scene change.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

class SheetShow : public Engine::Component {
    ENGINE_COMPONENT(SheetShow, Engine::Component)
public:
    std::vector<Engine::Ref<Engine::GameObject>> targets;
    // Below 0: no report.
    float progress = -1;

    static void Reflect(Engine::Schema<SheetShow>& s)
    {
        s.Field("targets", &Self::targets).Field("progress", &Self::progress);
    }

protected:
    void Start() override;
};
