#pragma once
// The developer menu's test overlay, kept across scenes on the service object: a button with the
// frame rate that opens the scene, advert and time information, and, once errors were logged, a
// button that shows them and one that copies them.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Qel {

class TestHelper : public Engine::Component {
    ENGINE_COMPONENT(TestHelper, Engine::Component)
public:
    static constexpr int overlayOrder = 32000;

    int errorsCount = 0;
    int interShownCount = 0;
    int lastFPS = 0;
    bool open = true;
    std::string totalSystemInfo;
    std::string errorsList;

    static void Reflect(Engine::Schema<TestHelper>&) {}

    // The FPS colour: red below 15, orange below 50, none from 50.
    static std::string FpsColourTag(int fps);
    void Refresh();
    void ToggleOpen();
    void ShowErrors(bool show);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnLog(int level, const std::string& text);
    void OnFullscreenAd(bool visible);
    void Build();

    int sink = 0;
    std::string sceneName;
    float sceneSince = 0;
    float nextUpdateTime = 0;
    Engine::GameObject* overlay = nullptr;
    Engine::UI::Text* mainLabel = nullptr;
    Engine::GameObject* infoPanel = nullptr;
    Engine::UI::Text* info = nullptr;
    Engine::UI::Button* errorsButton = nullptr;
    Engine::UI::Text* errorsLabel = nullptr;
    Engine::GameObject* copyButton = nullptr;
    Engine::GameObject* errorView = nullptr;
    Engine::UI::Text* errorText = nullptr;
};

}  // namespace Qel
