#pragma once
// A switch that first leaves the current scene for the empty scene "None", so that an advert
// between the two is seen over nothing, then loads the target.

#include <memory>
#include <string>

#include "Engine/World/AsyncOperation.h"
#include "Framework/Scenes/TransitionHandler.h"

namespace Qel {

class TransitionViaEmpty : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;
    const char* KindName() const override { return "TransitionViaEmpty"; }

protected:
    void PrepareTransition() override;
    void Covered();
    Engine::Routine LoadAction() override;

    std::string currentScene;

private:
    Engine::Routine EmptySceneAction();
};

}  // namespace Qel
