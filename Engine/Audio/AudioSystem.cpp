#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioRegistry.h"
#include "Engine/Audio/AudioVoice.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

namespace Engine {

namespace {

// After the late updates, so that a sound started this frame is heard this frame.
constexpr int audioOrder = 1000;
int systemToken = -1;

// A clip stays decoded once played, and the voices of a long game are many: when a scene replaces
// the others, the clips that no voice holds any more give back their samples. A voice of the scene
// that went still holds its clip in this frame, so its samples go at the next change.
void ReleaseIdleClips(Scene&, LoadSceneMode mode)
{
    if (mode != LoadSceneMode::Single) return;
    const auto& voices = AudioRegistry::Voices();
    for (AudioClip* clip : AudioRegistry::Clips()) {
        bool held = std::any_of(voices.begin(), voices.end(), [&](AudioVoice* v) { return v->Clip().get() == clip; });
        if (!held) clip->ReleaseSamples();
    }
}

}  // namespace

bool AudioSystem::Install(AudioMode mode)
{
    Uninstall();
    bool ok = AudioEngine::Init(mode);
    systemToken = World::AddSystem(
        World::Phase::Late, "audio", [] { AudioEngine::Update(Time::UnscaledDeltaTime()); }, audioOrder);
    SceneManager::sceneLoaded.Add(&ReleaseIdleClips);
    return ok;
}

void AudioSystem::Uninstall()
{
    if (systemToken >= 0) World::RemoveSystem(systemToken);
    systemToken = -1;
    SceneManager::sceneLoaded.Remove(&ReleaseIdleClips);
    AudioEngine::Shutdown();
}

}  // namespace Engine
