#include "Engine/Audio/AudioSystem.h"

#include "Engine/Audio/AudioEngine.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

namespace Engine {

namespace {

// After the late updates, so that a sound started this frame is heard this frame.
constexpr int audioOrder = 1000;
int systemToken = -1;

}  // namespace

bool AudioSystem::Install(AudioMode mode)
{
    Uninstall();
    bool ok = AudioEngine::Init(mode);
    systemToken = World::AddSystem(
        World::Phase::Late, "audio", [] { AudioEngine::Update(Time::UnscaledDeltaTime()); }, audioOrder);
    return ok;
}

void AudioSystem::Uninstall()
{
    if (systemToken >= 0) World::RemoveSystem(systemToken);
    systemToken = -1;
    AudioEngine::Shutdown();
}

}  // namespace Engine
