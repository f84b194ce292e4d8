#pragma once
// The intro, told without a touch: the doctor comes by ambulance and knocks, the title grows in,
// he shows the children a small injection and gives one, explains that it keeps one well, three
// patients hide in the thought clouds, Blusette offers help, and the friends run off together;
// then the sofa scene opens. It is a machine of stages 0 to 15, each started by a delayed call,
// the end of a voice line or the end of one of the doctor's animations.

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Framework/Startup/Language.h"

namespace Engine {
template <class T>
class Schema;
class Animator;
class Camera;
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
struct Sprite;
}  // namespace Engine

namespace Game {

class CloudsController;

class CScene1Controller : public Engine::Component {
    ENGINE_COMPONENT(CScene1Controller, Engine::Component)
public:
    static constexpr int lastStage = 15;

    Engine::Ref<CloudsController> _cloudsController;
    Engine::Ref<Engine::SkeletonAnimation> _ambulance, _doctor;
    Engine::Ref<Engine::GameObject> _ambulancePos, _docPos, _docPosDoor;
    Engine::Ref<Engine::GameObject> objCam;
    float delay = 0;
    // Half the doctor's breadth in the room, coat and arms: a close-up's edge never halves him.
    float doctorHalfWidth = 1.1f;
    int stage = 0;
    Engine::Ref<Engine::GameObject> objBlusette, objWendle, objTibbo, objDoc, objVemmVemm;
    Engine::Vec3 vecPointBlusette, vecPointWendle, vecPointTibbo;
    Engine::Ref<Engine::GameObject> title, back_1;
    Engine::Ref<Engine::Animator> animSuitcase;
    std::vector<Engine::Ref<Engine::GameObject>> cloudsPers;
    Engine::Ref<Engine::SpriteRenderer> imgLogo;
    // One logo a language, in the order the main menu keeps them.
    std::vector<std::shared_ptr<Engine::Sprite>> logo;

    static void Reflect(Engine::Schema<CScene1Controller>& s);

    // Runs the stage `stage` names and moves `stage` on; past the last stage it does nothing.
    void Story();
    // Story() at once when `seconds` is 0 or less, else as a delayed call.
    void PlayStory(float seconds);
    void SwitchInscription(std::string_view lang);
    // Index 0 or below: the plain syringe; otherwise syringe `index`.
    void ChangeInjectorSkin(int index);
    void ResetAttachments();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine Music();
    Engine::Routine AmbulanceArrives();
    Engine::Routine ThoughtClouds();
    void RunToFriends();
    void OnCompleteAnimation(Engine::TrackEntry& entry);
    void OnLangChange(Languages::Language lang);

    // Camera moves: at once, or as tweens of the camera object and its size.
    void CameraAt(float size, Engine::Vec3 position);
    void CameraTo(float size, Engine::Vec3 position, float seconds);
    // `position` slid along x, as little as it takes, so that a view of `size` on this screen's
    // shape shows the doctor beside the friends whole or not at all.
    Engine::Vec3 DoctorWholeOrOut(float size, Engine::Vec3 position) const;
    // A voice line on the voice group; its length, or 0.1 s when it cannot be played.
    float Say(std::string_view line);
    void Animate(const Engine::Ref<Engine::SkeletonAnimation>& figure, const char* animation, bool loop = true);
    void Hosts(const char* blusette, const char* wendle, const char* tibbo, bool blusetteLoops = true);

    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::SkeletonAnimation> skelBlusette, skelWendle, skelTibbo, skelDoc, skelVemmVemm;
    float delayPhrase_2 = 0;
    float delayPhrase_5 = 0;
};

}  // namespace Game
