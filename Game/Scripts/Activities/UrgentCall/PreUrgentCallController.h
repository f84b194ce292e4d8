#pragma once
// The pre-call scene: three telephones ring at once, one for each patient at home, with the
// patient's picture beside it. The finger points at one of them at random; a tap on any phone
// picks that patient, and the cart choice for the trip follows.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class PreUrgentCallController : public Engine::Component {
    ENGINE_COMPONENT(PreUrgentCallController, Engine::Component)
public:
    static void Reflect(Engine::Schema<PreUrgentCallController>& s)
    {
        s.Field("buttonFennowPos", &Self::buttonFennowPos)
            .Field("buttonPirraPos", &Self::buttonPirraPos)
            .Field("buttonQuordyPos", &Self::buttonQuordyPos)
            .Field("callLine", &Self::callLine)
            .Method("CheckNextScene", &Self::CheckNextScene);
    }

    // The first one made in a run of the scene; later ones stay unregistered.
    static PreUrgentCallController* Instance();

    Engine::Ref<Engine::GameObject> buttonFennowPos, buttonPirraPos, buttonQuordyPos;
    // Said once over the first rings: who is calling, and what to tap.
    std::string callLine;

    // The patient at home with that index is the one to visit; only the first choice counts.
    void CheckNextScene(int charIndex);
    bool Chosen() const { return chosen; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool chosen = false;
};

}  // namespace Game
