#pragma once
// The base of the loading interface's pieces: while enabled it follows the scene loader's
// progress (0 to 1), starting from an empty state each time it is enabled.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel {

class LoadProgressListener : public Engine::Component {
    ENGINE_COMPONENT(LoadProgressListener, Engine::Component)
public:
    static void Reflect(Engine::Schema<LoadProgressListener>&) {}

protected:
    // The empty state, shown on enabling before any report.
    virtual void ResetProgress() = 0;
    virtual void ShowProgress(float value) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed(float value) { ShowProgress(value); }
};

}  // namespace Qel
