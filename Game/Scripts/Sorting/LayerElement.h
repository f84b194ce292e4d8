#pragma once
// One picture group that takes part in depth sorting: it records the sorting orders of all
// renderers below it and can lay a temporary order over them (its recorded orders plus a step),
// which the scene's LayerController hands out by height. See LayerController.

#include <string>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Renderer2D;
class GameObject;
enum class MaskInteraction;
}  // namespace Engine

namespace Dravik {

class LayerElement : public Engine::Component {
    ENGINE_COMPONENT(LayerElement, Engine::Component)
public:
    struct OrdersLayerParams {
        int defaultOrderInLayer = 0;
        Engine::Ref<Engine::Renderer2D> currentRenderer;
        std::string defaultSortingLayerName;
    };

    static void Reflect(Engine::Schema<LayerElement>& s)
    {
        s.Field("isAllowedChangeLayer", &Self::isAllowedChangeLayer)
            .Field("sortLayer", &Self::sortLayer)
            .Field("sortLayerName", &Self::sortLayerName)
            .Field("ignore", &Self::ignore)
            .Field("lower", &Self::lower)
            .Field("upper", &Self::upper)
            .Field("lowerUpperPosition", &Self::lowerUpperPosition)
            .Field("isNeedZeroResort", &Self::isNeedZeroResort)
            .Method("SetSortLayerNameUI", &Self::SetSortLayerNameUI)
            .Method("ReturnDefaultOrderInLayer", &Self::ReturnDefaultOrderInLayer)
            .Method("CheckForNewItems", &Self::CheckForNewItems);
    }

    void SetTempOrderInLayer(int layerStep);
    // Recorded orders back; sorting layers stay as the last temporary order left them.
    void ReturnDefaultOrderInLayer();
    // Records renderers added below since (inactive ones too).
    void CheckForNewItems();
    // Dense ranks of the recorded defaults: 5, 5, 7, 20 become 0, 0, 1, 2.
    void RebuildDefaultOrder();
    int GetDefaultOrderOf(const std::string& name) const;
    int GetDefaultOrderOf(const Engine::GameObject& object) const;
    void SetSortLayer(int value) { sortLayer = value; }
    void SetSortLayerName(std::string value) { sortLayerName = std::move(value); }
    void SetSortLayerNameUI() { sortLayerName = "UI"; }
    void SetSpriteMaskInteraction(Engine::MaskInteraction mode);

    bool isAllowedChangeLayer = true;
    int sortLayer = 0;
    std::string sortLayerName = "Default";
    bool ignore = false, lower = false, upper = false;
    int lowerUpperPosition = 0;
    bool isNeedZeroResort = false;

    // Rebuilt by every refresh.
    std::vector<Engine::Ref<LayerElement>> list_MyChilds;
    std::vector<Engine::Ref<LayerElement>> list_MyParents;
    bool iAmChild = false;
    std::vector<OrdersLayerParams> list_defaultOrderParams;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Record(bool onlyNew);
};

}  // namespace Dravik
