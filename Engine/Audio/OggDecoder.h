#pragma once
// Decodes one Ogg Vorbis stream held in memory into 16-bit samples. A clip decodes through one
// of these once; every source that streams a long clip owns its own, so several can play it at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class OggDecoder {
public:
    using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

    // Returns null and sets `error` when the bytes are not Ogg Vorbis.
    static std::unique_ptr<OggDecoder> Open(Bytes bytes, std::string& error);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    int64_t Frames() const { return frames; }

    // Reads up to `maxFrames` frames, interleaved in the stream's own channel count. Returns the
    // frames read, 0 at the end and -1 when the data is damaged.
    int Read(int16_t* out, int maxFrames);
    bool Seek(int64_t frame);

    struct State;  // the file reader and its cursor, kept out of this header

private:
    OggDecoder() = default;

    std::unique_ptr<State> state;
    int channels = 0;
    int frequency = 0;
    int64_t frames = 0;
};

}  // namespace Engine
