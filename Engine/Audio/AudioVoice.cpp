#include "Engine/Audio/AudioVoice.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Audio/AudioRegistry.h"
#include "Engine/Audio/OggDecoder.h"
#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace Engine {

namespace {

// A stream decodes a small block at a time, so that no frame spends long in the decoder: a block of
// 2048 frames takes about half a millisecond. Each refill tops the queue up to what the next
// mixing may read (the loopback device mixes 1024 frames at 48 kHz between refills); with a sound
// card it adds one block more, so that queue grows over a few frames to about 0.7 s, enough to ride
// out a slow frame, while the decoding stays spread over the frames.
constexpr int streamBlockFrames = 2048;
constexpr int streamBlockCount = 16;
constexpr int streamAheadFrames = 2048;  // at 48 kHz and pitch 1: twice a mixing
constexpr float maxPitch = 10.0f;

float Clamp01(float value)
{
    return value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace

struct AudioVoice::Stream {
    struct Block {
        unsigned buffer;
        int64_t start;  // frame of the clip the block begins at
        int frames;
    };

    int run = 0;
    std::unique_ptr<OggDecoder> decoder;
    std::array<unsigned, streamBlockCount> buffers{};
    std::vector<unsigned> free;
    std::deque<Block> queued;
    int64_t nextFrame = 0;
    bool atEnd = false;
    bool damaged = false;
    bool decoderBehind = false;  // samples were copied from the clip: seek before decoding again
    std::vector<int16_t> native;
    std::vector<int16_t> stereo;

    ~Stream()
    {
        if (run != 0 && run == AudioRegistry::Run()) alDeleteBuffers(streamBlockCount, buffers.data());
    }
};

AudioVoice::AudioVoice()
{
    AudioRegistry::Add(this);
}

AudioVoice::~AudioVoice()
{
    Release();
    AudioRegistry::Remove(this);
}

void AudioVoice::Release()
{
    bool live = source != 0 && sourceRun == AudioRegistry::Run();
    if (live) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    stream.reset();
    if (live) alDeleteSources(1, &source);
    source = 0;
    sourceRun = 0;
    state = State::Stopped;
    startFrame = 0;
}

bool AudioVoice::EnsureSource()
{
    int run = AudioRegistry::Run();
    if (run == 0) return false;
    if (source != 0 && sourceRun == run) return true;
    stream.reset();
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        source = 0;
        Log::Error("Audio: no more sound sources can be made");
        return false;
    }
    sourceRun = run;
    // Every sound of the game is flat: no distance, no direction, stereo straight to the speakers.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_PITCH, pitch);
    ApplyGain();
    return true;
}

bool AudioVoice::ShouldRun() const
{
    return state == State::Playing && (ignoreListenerPause || !AudioEngine::IsPaused());
}

void AudioVoice::SetClip(std::shared_ptr<AudioClip> value)
{
    Stop();
    stream.reset();
    clip = std::move(value);
}

void AudioVoice::Play()
{
    if (!clip) return;
    FrameSpans::Scope span("voice start");
    int64_t frame = startFrame < clip->Samples() ? startFrame : 0;
    startFrame = 0;
    if (!EnsureSource()) {
        Log::Error("Audio: {} was played while no audio engine runs", clip->Name());
        return;
    }
    state = State::Playing;
    StartAt(frame);
    if (state == State::Playing) AudioEngine::NotifyClipStarted(clip->Name());
}

void AudioVoice::StartAt(int64_t frame)
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    if (clip->IsStreamed()) {
        if (!stream || stream->run != sourceRun) {
            stream = std::make_unique<Stream>();
            alGenBuffers(streamBlockCount, stream->buffers.data());
            stream->run = sourceRun;
        }
        // A clip whose samples are kept plays by copying them; the others need a decoder, which
        // a fresh one starting at the beginning need not seek (a seek reads pages again).
        bool fresh = false;
        if (!stream->decoder && !clip->IsDecoded()) {
            fresh = true;
            std::string error;
            auto bytes = clip->Bytes();
            stream->decoder = bytes ? OggDecoder::Open(bytes, error) : nullptr;
            if (!stream->decoder) {
                stream.reset();
                state = State::Stopped;
                return;
            }
        }
        stream->queued.clear();
        stream->free.assign(stream->buffers.begin(), stream->buffers.end());
        if (stream->decoder && !(fresh && frame == 0)) stream->decoder->Seek(frame);
        stream->decoderBehind = false;
        stream->nextFrame = frame;
        stream->atEnd = false;
        alSourcei(source, AL_LOOPING, AL_FALSE);
        FillStream();
    } else {
        unsigned buffer = clip->Buffer();
        if (buffer == 0) {
            state = State::Stopped;
            return;
        }
        alSourcei(source, AL_BUFFER, ALint(buffer));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcei(source, AL_SAMPLE_OFFSET, ALint(frame));
    }
    alSourcePlay(source);
    // Paused voices are parked on a paused source, which keeps the position it was given.
    if (!ShouldRun()) alSourcePause(source);
}

void AudioVoice::FillStream()
{
    Stream& s = *stream;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed && !s.queued.empty(); ++i) {
        unsigned buffer = s.queued.front().buffer;
        alSourceUnqueueBuffers(source, 1, &buffer);
        s.free.push_back(buffer);
        s.queued.pop_front();
    }
    int channels = clip->Channels();
    s.native.resize(size_t(streamBlockFrames) * channels);
    s.stereo.resize(size_t(streamBlockFrames) * 2);
    // What the next mixing may read, in the clip's own frames.
    const auto ahead = int64_t(std::ceil(double(streamAheadFrames) * std::max(pitch, 1.0f) * clip->Frequency() /
                                         AudioEngine::loopbackFrequency));
    int64_t unplayed = 0;
    for (const auto& block : s.queued) unplayed += block.frames;
    // Only the block being played is partly played: ask the source how far only when it matters.
    if (!s.queued.empty() && unplayed - s.queued.front().frames < ahead) {
        ALint offset = 0;
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        unplayed -= offset;
    }
    // The loopback device mixes only between refills, so it needs nothing beyond the next mixing;
    // a sound card mixes on its own and gets a deeper queue, a block more each refill.
    const int extra = AudioEngine::IsLoopback() ? 0 : 1;
    for (int added = 0; !s.free.empty() && !s.atEnd && (unplayed < ahead || added < extra); ++added) {
        int got = 0;
        const int16_t* kept = clip->StereoAt(std::min<int64_t>(s.nextFrame, clip->Samples() - 1));
        if (kept) {
            got = int(std::min<int64_t>(streamBlockFrames, std::max<int64_t>(0, clip->Samples() - s.nextFrame)));
            std::copy(kept, kept + size_t(got) * 2, s.stereo.begin());
            s.decoderBehind = true;
        } else {
            if (!s.decoder) {
                // The kept samples went while this voice played: decode from where it is.
                std::string error;
                auto bytes = clip->Bytes();
                s.decoder = bytes ? OggDecoder::Open(bytes, error) : nullptr;
                if (!s.decoder) {
                    s.atEnd = true;
                    break;
                }
                s.decoderBehind = true;
            }
            if (s.decoderBehind) s.decoder->Seek(s.nextFrame);
            s.decoderBehind = false;
            // A block never spans the loop point, so each block's start frame gives the position.
            while (got < streamBlockFrames) {
                int n = s.decoder->Read(s.native.data() + size_t(got) * channels, streamBlockFrames - got);
                if (n < 0 && !s.damaged) {
                    s.damaged = true;
                    Log::Error("sound {}: damaged data at {:.2f} s", clip->Name(),
                               double(s.nextFrame + got) / clip->Frequency());
                }
                if (n <= 0) break;
                got += n;
            }
            got = int(std::min<int64_t>(got, std::max<int64_t>(0, clip->Samples() - s.nextFrame)));
            for (int i = 0; i < got; ++i) {
                s.stereo[size_t(i) * 2] = s.native[size_t(i) * channels];
                s.stereo[size_t(i) * 2 + 1] = s.native[size_t(i) * channels + channels - 1];
            }
            if (!s.damaged) clip->Keep(s.nextFrame, s.stereo.data(), got);
        }
        if (got == 0) {
            if (loop && !s.damaged && clip->Samples() > 0 && s.nextFrame > 0) {
                if (s.decoder) s.decoder->Seek(0);
                s.nextFrame = 0;
                continue;
            }
            s.atEnd = true;
            break;
        }
        unsigned buffer = s.free.back();
        s.free.pop_back();
        alBufferData(buffer, AL_FORMAT_STEREO16, s.stereo.data(), ALsizei(size_t(got) * 2 * sizeof(int16_t)),
                     clip->Frequency());
        alSourceQueueBuffers(source, 1, &buffer);
        s.queued.push_back({buffer, s.nextFrame, got});
        s.nextFrame += got;
        unplayed += got;
    }
}

void AudioVoice::Service()
{
    if (state == State::Stopped || source == 0 || sourceRun != AudioRegistry::Run()) return;
    if (stream) {
        FillStream();
        ALint alState = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &alState);
        // The queue ran dry before the decoder did (a long frame): carry on where it stopped.
        if (alState == AL_STOPPED && !stream->atEnd && !stream->queued.empty()) {
            alSourcePlay(source);
            if (!ShouldRun()) alSourcePause(source);
        }
    }
    SyncEnd();
}

void AudioVoice::SyncEnd() const
{
    if (state == State::Stopped || source == 0 || sourceRun != AudioRegistry::Run()) return;
    ALint alState = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &alState);
    // Only the clip's end stops an OpenAL source behind a playing voice; a stream can also run dry.
    if (alState == AL_STOPPED && (!stream || stream->atEnd)) Finish();
}

void AudioVoice::Finish() const
{
    state = State::Stopped;
    startFrame = 0;
}

void AudioVoice::Stop()
{
    state = State::Stopped;
    startFrame = 0;
    if (source == 0 || sourceRun != AudioRegistry::Run()) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    if (stream) stream->queued.clear();
}

void AudioVoice::Pause()
{
    SyncEnd();
    if (state != State::Playing) return;
    state = State::Paused;
    ApplyRunning();
}

void AudioVoice::UnPause()
{
    if (state != State::Paused) return;
    state = State::Playing;
    ApplyRunning();
}

void AudioVoice::ApplyRunning()
{
    SyncEnd();
    if (state == State::Stopped || source == 0 || sourceRun != AudioRegistry::Run()) return;
    ALint alState = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &alState);
    if (ShouldRun() && alState == AL_PAUSED) alSourcePlay(source);
    if (!ShouldRun() && alState == AL_PLAYING) alSourcePause(source);
}

bool AudioVoice::IsPlaying() const
{
    SyncEnd();
    return state == State::Playing;
}

void AudioVoice::SetLoop(bool value)
{
    loop = value;
    if (source == 0 || sourceRun != AudioRegistry::Run()) return;
    if (stream) {
        if (loop) stream->atEnd = false;
    } else {
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void AudioVoice::SetVolume(float value)
{
    volume = Clamp01(value);
    ApplyGain();
}

void AudioVoice::SetMute(bool value)
{
    mute = value;
    ApplyGain();
}

void AudioVoice::SetMixerGroup(AudioMixerGroup* value)
{
    group = value;
    ApplyGain();
}

void AudioVoice::ApplyGain()
{
    if (source == 0 || sourceRun != AudioRegistry::Run()) return;
    float gain = mute ? 0.0f : volume * (group ? group->Gain() : 1.0f);
    alSourcef(source, AL_GAIN, gain);
}

void AudioVoice::SetPitch(float value)
{
    pitch = value >= 0.0f ? std::min(value, maxPitch) : 0.0f;
    if (source != 0 && sourceRun == AudioRegistry::Run()) alSourcef(source, AL_PITCH, pitch);
}

void AudioVoice::SetIgnoreListenerPause(bool value)
{
    ignoreListenerPause = value;
    ApplyRunning();
}

int64_t AudioVoice::StreamPosition() const
{
    const Stream& s = *stream;
    if (s.queued.empty()) return s.atEnd ? 0 : s.nextFrame;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    int64_t left = offset;
    for (const auto& block : s.queued) {
        if (left < block.frames) return block.start + left;
        left -= block.frames;
    }
    const auto& last = s.queued.back();
    return last.start + last.frames;
}

int64_t AudioVoice::TimeSamples() const
{
    SyncEnd();
    if (state == State::Stopped || source == 0 || sourceRun != AudioRegistry::Run()) return startFrame;
    if (stream) return StreamPosition();
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

float AudioVoice::Time() const
{
    if (!clip || clip->Frequency() <= 0) return 0.0f;
    return float(double(TimeSamples()) / clip->Frequency());
}

void AudioVoice::SetTimeSamples(int64_t frame)
{
    int64_t last = clip ? std::max<int64_t>(0, clip->Samples() - 1) : 0;
    frame = std::clamp<int64_t>(frame, 0, last);
    SyncEnd();
    if (state == State::Stopped || source == 0 || sourceRun != AudioRegistry::Run()) {
        startFrame = frame;
        return;
    }
    if (stream) {
        StartAt(frame);
    } else {
        alSourcei(source, AL_SAMPLE_OFFSET, ALint(frame));
    }
}

void AudioVoice::SetTime(float seconds)
{
    if (!clip || !(seconds >= 0.0f)) {
        SetTimeSamples(0);
        return;
    }
    SetTimeSamples(int64_t(std::llround(double(seconds) * clip->Frequency())));
}

}  // namespace Engine
