#pragma once
// The ordinary scene switch: darken, offers, loadable items, load the target in place of the open
// scenes (the settings' first scene when the target is unknown), wait until it is active, clear.

#include <memory>

#include "Engine/World/AsyncOperation.h"
#include "Framework/Scenes/TransitionHandler.h"

namespace Qel {

class TransitionHandlerMain : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;
    const char* KindName() const override { return "TransitionHandlerMain"; }

    // Starts loading the target, or the first scene in its place; null when neither exists, after
    // the error and the no-connection warning.
    static std::shared_ptr<Engine::AsyncOperation> StartTargetLoad(TransitionHandler& transition);

protected:
    void PrepareTransition() override;
    void Covered();
    Engine::Routine LoadAction() override;
};

}  // namespace Qel
