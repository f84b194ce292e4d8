#pragma once
// A loadable item around any routine, under an identifier. Its progress knows nothing of the work:
// a saw-tooth that climbs from 0 to 1 in about 3.3 s of game time and starts again.

#include <functional>

#include "Framework/Scenes/LoadableObject.h"

namespace Qel {

class LoadableEnumerator : public LoadableObject {
public:
    // `work` makes the routine when the item starts.
    LoadableEnumerator(std::string identifier, std::function<Engine::Routine()> work)
        : LoadableObject(std::move(identifier)), work_(std::move(work))
    {
    }
    float progress() const override;

protected:
    Engine::Routine GetInstruction() override { return work_ ? work_() : Engine::Routine{}; }

private:
    std::function<Engine::Routine()> work_;
};

}  // namespace Qel
