#pragma once
// The tea party: the child taps the tea box, puts into the teapot the berries and then the herbs
// that the patient's think cloud asks for, boils the kettle, pours the tea and drops in the sugar.
// Then the patient is calm, and the visit goes back to the first cabinet, which lets it pass.

#include <vector>

#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class Kettle;
class ObjectInteraction;
class Sugar;
class TeaBox;
class TeaCup;
class TeaItemUIController;
class TeaPotController;
class TeaTimeCloudAnimation;
class WantedTea;

class TeaTimeSceneController : public ACabinetController {
    ENGINE_COMPONENT(TeaTimeSceneController, ACabinetController)
public:
    static constexpr float dragHintDelay = 0.2f;
    static constexpr float hintScale = 1;

    int teaToLevelCompletion = 4;
    Engine::Ref<Kettle> _kettle;
    Engine::Ref<Sugar> _sugar;
    Engine::Ref<TeaBox> _teaBox;
    Engine::Ref<TeaPotController> _teapot;
    Engine::Ref<TeaCup> _teacup;
    std::vector<Engine::Ref<WantedTea>> _wantedHerbTea;
    std::vector<Engine::Ref<WantedTea>> _wantedBerryTea;
    Engine::Ref<TeaTimeCloudAnimation> teaCloud;
    Engine::Ref<Engine::UI::RectTransform> herbsPanel;
    Engine::Ref<Engine::UI::RectTransform> berriesPanel;
    // Where the drag hint ends, in the teapot's mouth.
    Engine::Ref<Engine::GameObject> dropPos;
    std::vector<Engine::Ref<TeaItemUIController>> teaBerriesItems;
    std::vector<Engine::Ref<TeaItemUIController>> teaHerbsItems;

    static void Reflect(Engine::Schema<TeaTimeSceneController>& s);

    void StartBerriesTeaStep();
    void StartHerbsTeaStep();
    int TeaCounter() const { return teaCounter; }
    WantedTea* TargetTea() const { return targetTea.Get(); }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnItemInteractable(ObjectInteraction* item);
    void OnItemChosen(ObjectInteraction* item);
    void OnTeaBoxTap();
    void OnItemDrop(TeaItemUIController* item);
    void OnStartWater();
    void OnFinishWater();
    void OnFillStarted();
    void OnFillFinished();
    void OnSugarAdded();
    void OnSugarFinished();
    // The patient's joy, once, then back to sitting.
    void Cheer();
    // Orders one of the pictures not yet ordered; false when every one has been.
    bool ShowRandomTea(const std::vector<Engine::Ref<WantedTea>>& list);
    void NextOrder(const std::vector<Engine::Ref<WantedTea>>& list,
                   const std::vector<Engine::Ref<TeaItemUIController>>& items);
    void RequestDragHint(const std::vector<Engine::Ref<TeaItemUIController>>& items);
    void StartKettleStep();
    void Speak(const char* line);

    Engine::RoutineHandle delayFDragFingerRoutine;
    Engine::Ref<Engine::GameObject> patient;
    Engine::Ref<WantedTea> targetTea;
    int teaCounter = 0;
    bool herbsTeaStarted = false;
    bool finished = false;
};

}  // namespace Game
