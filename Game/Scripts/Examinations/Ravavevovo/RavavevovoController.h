#pragma once
// The injections scene: the last examination of a visit. The child wipes the patient's arm with
// cotton wool, picks a syringe the doctor then shows, fills it from the bottle of the colour the
// nurse names, cheers the frightened patient up with the bookcase toys, gives the gentle
// injection, puts on a plaster and a sticker and stamps the card. The operations run in the
// order of InjectionOperationType; only the current one's tool button can be tapped, and it
// glows. At the end the friends run into a huddle and the reception opens.

#include <memory>
#include <vector>

#include "Engine/World/Event.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/Injection/InjectionOperationType.h"

namespace Engine {
class Camera;
class SkeletonAnimation;
struct Sprite;
namespace UI {
class RectTransform;
class Slider;
}  // namespace UI
}  // namespace Engine

namespace Game {

class AItemInjectionController;
class AButtonInjectionController;
class ButtonDoneController;
class CircleBarController;
class DocController;
class RavavevovoCharacter;
class Stamps;

// An instrument and the operation it serves; written "STERILIZATION #cotton" in the scene.
struct MovableRavavevovoInstruments {
    InjectionOperationType operationType = InjectionOperationType::STERILIZATION;
    Engine::Ref<AItemInjectionController> instrument;
};

class RavavevovoController : public ACabinetController {
    ENGINE_COMPONENT(RavavevovoController, ACabinetController)
public:
    // The drawn colour: the number of the voice line that names it.
    static inline Engine::Event<int> randBottleColorSet;
    static constexpr int firstColor = 160;
    static constexpr int lastColor = 168;
    static constexpr float hintDelay = 0.2f;
    static constexpr float voiceGap = 0.2f;
    static constexpr float calmStep = 0.05f;

    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<CircleBarController> circleBar;
    std::vector<MovableRavavevovoInstruments> movableInstruments;
    // The tool buttons; each carries its operation.
    std::vector<Engine::Ref<AButtonInjectionController>> instrumentsButtons;
    Engine::Ref<Engine::SkeletonAnimation> tibbo, wendle, blusette, vemmVemm;
    Engine::Ref<Engine::GameObject> tibboPosVemm, wendlePosVemm, blusettePosVemm;
    // The friends' running motions, by figure.
    std::string tibboRun = "run_telega_1_tibbo", wendleRun = "run_hat", blusetteRun = "run_blusette_1";
    Engine::Ref<Engine::UI::RectTransform> instrumentalPanel, injectorSkinsPanel, plastersPanel, stickersPanel,
        stampsPanel, emotionsIndicator;
    Engine::Ref<Engine::UI::Slider> emotionsFilled;
    Engine::Ref<ButtonDoneController> choosingDoneButton;
    Engine::Ref<Engine::GameObject> trayWithBottles;
    std::vector<Engine::Ref<Engine::GameObject>> toysInBookCase;
    Engine::Ref<DocController> docController;
    Engine::Ref<Engine::GameObject> cottonButtonPos, injectorButtonPos, plastersButtonPos, stickersButtonPos,
        injectorSkinItemPos, plastersSkinItemPos, stickersSkinItemPos, doneButtonPos, toysPos, injectorTapPos1,
        injectorTapPos2, injectorDragNDropPoses1Start;
    std::vector<Engine::Ref<Engine::GameObject>> cottonDragNDropPoses, injectorDragNDropPoses2;
    // The stamp buttons, to find the one the card wants.
    std::vector<Engine::Ref<Stamps>> stampButtons;
    // The views the cameras take: close to the patient's arm, and on the huddle at the end.
    Engine::Vec3 cameraInPosition{1.11f, -1.16f, -10};
    float cameraInScale = 0.7f;
    Engine::Vec3 cameraFinalPosition{-0.7f, -1.65f, -10};
    float cameraFinalSize = 2.7f;
    // The view on the tray and the syringe while the syringe is filled, close enough that each
    // bottle is a finger wide; a size of 0 leaves the cameras where they are.
    Engine::Vec3 bottleCameraPosition{0, 0, -10};
    float bottleCameraSize = 0;

    static void Reflect(Engine::Schema<RavavevovoController>& s);

    int OperationIndex() const { return operationIndex; }
    Engine::GameObject* TargetBottle() const { return targetBottle.Get(); }
    Engine::GameObject* TargetStamp() const { return targetStamp.Get(); }
    RavavevovoCharacter* Patient() const { return charController.Get(); }
    bool Calm() const { return calm; }

    void OnOperationFinished();
    void OnButtonInventarPanelTap(InjectionOperationType type);
    void OnButtonAuxiliaryPanelTap(InjectionOperationType type, std::shared_ptr<Engine::Sprite> picture);
    void OnToyInBookCaseTapOn();
    void Final();
    // Draws the colour of the bottle to fill from and tells the bottles.
    int SetBottleColor();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ActivateMovableInstrument(InjectionOperationType type);
    void DeactivateMovableInstrument(InjectionOperationType type);
    void SetSpriteToMovableInstrument(InjectionOperationType type, const std::shared_ptr<Engine::Sprite>& sprite);
    void EnableMovableInstrumentCollider(InjectionOperationType type, bool enable);
    void FinishOperationByMovableInstrument(InjectionOperationType type);
    void DeactivateAllInstrumentButtons();
    void ActivateInstrumentButton(InjectionOperationType type);
    void ActivateInBookCaseToys(bool enable);

    void OnCharacterNeedToStartSterilization();
    void OnBarFilled();
    void OnInjectorInBottle();
    void OnInjectorFilled();
    void OnInjectorInChar();
    void OnDocDemonstarateStarted();
    void OnDocDemonstarateFinished();
    void OnDocCottonGivenFinished();
    void OnStampInPos();
    void OnChoosingDoneButtonTap();
    void ShowFinishButton(const std::vector<std::shared_ptr<Engine::Sprite>>& parts);
    void OnBottleSet(Engine::GameObject* bottle);
    void OnStampSet(Engine::GameObject* stamp);
    void StampPrompt();
    void StartCalming();
    void PatientCalm();
    Engine::GameObject* FindTargetStamp();

    void Slide(const Engine::Ref<Engine::UI::RectTransform>& panel, bool show);
    void SlideTop(const Engine::Ref<Engine::UI::RectTransform>& panel, bool show);
    void HintTapLater(const Engine::Ref<Engine::GameObject>& at, float scale, Engine::Vec3 offset = {});
    void MoveCameras(float size, Engine::Vec3 position, bool withInterface);
    Engine::Routine StartVemmVemm();

    int operationIndex = -1;
    InjectionOperationType currentOperation = InjectionOperationType::STERILIZATION;
    float startOrtoSize = 5;
    Engine::Ref<Engine::GameObject> targetBottle;
    Engine::Ref<Engine::GameObject> targetStamp;
    Engine::Ref<RavavevovoCharacter> charController;
    Engine::RoutineHandle _vemmVemm;
    bool syringeChosen = false;
    bool choiceDone = false;
    bool calming = false;
    bool calm = false;
    bool stampLanded = false;
    // Plaster and sticker: the look picked, once each.
    bool plasterPicked = false;
    bool stickerPicked = false;
};

}  // namespace Game

namespace Engine {

template <>
struct FieldCodec<Game::MovableRavavevovoInstruments> {
    static void Parse(std::string_view t, Game::MovableRavavevovoInstruments& out, LoadContext& ctx)
    {
        auto blank = t.find(' ');
        if (blank == std::string_view::npos) {
            ctx.Error(R"(an instrument is written "OPERATION #object", not ")" + std::string(t) + "\"");
            return;
        }
        FieldCodec<Game::InjectionOperationType>::Parse(t.substr(0, blank), out.operationType, ctx);
        FieldCodec<Ref<Game::AItemInjectionController>>::Parse(t.substr(blank + 1), out.instrument, ctx);
    }
    static void Copy(Game::MovableRavavevovoInstruments& to, const Game::MovableRavavevovoInstruments& from,
                     const CloneMap& map)
    {
        to.operationType = from.operationType;
        FieldCodec<Ref<Game::AItemInjectionController>>::Copy(to.instrument, from.instrument, map);
    }
};

}  // namespace Engine
