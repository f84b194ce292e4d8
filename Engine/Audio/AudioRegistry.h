#pragma once
// What the audio area shares inside itself: the engine keeps a list of the live clips and voices,
// so that a shutdown can release their OpenAL objects and a new run starts them afresh.

#include <vector>

namespace Engine {

class AudioClip;
class AudioVoice;

namespace AudioRegistry {

// 0 while no engine runs; a new number for every Init, so objects can tell a stale handle.
int Run();
void Add(AudioClip* clip);
void Remove(AudioClip* clip);
void Add(AudioVoice* voice);
void Remove(AudioVoice* voice);
const std::vector<AudioClip*>& Clips();
const std::vector<AudioVoice*>& Voices();

}  // namespace AudioRegistry
}  // namespace Engine
