/*
 * Decodes Ogg Vorbis data already held in memory, by giving vorbisfile callbacks that act like
 * fread, fseek and ftell on a shared byte vector. Open parses the headers and fixes the channel
 * count, rate and length. Read and Seek then move the one position held in the decoder's state, so
 * each Read goes on where the last call left off.
 */
#include "Engine/Audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Engine {

// Lives on the heap because vorbisfile keeps its address as the data source for later callbacks.
struct OggDecoder::State {
    Bytes bytes;
    size_t cursor = 0;
    OggVorbis_File file{};
    bool open = false;
};

namespace {

size_t ReadBytes(void* out, size_t size, size_t count, void* source)
{
    auto& s = *static_cast<OggDecoder::State*>(source);
    size_t wanted = size * count;
    size_t left = s.bytes->size() - s.cursor;
    size_t n = std::min(wanted, left);
    // An empty clip has no data pointer at all, which memcpy may not be given even for no bytes.
    if (n > 0) std::memcpy(out, s.bytes->data() + s.cursor, n);
    s.cursor += n;
    return size == 0 ? 0 : n / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence)
{
    auto& s = *static_cast<OggDecoder::State*>(source);
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(s.cursor) : int64_t(s.bytes->size());
    int64_t target = base + offset;
    // A target equal to the size is allowed, since vorbisfile seeks to the end to find the length.
    if (target < 0 || target > int64_t(s.bytes->size())) return -1;
    s.cursor = size_t(target);
    return 0;
}

long TellBytes(void* source)
{
    return long(static_cast<OggDecoder::State*>(source)->cursor);
}

}  // namespace

std::unique_ptr<OggDecoder> OggDecoder::Open(Bytes bytes, std::string& error)
{
    std::unique_ptr<OggDecoder> decoder(new OggDecoder);
    decoder->state = std::make_unique<State>();
    State& s = *decoder->state;
    s.bytes = std::move(bytes);
    // No close callback: the shared pointer in the state lets the bytes go.
    ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
    int result = ov_open_callbacks(&s, &s.file, nullptr, 0, callbacks);
    if (result != 0) {
        error = result == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "damaged Ogg Vorbis header";
        return nullptr;
    }
    // Set only after a successful open, so the destructor does not clear a file that failed to
    // open.
    s.open = true;
    vorbis_info* info = ov_info(&s.file, -1);
    ogg_int64_t total = ov_pcm_total(&s.file, -1);
    if (!info || total < 0) {
        error = "Ogg Vorbis stream without a known length";
        return nullptr;
    }
    if (info->channels < 1 || info->channels > 2) {
        error = "only mono and stereo sounds are supported";
        return nullptr;
    }
    decoder->channels = info->channels;
    decoder->frequency = int(info->rate);
    decoder->frames = total;
    return decoder;
}

OggDecoder::~OggDecoder()
{
    if (state && state->open) ov_clear(&state->file);
}

int OggDecoder::Read(int16_t* out, int maxFrames)
{
    int frameBytes = channels * int(sizeof(int16_t));
    char* target = reinterpret_cast<char*>(out);
    int wanted = maxFrames * frameBytes;
    int done = 0;
    while (done < wanted) {
        int section = 0;
        // ov_read may give fewer bytes than asked, hence the loop. The arguments ask for
        // little-endian, 16-bit, signed samples; 1024 stereo frames are 4096 bytes.
        long n = ov_read(&state->file, target + done, wanted - done, 0, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the page sequence: the data after it is still good
        // Frames decoded before an error are handed out first; -1 comes only when this call has
        // none.
        if (n < 0) return done > 0 ? done / frameBytes : -1;
        if (n == 0) break;
        done += int(n);
    }
    return done / frameBytes;
}

bool OggDecoder::Seek(int64_t frame)
{
    return ov_pcm_seek(&state->file, std::clamp<int64_t>(frame, 0, frames)) == 0;
}

}  // namespace Engine
