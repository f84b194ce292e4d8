#pragma once
// The doctor of the injections scene: he holds up the syringe the child picked and shows how it
// works, walks to the patient, hands over a cotton pad, nods at the stamp and steps aside at the
// end. The scene controller starts each of his routines, one at a time.

#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class DocController : public Engine::Component {
    ENGINE_COMPONENT(DocController, Engine::Component)
public:
    static inline Engine::Event<> demonstarateStarted;
    static inline Engine::Event<> demonstarateFinished;
    static inline Engine::Event<> cottonGiven;

    static constexpr const char* demonstration = "Dok_show_injection_22";
    // The chosen syringe shows from this long before the demonstration's end ...
    static constexpr float syringeShownBeforeEnd = 6;
    // ... for this long.
    static constexpr float syringeShownSeconds = 4;
    static constexpr float airSoundAfter = 2;
    static constexpr float walkSeconds = 1;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    int injectorIndex = 0;
    // Where he stands for the injection, for handing over the pad and at the end: this room's layout.
    Engine::Vec3 injectionPos{-2.35f, -5.31f, 0};
    Engine::Vec3 cottonPos{-2.35f, -5.2f, 0};
    Engine::Vec3 finalPos{-5.98f, -4.32f, 0};

    static void Reflect(Engine::Schema<DocController>& s);

    Engine::Routine DemonstrateInjectorCoroutine();
    Engine::Routine GetCottonCoroutine();
    Engine::Routine GoToFinalPos();
    Engine::Routine YesCoroutine();
    void DemonstrateInjector() { StartRoutine(DemonstrateInjectorCoroutine()); }
    void GetCotton() { StartRoutine(GetCottonCoroutine()); }
    void GoToFinal() { StartRoutine(GoToFinalPos()); }
    void Yes() { StartRoutine(YesCoroutine()); }
    void MoveToInjectionPos();

    void ChangeInjectorSkin(int index);
    void ResetAttachments();
    void OnChangeInjectorSkin(int index) { injectorIndex = index; }
    // The two attachments that show syringe `index` in his hand: barrel, plunger.
    static std::pair<std::string, std::string> SyringeAttachments(int index);

protected:
    void OnEnable() override;

private:
    float Play(const std::string& name, bool loop);
    void Walk(Engine::Vec3 to);
};

}  // namespace Game
