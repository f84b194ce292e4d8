#pragma once
// Keeps the drawing order of a scene's picture groups in step with their height: a group that
// stands higher is drawn behind one that stands lower. Every group carries a LayerElement; the
// controller re-sorts them all at a fixed period (and when one is added), never every frame.
// Within one sorting group the highest element gets its recorded orders plus 0, the next plus
// `layerStep`, and so on; a lower band goes below them all and an upper band above.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Dravik {

class LayerElement;

class LayerController : public Engine::Component {
    ENGINE_COMPONENT(LayerController, Engine::Component)
public:
    static void Reflect(Engine::Schema<LayerController>& s)
    {
        s.Field("updateIntencity", &Self::updateIntencity)
            .Field("layerStep", &Self::layerStep)
            .Method("ManualLayerRefresh", &Self::ManualLayerRefresh)
            .Method("RefreshAllLists_AddNewItems", &Self::RefreshAllLists_AddNewItems);
    }

    // The controller made last, or null once it is gone.
    static LayerController* Instance();

    void ManualLayerRefresh();
    void RefreshAllLists_AddNewItems();
    // Lists and refreshes a new element; one listed already changes nothing.
    void AddNewJustInstWorker(LayerElement& element);
    // Lists the object's element when new, and refreshes in either case.
    void AddNewJustInstWorker(Engine::GameObject& object);
    int GetMaxOrder() const;
    void RemoveNulls();

    const std::vector<Engine::Ref<LayerElement>>& Elements() const { return list_LayerElements; }

    float updateIntencity = 0.5f;
    int layerStep = 100;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine Refreshing();
    bool Lists(const LayerElement& element) const;

    std::vector<Engine::Ref<LayerElement>> list_LayerElements;
    int curDeltaCounter = 0;
};

}  // namespace Dravik
