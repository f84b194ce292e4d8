// A voice clip as it comes out of a downloaded bundle: read as Ogg Vorbis, decoded whole as a short
// clip is before its first play, and read back as samples for measuring.

#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Tests/Fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Home();
    auto clip = Engine::AudioClip::FromMemory("fuzz", std::vector<unsigned char>(data, data + size));
    if (!clip) return 0;
    if (clip->Frequency() <= 0 || clip->Channels() <= 0 || clip->Samples() < 0) __builtin_trap();
    if (!clip->IsStreamed() && clip->Decode()) (void)clip->ReadSamples();
    return 0;
}
