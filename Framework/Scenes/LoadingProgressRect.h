#pragma once
// A progress bar: its own rectangle's right edge (the upper anchor's x) follows the scene load
// from the left of its parent (0) to the right (1).

#include "Engine/World/Ref.h"
#include "Framework/Scenes/LoadProgressListener.h"

namespace Engine::UI {
class RectTransform;
}

namespace Qel {

class LoadingProgressRect : public LoadProgressListener {
    ENGINE_COMPONENT(LoadingProgressRect, LoadProgressListener)
public:
    Engine::Ref<Engine::UI::RectTransform> transform;

    static void Reflect(Engine::Schema<LoadingProgressRect>&) {}

protected:
    void Awake() override;
    void ResetProgress() override;
    void ShowProgress(float value) override;
};

}  // namespace Qel
