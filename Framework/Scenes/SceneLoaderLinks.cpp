#include "Framework/Scenes/SceneLoaderLinks.h"

#include "Engine/World/RunStatic.h"

namespace Qel {

SceneLoaderLinks& SceneLoaderLinks::Current()
{
    static SceneLoaderLinks links;
    static const int reset = Engine::RunStatics::Register([] { links = SceneLoaderLinks{}; });
    (void)reset;
    return links;
}

}  // namespace Qel
