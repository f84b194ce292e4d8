#pragma once
// The hearing test: the doctor explains it, the camera comes close to the row of toys and one toy's
// sound plays; the child taps the toy that made it. A right answer is praised and the next sound
// plays, a wrong one is answered kindly and the child tries again without hearing it anew. After
// the last right answer the card checks hearing off, the patient walks out and the next
// examination of the patient's list opens.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/World/Event.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/CustomSettings/Scenes.h"
#include "Game/Scripts/Examinations/Shared/ExaminationEnding.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game {

class ToyHearingController;

// A toy of the scene's list: its picture and the name of its sound.
struct HearingToysItems {
    std::shared_ptr<Engine::Sprite> toySprite;
    std::string toyAudio;
};

class TestingHearingController : public ACabinetController {
    ENGINE_COMPONENT(TestingHearingController, ACabinetController)
public:
    static inline Engine::Event<> onFinish;
    static inline Engine::Event<> onFinishGoExit;
    static inline Engine::Event<> right;
    static inline Engine::Event<> wrong;

    static constexpr float zoomSeconds = 1;
    static constexpr float zoomFactor = 0.6f;
    static constexpr float hintAfterZoom = 1;
    static constexpr float voiceInterval = 0.2f;
    static constexpr float hintScale = 0.5f;
    static constexpr float missHintScale = 1;

    // A second camera that zooms with the main one; may stay empty.
    Engine::Ref<Engine::Camera> UICamera;
    std::vector<HearingToysItems> allToysItems;
    std::vector<Engine::Ref<ToyHearingController>> toysControllers;
    int cyclesCount = 4;
    // Where the cameras come for the listening, and where they go back.
    Engine::Vec3 zoomPosition{2.25f, 0.54f, -10};
    // How much of the room the listening camera shows across at the least (world units): on a
    // narrow screen it comes less close, so that the patient and the doctor stay whole.
    float zoomWidth = 0;
    Engine::Vec3 startPosition{0, 0, -10};
    // From a slot's origin to the middle of its toy, where the finger taps.
    Engine::Vec3 hintOffset{0, 0, 0};

    static void Reflect(Engine::Schema<TestingHearingController>& s);

    void Final();

    // Indices into allToysItems: the targets so far, in order, and this cycle's other toys.
    const std::vector<int>& TargetsSoFar() const { return memoriedIndexesTarget; }
    const std::vector<int>& Fillers() const { return memoriedIndexesFill; }
    int TargetToy() const { return randIndexToy; }
    int TargetSlot() const { return randIndexPos; }
    bool Finished() const { return finish; }
    bool Ending() const { return ending.Started(); }
    // Where the test leads: the stethoscope or the temperature, whichever the patient's list holds.
    static Scenes NextScene();

protected:
    void OnEnable() override;
    void Start() override;

private:
    // Draws the next target from the toys not yet heard, and the other slots' toys from those not
    // shown in this cycle; finishes when no fresh target is left or enough were answered.
    void SetTargetToy();
    void OnToyTapOn(bool isTarget);
    void OnRight();
    void OnWrong();
    void AfterIntro();
    // The listening camera's size: the zoom factor of the start size, or larger where the screen
    // is too narrow for zoomWidth.
    float ZoomSize() const;
    void PlayTargetSound();
    void ToysOn();
    void HintAtTarget(float scale);
    void ZoomOut();
    Engine::Tween MoveCameras(Engine::Vec3 position, float size);

    ExaminationEnding ending;
    float startOrtoSize = 5.4f;
    std::vector<int> memoriedIndexesTarget;
    std::vector<int> memoriedIndexesFill;
    int randIndexToy = -1;
    int randIndexPos = -1;
    bool finish = false;
    bool closing = false;
};

}  // namespace Game

namespace Engine {

// A toy is written "Art/Group/sprite sound_name".
template <>
struct FieldCodec<Game::HearingToysItems> {
    static void Parse(std::string_view t, Game::HearingToysItems& out, LoadContext& ctx)
    {
        auto blank = t.find(' ');
        if (blank == std::string_view::npos || blank + 1 >= t.size()) {
            ctx.Error(R"(a toy is written "picture sound", not ")" + std::string(t) + "\"");
            return;
        }
        FieldCodec<std::shared_ptr<Engine::Sprite>>::Parse(t.substr(0, blank), out.toySprite, ctx);
        out.toyAudio = std::string(t.substr(blank + 1));
    }
    static void Copy(Game::HearingToysItems& to, const Game::HearingToysItems& from, const CloneMap&) { to = from; }
};

}  // namespace Engine
