#pragma once
// Shows how far the scene load has come on its own text, as a percentage with one decimal
// ("45.0%"); empty until the first report.

#include <string>

#include "Engine/World/Ref.h"
#include "Framework/Scenes/LoadProgressListener.h"

namespace Engine::UI {
class Text;
}

namespace Qel {

class LoadingPercent : public LoadProgressListener {
    ENGINE_COMPONENT(LoadingPercent, LoadProgressListener)
public:
    Engine::Ref<Engine::UI::Text> percent_field;

    static void Reflect(Engine::Schema<LoadingPercent>&) {}

    static std::string Format(float value);

protected:
    void Awake() override;
    void ResetProgress() override;
    void ShowProgress(float value) override;
};

}  // namespace Qel
