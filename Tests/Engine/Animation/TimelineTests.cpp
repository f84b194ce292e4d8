/*
 * Plays timelines written as JSON through a PlayableDirector and checks what their tracks do to
 * bound objects. Each test parses an asset, binds track names to objects where a track needs one,
 * calls Play and then steps the world in frames of a tenth of a second. Tracks and components that
 * have no visible result write lines into the fixture's shared log, so the order of events can be
 * compared as a list. The last two tests cover broken files and a director set up from a scene
 * file.
 */
#include <string>
#include <vector>

#include "Engine/Animation/AnimationTrackTarget.h"
#include "Engine/Animation/PlayableDirector.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Tests/Engine/World/WorldFixture.h"

using namespace Engine;

namespace {

using Lines = std::vector<std::string>;

// Adds time stepping and asset parsing to the world fixture.
class TimelineTest : public WorldTest {
protected:
    static void Seconds(float s)
    {
        // Rounded, since a plain cast would lose a whole frame when the quotient lands just below
        // an integer. Half a second gives 5 frames.
        for (int i = 0, n = static_cast<int>(std::lround(s / 0.1f)); i < n; ++i) World::Step(0.1f, false);
    }
    std::shared_ptr<TimelineAsset> Timeline(const std::string& json)
    {
        std::string error;
        auto asset = TimelineAsset::Parse(json, "test.json", error);
        // Shows the parser's message on failure, but does not stop the test.
        EXPECT_TRUE(asset) << error;
        return asset;
    }
};

// Records what a clip-based track is told, as a sound track of the framework would be.
class RecordingTrack : public TimelineTrack {
protected:
    // Clip keys the engine has no use for itself, such as "sound", stay readable through the
    // clip's fields.
    void ClipEnter(const TimelineClip& clip, int) override
    {
        WorldTest::log.push_back("enter " + clip.fields.String("sound"));
    }
    void ClipUpdate(const TimelineClip&, int, float, float weight) override { lastWeight = weight; }
    void ClipExit(const TimelineClip& clip, int) override
    {
        WorldTest::log.push_back("exit " + clip.fields.String("sound"));
    }

public:
    // Static because the director's tracks come from a factory and the test holds no pointer to
    // the instance. The value -1 means that no clip has been updated yet.
    static inline float lastWeight = -1;
};

// Stands in for a skeleton on the animated object and logs each request as "track:name" with
// "loop" or "once". It is not the Figure of the skeleton fixture.
struct Figure : Component, ISkeletonTrackTarget {
    ENGINE_COMPONENT(Figure, Component)
public:
    void SetTrackAnimation(int track, const std::string& name, bool loop) override
    {
        WorldTest::log.push_back(std::to_string(track) + ":" + name + (loop ? " loop" : " once"));
    }
    void Joy() { WorldTest::log.emplace_back("joy"); }
    // Makes Joy callable by name, which is how a signal track reaches it.
    static void Reflect(Schema<Figure>& s) { s.Method("Joy", &Self::Joy); }
};
ENGINE_REGISTER_COMPONENT(Figure);

}  // namespace

TEST_F(TimelineTest, ActivationTrackShowsTheObjectDuringItsClips)
{
    auto& host = GameObject::Create("Director");
    auto& cloud = GameObject::Create("Cloud");
    auto& director = host.AddComponent<PlayableDirector>();
    director.asset = Timeline(R"({"tracks": [{"type": "activation", "name": "Cloud",
        "clips": [{"start": 0.5, "duration": 1}, {"start": 2, "duration": 0.5}]}]})");
    // The binding key is the track's name, which here happens to match the object's name as well.
    director.SetBinding("Cloud", &cloud);
    director.wrapMode = DirectorWrap::None;
    int stops = 0;
    director.stopped.Add(&host, [&] { ++stops; });
    director.Play();
    // Play applies time 0 at once. The first clip starts at 0.5, so the object is hidden before
    // any frame has run.
    EXPECT_FALSE(cloud.ActiveSelf());
    // The file gives no duration, so it is the end of the last clip: 2 + 0.5.
    EXPECT_FLOAT_EQ(director.Duration(), 2.5f);
    std::vector<bool> seen;
    for (float t : {0.3f, 0.5f, 0.5f, 0.5f, 0.5f})
        Seconds(t), seen.push_back(cloud.ActiveSelf());  // at 0.3, 0.8, 1.3, 1.8, 2.3
    // The clips cover 0.5 to 1.5 and 2 to 2.5. The sample at 1.8 falls into the gap between them.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false, true}));
    // Goes from 2.3 to 2.6, past the end. Without wrapping, the director stops there and reports
    // it once.
    Seconds(0.3f);
    EXPECT_EQ(director.State(), PlayState::Stopped);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelineTest, CustomTrackHearsItsClipsWithWeightsAndPauses)
{
    // Registered before the asset is made, so that the type "recording" is known when its track is
    // needed.
    TimelineTracks::Register("recording", [] { return std::make_unique<RecordingTrack>(); });
    auto& host = GameObject::Create("Director");
    auto& director = host.AddComponent<PlayableDirector>();
    director.asset = Timeline(R"({"duration": 2, "tracks": [{"type": "recording", "name": "Voice", "group": 1,
        "clips": [{"start": 0, "duration": 1, "easeIn": 0.5, "sound": "hello"},
                  {"start": 1.22, "duration": 0.05, "sound": "blip"}]}]})");
    // Extra keys of a track are kept in its fields just like those of a clip.
    EXPECT_EQ(director.asset->tracks[0].fields.Int("group"), 1);
    director.Play();
    Seconds(0.2f);
    // 0.2 s into an ease-in of 0.5 s gives 0.2 / 0.5 = 0.4.
    EXPECT_NEAR(RecordingTrack::lastWeight, 0.4f, 1e-4f);
    // Pausing leaves the running clip and resuming enters it again. That is where the first "exit
    // hello" and the second "enter hello" in the log come from.
    director.Pause();
    director.Resume();
    // Runs from 0.2 to 1.4. The short clip lies between 1.22 and 1.27, inside the step from 1.2 to
    // 1.3.
    Seconds(1.2f);  // the short clip falls between two frames and still begins and ends
    EXPECT_EQ(log, (Lines{"enter hello", "exit hello", "enter hello", "exit hello", "enter blip", "exit blip"}));
}

TEST_F(TimelineTest, AnimationSignalAndTransformTracksOnLoop)
{
    auto& host = GameObject::Create("Director");
    auto& doctor = GameObject::Create("Doctor");
    doctor.AddComponent<Figure>();
    auto& director = host.AddComponent<PlayableDirector>();
    director.asset = Timeline(R"({"duration": 2, "tracks": [
        {"type": "animation", "name": "Doctor", "clips": [{"start": 0, "duration": 1, "animation": "wave", "loop": true},
                                                          {"start": 1, "duration": 1, "animation": "nod", "track": 1}]},
        {"type": "signal", "name": "Doctor", "signals": [{"time": 1.5, "name": "Joy"}]},
        {"type": "transform", "name": "Doctor", "keys": [{"time": 0, "value": [0, 0]}, {"time": 2, "value": [4, 2, 0]}]}
    ]})");
    // One binding serves all three tracks, because they share the name "Doctor".
    director.SetBinding("Doctor", &doctor);
    director.wrapMode = DirectorWrap::Loop;
    std::vector<std::string> signals;
    director.signal.Add(&host, [&](const std::string& s) { signals.push_back(s); });
    director.Play();
    Seconds(1);
    // Half way between (0, 0, 0) and (4, 2, 0). A key value with two numbers leaves z at 0.
    EXPECT_NEAR(Vec3::Distance(doctor.LocalPosition(), {2, 1, 0}), 0, 1e-4f);
    Seconds(1.6f);  // past the end and round again
    // The wave starts again on the second pass at 2 s. The joy signal at 1.5 appears once, since
    // the second pass has only reached 0.6.
    EXPECT_EQ(log, (Lines{"0:wave loop", "1:nod once", "joy", "0:wave loop"}));
    // A signal is heard in two places: as a method call on the bound object and through the
    // director's own event.
    EXPECT_EQ(signals, (Lines{"Joy"}));
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_NEAR(director.Time(), 0.6f, 1e-4f);
}

TEST_F(TimelineTest, BadFilesNameTheFileAndThePlace)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{\n\"tracks\": [\n{\"type\": \"activation\",,}]}", "test.json:3:"},
        {R"({"tracks": 3})", "test.json: a timeline needs"},
        {R"({"tracks": [{"type": "signal"}, {"name": "x"}]})", "test.json: track 2: a track needs a \"type\""},
        {R"({"tracks": [{"type": "transform", "keys": [{"time": 0, "value": [1], "ease": "outQuad"}]}]})",
         "track 1: a key value"},
        {R"({"tracks": [{"type": "activation", "clips": [{"start": "soon"}]}]})", "\"start\" must be a number"},
    };
    // Looks for a part of the message, so the rest of the wording may change. A syntax error is
    // placed by its line, here the third, while errors of content count tracks from 1.
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(TimelineAsset::Parse(c.text, "test.json", error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(TimelineTest, SceneFileBindsTracksAndUnknownTrackTypesAreReported)
{
    Write("Timelines/Show.json",
          R"({"tracks": [{"type": "activation", "name": "Cloud", "clips": [{"start": 0, "duration": 5}]},
                                               {"type": "juggling", "name": "Balls"}]})");
    Write("Scenes/Menu.xml", R"(<scene>
  <object name="Cloud" active="false"/>
  <object name="Director"><PlayableDirector asset="Timelines/Show" playOnAwake="true" bindings="Cloud=/Cloud"/></object>
</scene>)");
    // The build list names the scene that LoadScene is asked for below.
    Write("Scenes/BuildList.txt", "Menu\n");
    SceneManager::LoadScene("Menu");
    Frames(3);
    // The unknown track type must be reported, yet the activation track beside it has to go on
    // working.
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("juggling"), std::string::npos) << problems.front();
    GameObject* cloud = GameObject::FindByName("Cloud");
    ASSERT_TRUE(cloud);
    // The scene file creates the object inactive, so being active shows that the binding
    // "Cloud=/Cloud" was resolved and playing began by itself.
    EXPECT_TRUE(cloud->ActiveSelf());
}
