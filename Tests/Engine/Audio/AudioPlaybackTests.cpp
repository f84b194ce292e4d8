// Renders clips through the loopback device and checks what comes out: the samples, the moments
// clips end, pauses, gains, streaming and the start of a new run.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Audio/AudioVoice.h"
#include "Engine/Core/Log.h"
#include "TestClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::Sine;
using Testing::WriteOgg;

// Clips are written at this rate unless a test asks for another, which lets the captured frames be
// compared with the clip's samples one for one.
constexpr int rate = AudioEngine::loopbackFrequency;
constexpr float frameTime = 1.0f / 60.0f;

// Root mean square of one channel of interleaved stereo, over frames [from, to).
double Rms(const std::vector<float>& stereo, int channel, size_t from, size_t to)
{
    // One factor is widened to double before multiplying, so the squares of small samples keep
    // their precision. A full sine of amplitude 0.5 gives 0.5 / sqrt(2), about 0.354, the level
    // many tests expect.
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += double(stereo[i * 2 + channel]) * stereo[i * 2 + channel];
    // An empty or reversed range gives 0 instead of a division by zero.
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Each test gets a freshly started loopback engine and its own folder. Nothing sounds or moves
// until AudioEngine::Update is called, so the tests decide exactly how much time passes.
class AudioPlayback : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEchoInfo(false);
        ASSERT_TRUE(AudioEngine::Init(AudioMode::Loopback));
        ASSERT_TRUE(AudioEngine::IsLoopback());
        folder = Testing::TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override
    {
        // The voices and clips local to a test body are already destroyed here, before the engine
        // shuts down and the folder goes.
        AudioEngine::Shutdown();
        std::filesystem::remove_all(folder);
    }

    std::shared_ptr<AudioClip> MakeClip(const std::string& name, float seconds, int channels, const Testing::Wave& wave,
                                        int frequency = rate)
    {
        // The file's stem becomes the clip's Name(), which several tests compare or print.
        std::string path = folder + "/" + name + ".ogg";
        WriteOgg(path, seconds, frequency, channels, wave);
        auto clip = AudioClip::Load(path);
        // An ASSERT cannot be used in a function that returns a value, so this records the failure
        // and carries on. Callers check the pointer themselves before using it.
        EXPECT_TRUE(clip) << path;
        return clip;
    }
    std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, int channels = 2)
    {
        // The sine is computed at the same rate the file is written with, so it sounds at 440 Hz.
        // Its amplitude of 0.5 is what the level checks rely on.
        return MakeClip(name, seconds, channels, Sine(440.0f, 0.5f, rate));
    }

    // Advances by whole frames of the game's clock, as the game loop does.
    static void Run(float seconds)
    {
        // Rounding keeps a quotient just under a whole number from losing a frame: 0.25 s is 15
        // frames even if the float division gives 14.9999.
        for (int frames = int(std::lround(seconds / frameTime)); frames > 0; --frames) AudioEngine::Update(frameTime);
    }
    static std::vector<float> Capture(float seconds)
    {
        // Capturing starts after whatever the caller has already run, so index 0 of the result is
        // the first sample of this stretch, in interleaved stereo.
        AudioEngine::StartCapture();
        Run(seconds);
        return AudioEngine::TakeCapture();
    }
    // Seconds of frames until the voice stops playing, at most `limit`.
    static float TimeToEnd(const AudioVoice& voice, float limit)
    {
        int frames = 0;
        // The state is looked at between frames, so an end in the middle of a frame counts as the
        // whole frame. A voice that never stops returns about `limit`, which is why callers expect
        // less than the limit or a value near the true end.
        while (voice.IsPlaying() && frames * frameTime < limit) {
            AudioEngine::Update(frameTime);
            ++frames;
        }
        return float(frames) * frameTime;
    }

    std::string folder;
};

// A scene change lets go of the samples of clips no voice holds; the next play decodes them again.
TEST_F(AudioPlayback, ReleasedSamplesAreDecodedAgainOnTheNextPlay)
{
    auto clip = MakeClip("blip", 0.08f, 1, Sine(300.0f, 0.3f, 22050), 22050);
    ASSERT_TRUE(clip);
    // Read before any play, as the reference for the second decoding.
    const std::vector<float> samples = clip->ReadSamples();
    {
        // The scope destroys this voice before ReleaseSamples, which lets go only of samples that
        // no voice holds.
        AudioVoice voice;
        voice.SetClip(clip);
        voice.Play();
        ASSERT_TRUE(clip->IsDecoded());
    }
    clip->ReleaseSamples();
    EXPECT_FALSE(clip->IsDecoded());
    AudioVoice again;
    again.SetClip(clip);
    again.Play();
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_TRUE(clip->IsDecoded());
    // Exact equality is right here: both readings decode the same file.
    EXPECT_EQ(clip->ReadSamples(), samples);
}

TEST_F(AudioPlayback, ClipKnowsItsShapeBeforeDecodingAndStreamsWhenLong)
{
    auto shortClip = MakeClip("blip", 0.08f, 1, Sine(300.0f, 0.3f, 22050), 22050);
    ASSERT_TRUE(shortClip);
    EXPECT_EQ(shortClip->Name(), "blip");
    EXPECT_EQ(shortClip->Frequency(), 22050);
    EXPECT_EQ(shortClip->Channels(), 1);
    // 0.08 s at 22050 Hz is 1764 frames. The shape is known while IsDecoded() is still false, so
    // it does not come from decoding the samples.
    EXPECT_EQ(shortClip->Samples(), 1764);
    EXPECT_NEAR(shortClip->Length(), 0.08f, 1e-4f);
    EXPECT_FALSE(shortClip->IsDecoded());
    EXPECT_FALSE(shortClip->IsStreamed());
    AudioVoice voice;
    voice.SetClip(shortClip);
    voice.Play();
    EXPECT_TRUE(shortClip->IsDecoded());

    // The length is given relative to the threshold, so the clip stays on the streamed side if the
    // constant changes.
    auto longClip = Tone("song", AudioClip::streamAboveSeconds + 0.5f);
    ASSERT_TRUE(longClip);
    EXPECT_TRUE(longClip->IsStreamed());
}

TEST_F(AudioPlayback, BadFilesAreErrorsNamingTheFile)
{
    std::ofstream(folder + "/text.ogg") << "not a sound at all";
    Tone("whole", 1.0f);
    std::ifstream in(folder + "/whole.ogg", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Sixty bytes hold the first Ogg page and the start of the second, so the stream is recognised
    // as Vorbis but its comment and codebook headers are missing.
    std::ofstream(folder + "/header-only.ogg", std::ios::binary) << bytes.substr(0, 60);

    // The errors below are expected, so they are kept off the console while the sink still
    // collects them.
    Log::SetEcho(false);
    // Found by fuzzing: an empty download gave the decoder's reader a null pointer to copy from.
    std::ofstream(folder + "/empty.ogg", std::ios::binary).flush();
    for (const char* name : {"missing.ogg", "text.ogg", "header-only.ogg", "empty.ogg"}) {
        std::string text;
        // A new sink and a new string for each file, so an error about one file cannot satisfy the
        // check for the next.
        int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) text += line;
        });
        EXPECT_FALSE(AudioClip::Load(folder + "/" + name)) << name;
        // The sink writes to `text` by reference, so it must be removed before the string goes out
        // of scope.
        Log::RemoveSink(sink);
        EXPECT_NE(text.find(name), std::string::npos) << text;
    }
    EXPECT_FALSE(AudioClip::FromMemory("empty", {}));
    Log::SetEcho(true);

    // A file cut in the middle still has a readable header: it plays what is there and ends.
    std::ofstream(folder + "/cut.ogg", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    auto cut = AudioClip::Load(folder + "/cut.ogg");
    // Refusing the cut file is accepted as well. What is ruled out is a voice that waits for ever
    // for the missing half.
    if (cut) {
        AudioVoice voice;
        voice.SetClip(cut);
        voice.Play();
        EXPECT_LT(TimeToEnd(voice, 3.0f), 3.0f);
    }
}

TEST_F(AudioPlayback, OutputIsTheClipSampleForSampleThenSilence)
{
    // The channels differ in pitch and level, so swapped or mixed channels would not match.
    auto stereo = MakeClip("stereo", 0.5f, 2, [](int frame, int channel) {
        return channel == 0 ? Sine(440.0f, 0.5f, rate)(frame, 0) : Sine(660.0f, 0.25f, rate)(frame, 0);
    });
    auto mono = Tone("mono", 0.5f, 1);
    for (const auto& clip : {stereo, mono}) {
        ASSERT_TRUE(clip);
        AudioVoice voice;
        voice.SetClip(clip);
        voice.Play();
        std::vector<float> out = Capture(0.75f);
        std::vector<float> expected = clip->ReadSamples();
        auto frames = size_t(clip->Samples());
        // 0.75 s are captured for a clip of 0.5 s. At least a tenth of a second must follow the
        // clip, or the silence checks below would have nothing to measure.
        ASSERT_GE(out.size() / 2, frames + rate / 10);
        float worst = 0.0f;
        for (size_t i = 0; i < frames; ++i)
            for (int c = 0; c < 2; ++c) {
                // For a mono clip min(c, 0) is 0, so both output channels are held against the
                // single source channel. For stereo the index is simply i * 2 + c.
                float want = expected[i * clip->Channels() + std::min(c, clip->Channels() - 1)];
                worst = std::max(worst, std::abs(out[i * 2 + c] - want));
            }
        EXPECT_LT(worst, 1e-4f) << clip->Name();
        // Guards against a match between two silences: the left channel has amplitude 0.5 in both
        // clips, so its level must be near 0.354.
        EXPECT_NEAR(Rms(out, 0, 0, frames), 0.5 / std::sqrt(2.0), 0.01) << clip->Name();
        // Silence after the end is exact zero, not merely quiet.
        EXPECT_EQ(Rms(out, 0, frames, out.size() / 2), 0.0) << clip->Name();
        EXPECT_EQ(Rms(out, 1, frames, out.size() / 2), 0.0) << clip->Name();
    }
}

TEST_F(AudioPlayback, PitchSetsWhenTheClipEndsAndAnEndedVoiceIsAtZero)
{
    auto clip = Tone("second", 1.0f);
    ASSERT_TRUE(clip);
    struct Case {
        float pitch;
        float ends;
    };
    // A streamed clip at the highest pitch reads ten times as far ahead and must not run dry.
    for (Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}, Case{10.0f, 0.1f}}) {
        AudioVoice voice;
        voice.SetClip(clip);
        voice.SetPitch(c.pitch);
        voice.Play();
        EXPECT_TRUE(voice.IsPlaying());
        // The clip lasts 1 / pitch seconds, so pitch 10 ends after 0.1 s, or six frames. One frame
        // of tolerance covers TimeToEnd counting whole frames.
        EXPECT_NEAR(TimeToEnd(voice, 5.0f), c.ends, frameTime + 1e-4f) << "pitch " << c.pitch;
        EXPECT_FALSE(voice.IsPlaying());
        EXPECT_TRUE(voice.IsStopped());
        // A voice that has run out rewinds itself, so its time is zero and not the clip's length.
        EXPECT_EQ(voice.Time(), 0.0f);
        EXPECT_EQ(voice.TimeSamples(), 0);
    }
}

TEST_F(AudioPlayback, PauseKeepsThePositionAndMakesNoSound)
{
    auto clip = Tone("pause", 1.0f);
    ASSERT_TRUE(clip);
    AudioVoice voice;
    voice.SetClip(clip);
    voice.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(voice.Time(), 0.25f);
    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.IsPaused());
    // Two seconds is longer than the whole clip, so a voice that still moved while silent would
    // have ended and gone back to zero.
    std::vector<float> out = Capture(2.0f);
    EXPECT_EQ(Rms(out, 0, 0, out.size() / 2), 0.0);
    EXPECT_FLOAT_EQ(voice.Time(), 0.25f);
    EXPECT_TRUE(voice.IsPaused());

    voice.UnPause();
    EXPECT_TRUE(voice.IsPlaying());
    // Three quarters of the clip are left, which shows that UnPause resumes and does not restart.
    EXPECT_NEAR(TimeToEnd(voice, 3.0f), 0.75f, frameTime + 1e-4f);
    EXPECT_EQ(voice.Time(), 0.0f);
}

TEST_F(AudioPlayback, ListenerPauseHoldsAllButThoseThatIgnoreIt)
{
    auto clip = Tone("held", 1.0f);
    ASSERT_TRUE(clip);
    AudioVoice held, free;
    held.SetClip(clip);
    free.SetClip(clip);
    free.SetIgnoreListenerPause(true);
    held.Play();
    free.Play();
    Run(0.25f);
    AudioEngine::SetPaused(true);
    Run(0.5f);
    EXPECT_FLOAT_EQ(held.Time(), 0.25f);
    EXPECT_FLOAT_EQ(free.Time(), 0.75f);
    // Unlike Pause(), which makes IsPlaying() false, a listener pause leaves the voice playing and
    // merely stops its clock.
    EXPECT_TRUE(held.IsPlaying());
    // A voice started while the listener is paused waits for it too.
    AudioVoice late;
    late.SetClip(clip);
    late.Play();
    // The voice that ignores the pause was at 0.75 s, so it reaches its end at 1 s during this
    // run.
    Run(0.5f);
    EXPECT_EQ(late.Time(), 0.0f);
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_FALSE(free.IsPlaying());

    AudioEngine::SetPaused(false);
    Run(0.25f);
    // Both go on from where they stood: the held one from 0.25 s to 0.5 s, the late one from 0 to
    // 0.25 s.
    EXPECT_FLOAT_EQ(held.Time(), 0.5f);
    EXPECT_FLOAT_EQ(late.Time(), 0.25f);
}

TEST_F(AudioPlayback, VolumesOfVoiceGroupAndListenerScaleTheOutput)
{
    auto clip = Tone("level", 1.0f);
    ASSERT_TRUE(clip);
    struct Case {
        const char* what;
        // Applied to a voice that is already playing in the group; `gain` is the factor the output
        // level must then show.
        std::function<void(AudioVoice&, AudioMixerGroup&)> set;
        double gain;
    };
    const std::vector<Case> cases = {
        {"nothing", [](AudioVoice&, AudioMixerGroup&) {}, 1.0},
        {"voice volume", [](AudioVoice& v, AudioMixerGroup&) { v.SetVolume(0.5f); }, 0.5},
        {"voice mute", [](AudioVoice& v, AudioMixerGroup&) { v.SetMute(true); }, 0.0},
        {"group volume", [](AudioVoice&, AudioMixerGroup& g) { g.SetVolume(0.25f); }, 0.25},
        {"group mute", [](AudioVoice&, AudioMixerGroup& g) { g.SetMute(true); }, 0.0},
        {"both volumes",
         [](AudioVoice& v, AudioMixerGroup& g) {
             v.SetVolume(0.5f);
             g.SetVolume(0.5f);
         },
         0.25},
        {"listener volume", [](AudioVoice&, AudioMixerGroup&) { AudioEngine::SetVolume(0.5f); }, 0.5},
    };
    const double full = 0.5 / std::sqrt(2.0);
    for (const Case& c : cases) {
        // The group and the listener volume belong to the engine and outlive each case, so the
        // previous case's change is undone here. The voice is new each time.
        AudioMixerGroup* group = AudioEngine::Group("FX");
        group->SetVolume(1.0f);
        group->SetMute(false);
        AudioEngine::SetVolume(1.0f);
        AudioVoice voice;
        voice.SetClip(clip);
        voice.SetMixerGroup(group);
        voice.Play();
        Run(0.25f);
        // Changed while playing: it must reach the sound at once (after OpenAL's short smoothing).
        c.set(voice, *group);
        std::vector<float> out = Capture(0.5f);
        // The first rate / 20 frames, 50 ms, are left out because the gain is still gliding to its
        // new value there.
        EXPECT_NEAR(Rms(out, 0, rate / 20, out.size() / 2), full * c.gain, 0.005) << c.what;
        EXPECT_NEAR(Rms(out, 1, rate / 20, out.size() / 2), full * c.gain, 0.005) << c.what;
        // Mute silences a voice without stopping it. 0.25 s and 0.5 s have run, so the one-second
        // clip is not over.
        EXPECT_TRUE(voice.IsPlaying()) << c.what;
    }
}

TEST_F(AudioPlayback, StreamingGivesTheSameSamplesAsDecoding)
{
    // Long enough for three seconds of play to leave most of it.
    const float seconds = AudioClip::streamAboveSeconds + 9.0f;
    auto clip = MakeClip("music", seconds, 2, [](int frame, int channel) {
        // A rising tone, so that a block out of place cannot match.
        double t = double(frame) / rate;
        // The 30 Hz between the channels makes them differ as well, so a swap would show.
        return float(0.4 * std::sin(2.0 * 3.14159265358979 * (200.0 + 20.0 * t + 30.0 * channel) * t));
    });
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->IsStreamed());
    AudioVoice voice;
    voice.SetClip(clip);
    voice.Play();
    AudioEngine::StartCapture();
    // Frames far longer than the stream's queue: it must be refilled while one frame renders.
    for (int i = 0; i < 3; ++i) AudioEngine::Update(1.0f);
    EXPECT_FLOAT_EQ(voice.Time(), 3.0f);
    // About seconds - 3 remain after the three long frames, and half a second of slack is allowed.
    // Reaching the 20 s limit would mean the stream never ended.
    EXPECT_LT(TimeToEnd(voice, 20.0f), seconds - 3.0f + 0.5f);
    EXPECT_EQ(voice.Time(), 0.0f);
    std::vector<float> out = AudioEngine::TakeCapture();
    std::vector<float> expected = clip->ReadSamples();
    // The capture runs on to the end of the last frame, so it is at least as long as the clip and
    // the loop below stays inside it.
    ASSERT_GE(out.size(), expected.size());
    float worst = 0.0f;
    for (size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::abs(out[i] - expected[i]));
    EXPECT_LT(worst, 1e-4f);
    // Both sizes count samples of two channels; halving turns them into the frames Rms expects.
    EXPECT_EQ(Rms(out, 0, expected.size() / 2, out.size() / 2), 0.0);
}

// A short streamed clip keeps what its first pass decoded: the next play copies it, and sounds alike.
TEST_F(AudioPlayback, AShortStreamedClipKeepsItsSamplesAndPlaysThemAgainAlike)
{
    auto clip = MakeClip("steps", 0.5f, 1, Sine(300.0f, 0.3f, 22050), 22050);
    ASSERT_TRUE(clip);
    // Half a second already counts as streamed, so this clip takes the streaming path on its first
    // play.
    ASSERT_TRUE(clip->IsStreamed());
    std::vector<std::vector<float>> plays;
    for (int i = 0; i < 2; ++i) {
        AudioVoice voice;
        voice.SetClip(clip);
        voice.Play();
        plays.push_back(Capture(0.75f));
        EXPECT_FALSE(voice.IsPlaying());
        EXPECT_TRUE(clip->IsDecoded()) << "play " << i;
    }
    // The captures are held against each other and not against the file's samples, so the clip's
    // lower frequency does not matter here.
    EXPECT_EQ(plays[0], plays[1]);
    // Two silent captures would also be equal. A quarter of the sample count is half the capture
    // in frames, 0.375 s, which lies within the clip, where the level should be about 0.3 /
    // sqrt(2), or 0.21.
    EXPECT_GT(Rms(plays[1], 0, 0, plays[1].size() / 4), 0.1);
    // Let go of at a scene change, they are decoded again on the next play.
    clip->ReleaseSamples();
    EXPECT_FALSE(clip->IsDecoded());
    AudioVoice voice;
    voice.SetClip(clip);
    voice.Play();
    EXPECT_EQ(Capture(0.75f), plays[0]);
}

TEST_F(AudioPlayback, TwoVoicesStreamOneClipEachFromItsOwnPlace)
{
    // Long enough for a voice to play from six seconds to eight and a half.
    auto clip = Tone("duet", AudioClip::streamAboveSeconds + 10.0f);
    ASSERT_TRUE(clip);
    // The output should be the sum of the clip from its start and the clip from six seconds on. In
    // this interleaved array, six seconds are 6 * rate * 2 samples.
    std::vector<float> expected = clip->ReadSamples();
    AudioVoice first, second;
    first.SetClip(clip);
    second.SetClip(clip);
    first.Play();
    // Set while stopped, so Play begins there and not at the start.
    second.SetTime(6.0f);
    second.Play();
    EXPECT_FLOAT_EQ(second.Time(), 6.0f);
    std::vector<float> out = Capture(2.0f);
    float worst = 0.0f;
    for (size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(out[i] - expected[i] - expected[i + std::size_t(6) * rate * 2]));
    // Twice the tolerance used for one voice, since two are added.
    EXPECT_LT(worst, 2e-4f);
    EXPECT_FLOAT_EQ(first.Time(), 2.0f);
    EXPECT_FLOAT_EQ(second.Time(), 8.0f);

    // Seeking one does not move the other.
    first.SetTime(1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(first.Time(), 1.5f);
    EXPECT_FLOAT_EQ(second.Time(), 8.5f);
}

TEST_F(AudioPlayback, LoopingClipsWrapWithoutASeam)
{
    auto shortClip = Tone("loop", 0.08f);
    auto longClip = Tone("long-loop", AudioClip::streamAboveSeconds + 0.5f);
    ASSERT_TRUE(shortClip && longClip);
    for (const auto& clip : {shortClip, longClip}) {
        AudioVoice voice;
        voice.SetClip(clip);
        voice.SetLoop(true);
        voice.Play();
        float length = clip->Length();
        AudioEngine::StartCapture();
        // For the 0.08 s clip this is 0.33 s, rounded to 20 frames or 0.3333 s: four full rounds,
        // with the voice 0.0133 s into the fifth.
        Run(length + 0.25f);
        std::vector<float> out = AudioEngine::TakeCapture();
        EXPECT_TRUE(voice.IsPlaying()) << clip->Name();
        // The short clip has gone round several times.
        double played = double(out.size()) / 2.0 / rate;
        // The position is counted within the current round, so it is the remainder of the time
        // played after whole lengths are taken off.
        EXPECT_NEAR(voice.Time(), std::fmod(played, double(length)), 1e-4) << clip->Name();
        std::vector<float> expected = clip->ReadSamples();
        float worst = 0.0f;
        // Starts at the second round, so the first sample compared is the one just after the join.
        // The modulo index wraps the reference the same way.
        for (size_t i = expected.size(); i < out.size(); ++i)
            worst = std::max(worst, std::abs(out[i] - expected[i % expected.size()]));
        EXPECT_LT(worst, 1e-4f) << clip->Name();
        // Ending the loop lets the clip run out.
        voice.SetLoop(false);
        // The round under way is finished and no new one begins. The short clip has 0.0667 s left,
        // four frames, which is less than its length.
        EXPECT_LT(TimeToEnd(voice, length + 1.0f), length);
        EXPECT_EQ(voice.Time(), 0.0f);
    }
}

TEST_F(AudioPlayback, PlayStartsAtTheTimeSetWhileStoppedAndRestartsWhenPlaying)
{
    auto clip = Tone("start", 1.0f);
    ASSERT_TRUE(clip);
    AudioVoice voice;
    voice.SetClip(clip);
    voice.SetTime(0.5f);
    EXPECT_FLOAT_EQ(voice.Time(), 0.5f);
    voice.Play();
    EXPECT_NEAR(TimeToEnd(voice, 2.0f), 0.5f, frameTime + 1e-4f);
    // The time set earlier applied to one play: having ended, the voice is back at zero.
    voice.Play();
    Run(0.5f);
    // Play on a playing voice starts over. No frame runs before the check, so the time is exactly
    // zero.
    voice.Play();
    EXPECT_EQ(voice.Time(), 0.0f);
    voice.Stop();
    EXPECT_TRUE(voice.IsStopped());
    EXPECT_EQ(voice.Time(), 0.0f);
}

TEST_F(AudioPlayback, EveryStartIsReportedByName)
{
    auto a = Tone("knock", 0.2f);
    auto b = Tone("6wj-12", 0.2f);
    std::vector<std::string> started;
    AudioEngine::SetClipStartedCallback([&](std::string_view name) { started.emplace_back(name); });
    AudioVoice voice;
    voice.SetClip(a);
    voice.Play();
    voice.SetClip(b);
    voice.Play();
    // Restarting the same clip counts as another start. No Update is called in this test, so the
    // reports do not wait for a frame.
    voice.Play();
    EXPECT_EQ(started, (std::vector<std::string>{"knock", "6wj-12", "6wj-12"}));
}

TEST_F(AudioPlayback, ShutdownEndsTheRunAndTheNextStartsAlike)
{
    auto clip = Tone("run", 1.0f);
    ASSERT_TRUE(clip);
    AudioVoice voice;
    voice.SetClip(clip);
    voice.SetMixerGroup(AudioEngine::Group("MUSIC"));
    // Everything the next run must not inherit is changed first: a group's volume, the listener's
    // volume and its pause.
    AudioEngine::Group("MUSIC")->SetVolume(0.1f);
    AudioEngine::SetVolume(0.3f);
    AudioEngine::SetPaused(true);
    voice.Play();
    AudioEngine::Shutdown();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0.0f);

    ASSERT_TRUE(AudioEngine::Init(AudioMode::Loopback));
    EXPECT_EQ(AudioEngine::Volume(), 1.0f);
    EXPECT_FALSE(AudioEngine::IsPaused());
    // FindGroup looks a group up without creating it, so null shows that the old run's groups are
    // gone.
    EXPECT_EQ(AudioEngine::FindGroup("MUSIC"), nullptr);
    // The voice outlives the run, so its link to the group must be cleared along with the group.
    EXPECT_EQ(voice.MixerGroup(), nullptr);
    voice.Play();
    std::vector<float> out = Capture(0.5f);
    // Full level, about 0.354. With the old volumes still in force it would be 0.354 * 0.1 * 0.3,
    // about 0.011.
    EXPECT_NEAR(Rms(out, 0, 0, out.size() / 2), 0.5 / std::sqrt(2.0), 0.01);
}

TEST_F(AudioPlayback, WithoutASoundCardTheDeviceModePlaysAtTheFrameClock)
{
    AudioEngine::Shutdown();
    ASSERT_TRUE(AudioEngine::Init(AudioMode::SoundCard));
    // SetUp already used loopback, so it was shut down first. Still being in loopback after asking
    // for a sound card means that none could be opened.
    if (!AudioEngine::IsLoopback()) GTEST_SKIP() << "this machine has a sound card";
    auto clip = Tone("silent", 0.5f);
    AudioVoice voice;
    voice.SetClip(clip);
    voice.Play();
    EXPECT_NEAR(TimeToEnd(voice, 2.0f), 0.5f, frameTime + 1e-4f);
}

}  // namespace
}  // namespace Engine
