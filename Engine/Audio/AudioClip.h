#pragma once
// A sound loaded from an Ogg Vorbis file. Loading reads only the header, so a clip knows its
// length before anything is decoded; the samples are decoded on first play. Clips longer than
// `streamAboveSeconds` are never decoded whole: each source that plays one streams it. A clip of
// a file does not keep the file's bytes: it reads them again when it decodes (the game loads a
// language's every line at start and plays a few of them in each scene).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // Decoding a clip whole stalls the frame that first plays it (half a second of sound takes a
    // few milliseconds); a stream decodes one small block at its start and the rest a block at a
    // time as it plays. So only the shortest clips, under a millisecond's work, are decoded whole.
    static constexpr float streamAboveSeconds = 0.1f;
    // A streamed clip up to this long keeps the samples its first pass from the start decoded, so
    // that it loops and plays again by copying them instead of decoding anew (the footsteps loop
    // on four voices at once).
    static constexpr float keepSamplesUpToSeconds = 2.0f;

    // Null, with an error naming the file, when it is missing or is not Ogg Vorbis.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // For sounds that arrive in memory (downloaded bundles). `name` is what traces report.
    static std::shared_ptr<AudioClip> FromMemory(std::string name, std::vector<unsigned char> bytes);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without folder and extension.
    const std::string& Name() const { return name; }
    float Length() const { return frequency > 0 ? float(double(samples) / frequency) : 0.0f; }
    int Frequency() const { return frequency; }
    int Channels() const { return channels; }
    // Frames per channel.
    int Samples() const { return int(samples); }
    bool IsStreamed() const { return streamed; }
    bool IsDecoded() const { return (!pcm.empty() && kept == samples) || samples == 0; }

    // Decodes a short clip now instead of at its first play; false when its data is damaged.
    bool Decode();
    // The whole clip as interleaved floats in its own channel count, for measuring it.
    std::vector<float> ReadSamples() const;

    // What the sources need. The playback samples are always stereo, so that a mono sound
    // reaches both speakers at its full level.
    // The compressed data; null when the file can no longer be read.
    std::shared_ptr<const std::vector<unsigned char>> Bytes() const;
    unsigned Buffer();
    void ReleaseBuffer();
    // The decoded stereo samples from `frame` on, once the clip is decoded; else null.
    const int16_t* StereoAt(int64_t frame) const
    {
        return IsDecoded() && samples > 0 ? &pcm[size_t(frame) * 2] : nullptr;
    }
    // A stream hands over what it decoded; kept when it continues what is kept so far.
    void Keep(int64_t frame, const int16_t* stereo, int frames);
    // Lets go of the decoded samples and the device's copy of them; the next play decodes again.
    // Only for a clip that no voice holds.
    void ReleaseSamples();

private:
    AudioClip() = default;
    static std::shared_ptr<AudioClip> Open(std::string name, std::vector<unsigned char> bytes, std::string& error);

    std::string name;
    std::string file;  // where the bytes are read from, or empty for a clip held in memory
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    int frequency = 0;
    int channels = 0;
    int64_t samples = 0;
    bool streamed = false;
    bool damaged = false;
    std::vector<int16_t> pcm;  // stereo, filled by Decode or by Keep
    int64_t kept = 0;          // frames of pcm filled from the start
    unsigned buffer = 0;
    int bufferRun = 0;  // the engine run the buffer belongs to
};

}  // namespace Engine
