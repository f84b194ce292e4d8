#pragma once
// Fills its own image (a Filled one) as far as the scene load has come.

#include "Engine/World/Ref.h"
#include "Framework/Scenes/LoadProgressListener.h"

namespace Engine::UI {
class Image;
}

namespace Qel {

class LoadingIndicator : public LoadProgressListener {
    ENGINE_COMPONENT(LoadingIndicator, LoadProgressListener)
public:
    Engine::Ref<Engine::UI::Image> indicator;

    static void Reflect(Engine::Schema<LoadingIndicator>&) {}

protected:
    void Awake() override;
    void ResetProgress() override;
    void ShowProgress(float value) override;
};

}  // namespace Qel
