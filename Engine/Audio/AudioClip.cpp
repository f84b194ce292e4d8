#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioRegistry.h"
#include "Engine/Audio/OggDecoder.h"
#include "Engine/Core/Log.h"

#include <AL/al.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace Engine {
namespace {
// The whole file in one read: the voices of a language are all opened at start-up, and taking
// them a character at a time cost most of the first scene's load.
std::optional<std::vector<unsigned char>> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
    return data;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    auto data = ReadBytes(path);
    if (!data) {
        Log::Error("{}: sound file not found", path);
        return nullptr;
    }
    std::string error;
    auto clip = Open(std::filesystem::path(path).stem().string(), std::move(*data), error);
    if (!clip) {
        Log::Error("{}: {}", path, error);
        return nullptr;
    }
    // Read again when decoded: most lines are loaded long before they are played, if ever.
    clip->file = path;
    clip->bytes.reset();
    return clip;
}

std::shared_ptr<const std::vector<unsigned char>> AudioClip::Bytes() const
{
    if (bytes || file.empty()) return bytes;
    auto data = ReadBytes(file);
    if (!data) {
        Log::Error("{}: sound file not found", file);
        return nullptr;
    }
    return std::make_shared<const std::vector<unsigned char>>(std::move(*data));
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::string name, std::vector<unsigned char> data)
{
    std::string error;
    auto clip = Open(name, std::move(data), error);
    if (!clip) Log::Error("sound {}: {}", name, error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Open(std::string name, std::vector<unsigned char> data, std::string& error)
{
    auto shared = std::make_shared<const std::vector<unsigned char>>(std::move(data));
    auto decoder = OggDecoder::Open(shared, error);
    if (!decoder) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name = std::move(name);
    clip->bytes = std::move(shared);
    clip->frequency = decoder->Frequency();
    clip->channels = decoder->Channels();
    clip->samples = decoder->Frames();
    clip->streamed = clip->Length() > streamAboveSeconds;
    AudioRegistry::Add(clip.get());
    return clip;
}

AudioClip::~AudioClip()
{
    ReleaseBuffer();
    AudioRegistry::Remove(this);
}

bool AudioClip::Decode()
{
    if (streamed || IsDecoded()) return true;
    if (damaged) return false;
    std::string error;
    auto source = Bytes();
    auto decoder = source ? OggDecoder::Open(source, error) : nullptr;
    if (!decoder) {
        damaged = true;
        Log::Error("sound {}: {}", name, error);
        return false;
    }
    pcm.assign(size_t(samples) * 2, 0);
    std::vector<int16_t> block(size_t(4096) * channels);
    size_t at = 0;
    while (at < size_t(samples)) {
        int n = decoder->Read(block.data(), 4096);
        if (n < 0) {
            Log::Error("sound {}: damaged data after {:.2f} s", name, double(at) / frequency);
            break;
        }
        if (n == 0) break;
        n = int(std::min<size_t>(size_t(n), size_t(samples) - at));
        for (int i = 0; i < n; ++i) {
            pcm[(at + i) * 2] = block[size_t(i) * channels];
            pcm[(at + i) * 2 + 1] = block[size_t(i) * channels + channels - 1];
        }
        at += size_t(n);
    }
    // Whatever could not be decoded stays silent, so the clip still lasts as long as it says.
    // The compressed form, a tenth of the size, stays, so that the samples can be let go of and
    // decoded again.
    return true;
}

std::vector<float> AudioClip::ReadSamples() const
{
    std::vector<float> out;
    std::shared_ptr<const std::vector<unsigned char>> source = Bytes();
    if (!source) {
        // Already decoded for playback, and a mono clip was widened: narrow it back.
        out.reserve(size_t(samples) * channels);
        for (int64_t i = 0; i < samples; ++i)
            for (int c = 0; c < channels; ++c) out.push_back(float(pcm[size_t(i) * 2 + c]) / 32768.0f);
        return out;
    }
    std::string error;
    auto decoder = OggDecoder::Open(source, error);
    if (!decoder) return out;
    out.reserve(size_t(samples) * channels);
    std::vector<int16_t> block(size_t(4096) * channels);
    int n = 0;
    while ((n = decoder->Read(block.data(), 4096)) > 0)
        for (size_t i = 0; i < size_t(n) * channels; ++i) out.push_back(float(block[i]) / 32768.0f);
    out.resize(size_t(samples) * channels, 0.0f);
    return out;
}

unsigned AudioClip::Buffer()
{
    int run = AudioRegistry::Run();
    if (run == 0 || streamed) return 0;
    if (buffer != 0 && bufferRun == run) return buffer;
    if (!Decode()) return 0;
    if (samples == 0) return 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), frequency);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("sound {}: the sound device refused its samples", name);
        alDeleteBuffers(1, &buffer);
        buffer = 0;
        return 0;
    }
    bufferRun = run;
    return buffer;
}

void AudioClip::ReleaseBuffer()
{
    if (buffer != 0 && bufferRun == AudioRegistry::Run()) alDeleteBuffers(1, &buffer);
    buffer = 0;
    bufferRun = 0;
}

void AudioClip::ReleaseSamples()
{
    if ((!bytes && file.empty()) || streamed) return;  // nothing to decode them from again
    ReleaseBuffer();
    pcm.clear();
    pcm.shrink_to_fit();
}

}  // namespace Engine
