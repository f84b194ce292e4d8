#pragma once
// A menu row for the device's quality level: a label, a fill bar and two arrows. The chosen level
// is saved at once and takes effect when the menu closes; a saved level is applied when a menu is
// made.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct PointerEventData;
}
namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Qel {

class PointerClickHandler;

class QualitySettingsMenu : public Engine::Component {
    ENGINE_COMPONENT(QualitySettingsMenu, Engine::Component)
public:
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";
    static void Reflect(Engine::Schema<QualitySettingsMenu>& s);

    Engine::Ref<Engine::UI::Text> levelName;
    Engine::Ref<Engine::UI::RectTransform> fillProgress;
    Engine::Ref<PointerClickHandler> increaseLevel;
    Engine::Ref<PointerClickHandler> decreaseLevel;
    int targetLevel = 0;
    int levelCount = 0;

    void SetLevel(int level);
    void IncreaseLevel(Engine::PointerEventData& data);
    void DecreseLevel(Engine::PointerEventData& data);
    virtual std::string GetLevelName(int level) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Qel
