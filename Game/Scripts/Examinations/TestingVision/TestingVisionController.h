#pragma once
// The vision test: the child picks one of three eye charts on the wall, the chart comes close,
// and a ring and a pointer mark a symbol of one row; the child taps the answer button that shows
// the same symbol. A right answer goes to the next, smaller row, a wrong one back a row (never
// below the first). After the fifth row the colour plates follow, each once in random order, and
// the child finds the figure the doctor names. The card then checks the vision test off.

#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/Examinations/Shared/ExaminationEnding.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismElementsTypes.h"

namespace Engine {
class Camera;
class SkeletonAnimation;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

class ButtonSymbol;
class CircleRotation;
class DaltonismTable;
class Table;
class TableOnWall;

class TestingVisionController : public ACabinetController {
    ENGINE_COMPONENT(TestingVisionController, ACabinetController)
public:
    static inline Engine::Event<> right;
    static inline Engine::Event<> wrong;
    static inline Engine::Event<> onFinish;
    static inline Engine::Event<> onFinishGoExit;
    // The object name of the symbol to find, once the pointer is on it.
    static inline Engine::Event<const std::string&> symbolSet;

    static constexpr int lastRow = 5;
    static constexpr float voiceInterval = 0.2f;
    static constexpr float wallChartsSeconds = 0.5f;
    static constexpr float wallChartHintDelay = 0.5f;
    static constexpr float pointerSeconds = 1;
    static constexpr float answerHintDelay = 4.5f;
    static constexpr float zoomSeconds = 1;
    static constexpr float chartZoom = 0.7f;
    static constexpr float panelSeconds = 0.2f;
    static constexpr float panelHiddenY = -115;
    static constexpr float pointerBeyondScreen = 10;
    static constexpr float wallChartHintScale = 1;
    static constexpr float answerHintScale = 0.5f;
    static constexpr float plateHintScale = 0.8f;
    // Half the doctor's width, to keep him clear of a close view's edge.
    static constexpr float doctorHalfWidth = 1.2f;

    Engine::Ref<Engine::Camera> UICamera;
    std::vector<Engine::Ref<ButtonSymbol>> buttons;
    std::vector<Engine::Ref<TableOnWall>> tablesOnWall;
    Engine::Ref<Engine::GameObject> tablesOnWallHolder;
    // Inactive charts in the scene; each belongs to the wall chart of the same object name.
    std::vector<Engine::Ref<Table>> tablesTemplates;
    std::vector<Engine::Ref<DaltonismTable>> daltonismTablesTemplates;
    Engine::Ref<Engine::UI::RectTransform> symbolsPanel;
    Engine::Ref<Engine::GameObject> tableInstantiatePos;
    Engine::Ref<CircleRotation> circleController;
    Engine::Ref<Engine::GameObject> pointer;
    Engine::Ref<Engine::SkeletonAnimation> doctor;
    // Where the cameras look while a chart is read and while the plates are shown.
    Engine::Vec3 chartCameraPosition{0, 2.2f, -10};
    Engine::Vec3 plateCameraPosition{0.2f, -0.06f, -10};
    float plateCameraSize = 3;
    // The offset of the answer hint from the button's place.
    Engine::Vec3 answerHintOffset{0, -0.1f, 0};

    static void Reflect(Engine::Schema<TestingVisionController>& s);

    void Final();

    int RowNumber() const { return rowNumber; }
    Table* Chart() const { return table.Get(); }
    DaltonismTable* Plate() const { return daltonismTable.Get(); }
    // The indices of the plate templates shown so far, in order.
    const std::vector<int>& ShownPlates() const { return memoryList; }
    ButtonSymbol* TargetButton() const { return targetSymbol.Get(); }
    bool Ending() const { return ending.Started(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowWallCharts();
    void OnTableOnWallTapOn(const std::string& name);
    void CheckButton(const std::string& name);
    void OnIsTarget(Engine::GameObject* button);
    void OnDaltonismElementTapOn(DaltonismElementsTypes type);
    void Right();
    void Wrong();
    // The chart's next row after the voice that asks for it: target, ring, buttons, pointer.
    void AskRow(const std::string& voice);
    void SetButton();
    void OnPointerArrived(int forLayout);
    void RequestAnswerHint(int forLayout);
    void CancelAnswerHint();
    void EnableButtons(bool enable);
    void ShowSymbolsPanel(bool show);
    void EndChart();
    void SetDaltonismTable();
    void MoveCameras(Engine::Vec3 position, float size);
    // A close view shows the patient alone beside the chart or the plate: the doctor steps out past
    // its right edge, and back to his place when the camera goes back to the room.
    void DoctorMakesRoom(Engine::Vec3 position, float size);
    Scenes NextScene() const;

    Engine::Ref<ButtonSymbol> targetSymbol;
    Engine::Ref<Engine::GameObject> targetDaltonosmItem;
    std::vector<int> memoryList;
    std::string soundName;
    Engine::Ref<Table> table;
    Engine::Ref<DaltonismTable> daltonismTable;
    int rowNumber = 1;
    bool hintPlayed = false;
    bool imgFinded = false;
    bool plateFound = false;
    std::vector<DaltonismElementsTypes> targetTableDaltonismTypes;
    int indexTargetDaltonismElement = 0;
    float startSizeCam = 5.4f;
    // Where the doctor stood before he made room; not a number while he is there.
    float doctorHome = std::numeric_limits<float>::quiet_NaN();
    // Counts the button layouts; a pointer or a hint asked for an older layout comes too late.
    int layout = 0;
    int answeredLayout = -1;
    Engine::RoutineHandle answerHint;
    ExaminationEnding ending;
};

}  // namespace Game
