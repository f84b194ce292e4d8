#pragma once
// Feeds one panel item's drag from the raw pointer: a press that lands on this object begins it,
// holding the pointer drags, and the release ends it. A second finger down stops the feed, so one
// item moves at a time.

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class DragHandler;

class DragHandlerController : public Engine::Component,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler {
    ENGINE_COMPONENT(DragHandlerController, Engine::Component)
public:
    Engine::Ref<DragHandler> draggedItem;
    bool activated = true;

    static void Reflect(Engine::Schema<DragHandlerController>& s);

    void OnPointerEnter(Engine::PointerEventData&) override { isEntered = true; }
    void OnPointerExit(Engine::PointerEventData&) override { isEntered = false; }
    void OnSucceededClick()
    {
        activated = true;
        isEntered = true;
    }

protected:
    void Update() override;

private:
    bool isEntered = false;
    bool startOnItem = false;
};

}  // namespace Game
