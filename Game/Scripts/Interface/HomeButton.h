#pragma once
// The small button in the top left corner of every game scene that takes input: it and the back
// key both lead to the main menu. A press while a scene change runs is left alone, so a double
// tap opens the menu once.

#include "Engine/Input/Key.h"
#include "Engine/World/Schema.h"
#include "Framework/Controls/PointerClickBase.h"

namespace Game {

class HomeButton : public Qel::PointerClickBase {
    ENGINE_COMPONENT(HomeButton, Qel::PointerClickBase)
public:
    static void Reflect(Engine::Schema<HomeButton>& s) { s.Method("GoHome", &Self::GoHome); }

    void GoHome();

protected:
    void Click(Engine::PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(Engine::Key key);
};

}  // namespace Game
