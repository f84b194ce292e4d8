/*
 * Checks how figure and motion library texts become data, and how faulty ones become errors that
 * begin with the file and line. Most figures here are the shared FigureJson with one piece swapped
 * by Replace, and libraries come from memory through the resolver that Libraries builds, so only
 * the loading test touches the disk. Good results are looked up by motion name or played through
 * an AnimationState onto a Skeleton. Bad ones are listed as BadFile tables and compared by line
 * number and a piece of the message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "Engine/Animation/AnimationLibrary.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Core/Log.h"
#include "SkeletonFixture.h"

namespace Engine::Testing {
namespace {

// Swaps the first occurrence only. If the piece is not found the test is marked failed and the
// text comes back unchanged, so an edit to FigureJson that breaks a pattern is reported here by
// the pattern itself.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

const char* BipedLibrary = R"({
  "library": "biped",
  "animations": {
    "walk": {
      "duration": 1,
      "bones": {
        "arm": {"rotate": [{"time": 0, "angle": 45}]},
        "hip": {"translate": [{"time": 0, "y": 5}]}
      }
    }
  }
})";

// The map is copied into the resolver, so callers may pass a temporary. A name that is not in the
// map gives null and an error text.
SkeletonFile::LibraryResolver Libraries(const std::map<std::string, std::string>& files)
{
    return [files](const std::string& name, std::string* error) -> std::shared_ptr<const AnimationLibrary> {
        auto it = files.find(name);
        if (it == files.end()) {
            *error = "no such file";
            return nullptr;
        }
        // Parsed under the library's own name, so a fault inside "biped" is reported against
        // "biped.json" and not against the figure that asked for it.
        auto result = SkeletonFile::ParseLibrary(it->second, name + ".json");
        if (!result) *error = result.error;
        return result.value;
    };
}

TEST(SkeletonFile, SharedMotionFitsFiguresOfOtherProportions)
{
    std::string withLibrary =
        Replace(FigureJson, R"("defaultMix": 0.2,)", R"("defaultMix": 0.2, "libraries": ["biped"],)");
    // Only the hand's distance along the arm changes, from 20 to 40. The new skeleton name lets a
    // failure message tell which figure it was.
    std::string longArmed =
        Replace(Replace(withLibrary, R"("skeleton": "tester")", R"("skeleton": "tall")"),
                R"({"name": "hand", "parent": "arm", "x": 20})", R"({"name": "hand", "parent": "arm", "x": 40})");
    auto resolve = Libraries({{"biped", BipedLibrary}});
    auto shortData = SkeletonFile::ParseSkeleton(withLibrary, "short.json", resolve);
    auto tallData = SkeletonFile::ParseSkeleton(longArmed, "tall.json", resolve);
    ASSERT_TRUE(shortData) << shortData.error;
    ASSERT_TRUE(tallData) << tallData.error;

    struct Expect {
        std::shared_ptr<SkeletonData> data;
        float armLength;
    };
    for (const Expect& e : {Expect{shortData.value, 20}, Expect{tallData.value, 40}}) {
        Skeleton skeleton(e.data);
        AnimationState state(e.data);
        ASSERT_TRUE(state.SetAnimation(0, "walk", true));
        // The order matters: Update moves the time, Apply writes the pose to the bones, and only
        // UpdateWorldTransform brings the world values read below up to date.
        state.Update(0.1f);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        const Bone& hand = *skeleton.FindBone("hand");
        EXPECT_NEAR(hand.WorldRotation(), 135, 1e-3f);
        // The arm's joint is at (10, 55) in both figures, and the arm points 135 degrees, up and
        // to the left, so its length splits evenly by the sine of 45. Length 20 reaches 14.14 and
        // puts the hand at about (-4.14, 69.14); length 40 reaches 28.28 and puts it at about
        // (-18.28, 83.28).
        float reach = e.armLength * 0.70710678f;
        EXPECT_NEAR(hand.worldX, 10 - reach, 1e-3f) << e.data->name;
        EXPECT_NEAR(hand.worldY, 55 + reach, 1e-3f) << e.data->name;
    }
}

TEST(SkeletonFile, FigureOwnMotionReplacesTheLibrarysOfTheSameName)
{
    // The library's "walk" lasts 1 and the figure's own lasts 2, so the duration alone shows which
    // was kept. The shared name is not an error.
    std::string text =
        Replace(Replace(FigureJson, R"("defaultMix": 0.2,)", R"("defaultMix": 0.2, "libraries": ["biped"],)"),
                R"("wave": {)", R"("walk": {"duration": 2}, "wave": {)");
    auto data = SkeletonFile::ParseSkeleton(text, "tester.json", Libraries({{"biped", BipedLibrary}}));
    ASSERT_TRUE(data) << data.error;
    EXPECT_FLOAT_EQ(data.value->FindMotion("walk")->motion->duration, 2);
}

// One faulty text: the line counts from 1 within that text, and says is a piece the message must
// contain.
struct BadFile {
    const char* what;
    std::string text;
    int line;
    const char* says;
};

TEST(SkeletonFile, BadFilesSayWhereAndWhat)
{
    const std::string bones = "{\n\"skeleton\": \"x\",\n\"bones\": [\n{\"name\": \"root\"}\n";
    const BadFile cases[] = {
        {"broken JSON", bones + ",{\"name\": \"hip\", \"parent\": \"root\"}\n,,]}", 6, "syntax error"},
        {"cut short", bones + ",{\"name\": \"hip\",\n", 6, "syntax error"},
        {"wrong type", bones + ",{\"name\": 5}\n]}", 5, "'name' should be a text"},
        {"unknown parent", bones + ",{\"name\": \"hip\",\n\"parent\": \"spine\"}\n]}", 6, "parent 'spine'"},
        {"misspelt field", bones + ",{\"name\": \"hip\", \"parent\": \"root\",\n\"rotaton\": 5}\n]}", 6,
         "no field 'rotaton'"},
        {"slot on unknown bone", bones + "],\n\"slots\": [\n{\"name\": \"a\", \"bone\": \"leg\"}]}", 7, "bone 'leg'"},
        {"unknown slot in skin", bones + "],\n\"skins\": {\"default\": {\n\"hat\": {}}}}", 7, "slot 'hat'"},
        {"unknown bone in motion",
         bones + "],\n\"animations\": {\"walk\": {\"bones\": {\n\"tail\": {\n\"rotate\": [{\"time\": 0}]}}}}}", 8,
         "bone 'tail'"},
        {"keys out of order",
         bones + "],\n\"animations\": {\"walk\": {\"bones\": {\"root\": {\"rotate\": [\n{\"time\": 1},\n{\"time\": "
                 "0}]}}}}}",
         8, "in order of time"},
        {"unknown curve",
         bones + "],\n\"animations\": {\"walk\": {\"bones\": {\"root\": {\"rotate\": [\n{\"time\": 0, \"curve\": "
                 "\"wobbly\"}]}}}}}",
         7, "unknown curve 'wobbly'"},
        {"bad colour", bones + "],\n\"slots\": [\n{\"name\": \"a\", \"bone\": \"root\",\n\"color\": \"fffz00\"}]}", 8,
         "colour"},
        {"mix of unknown motion", bones + "],\n\"mixes\": [\n{\"from\": \"walk\", \"to\": \"run\"}]}", 7,
         "animation 'walk'"},
        {"missing library", bones + "],\n\"libraries\": [\n\"quadruped\"]}", 7, "library 'quadruped'"},
        {"setup attachment nowhere",
         bones + "],\n\"slots\": [\n{\"name\": \"a\", \"bone\": \"root\", \"attachment\": \"x\"}]}", 7,
         "attachment 'x'"},
    };
    for (const BadFile& c : cases) {
        auto result = SkeletonFile::ParseSkeleton(c.text, "Figures/x.json", Libraries({}));
        EXPECT_FALSE(result) << c.what;
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the error begins with the file and line.
        EXPECT_EQ(result.error.rfind("Figures/x.json:" + std::to_string(c.line) + ": ", 0), 0u)
            << c.what << ": " << result.error;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(SkeletonFile, EveryCutOfAGoodFileIsAnErrorWithALine)
{
    std::string text = FigureJson;
    // Starts with the empty text and stops two characters short of the whole. A cut of the last
    // character alone is left out, since a text that ends in a line break would still be complete
    // without it.
    for (size_t length = 0; length + 1 < text.size(); ++length) {
        auto result = SkeletonFile::ParseSkeleton(std::string_view(text).substr(0, length), "cut.json");
        // Asserted, so the first cut that gets through ends the test instead of adding a failure
        // for every length after it.
        ASSERT_FALSE(result) << length;
        ASSERT_EQ(result.error.rfind("cut.json:", 0), 0u) << result.error;
    }
}

TEST(SkeletonFile, LibraryMotionOnAMissingBoneNamesTheLibraryLine)
{
    // A library is parsed without knowing any figure, so the unknown bone can only come out when
    // the motion is fitted to this one. The error must still point into the library.
    std::string library = Replace(BipedLibrary, R"("hip": {"translate")", R"("tail": {"translate")");
    std::string figure = Replace(FigureJson, R"("defaultMix": 0.2,)", R"("defaultMix": 0.2, "libraries": ["biped"],)");
    auto result = SkeletonFile::ParseSkeleton(figure, "tester.json", Libraries({{"biped", library}}));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error.rfind("biped.json:8: ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find("bone 'tail'"), std::string::npos) << result.error;
}

TEST(SkeletonFile, LoadingFromDiskReportsAndLogs)
{
    // The count is shared by the whole process, so it is reset to make the 1 below mean exactly
    // one report from this load.
    Log::ResetProblemCount();
    auto missing = SkeletonFile::LoadSkeleton("/nonexistent/figure.json");
    EXPECT_FALSE(missing);
    EXPECT_EQ(Log::ProblemCount(), 1);

    std::string path = testing::TempDir() + "figure-" + std::to_string(::getpid()) + ".json";
    {
        // The inner block closes the stream, so the whole text is on disk before it is loaded.
        std::ofstream out(path);
        // Plain JSON has no comments; the loader must accept this line.
        out << "// figures may carry comments\n" << FigureJson;
    }
    auto loaded = SkeletonFile::LoadSkeleton(path);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.value->name, "tester");
    EXPECT_EQ(loaded.value->bones.size(), 4u);
    EXPECT_EQ(loaded.value->skins.size(), 2u);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST(SkeletonFile, AliasesAnswerToTheNamesScriptsUse)
{
    const char* library = R"({
  "library": "biped",
  "animations": {"stand": {"duration": 2, "bones": {"arm": {"rotate": [{"time": 0, "angle": 10}]}}}},
  "aliases": {"idel": "stand", "idel_hat": "stand"}
})";
    std::string withLibrary =
        Replace(FigureJson, "\"defaultMix\": 0.2,", R"("defaultMix": 0.2, "libraries": ["biped"],)");
    auto figure = SkeletonFile::ParseSkeleton(withLibrary, "Figures/Tester.json", Libraries({{"biped", library}}));
    ASSERT_TRUE(figure) << figure.error;
    for (const char* name : {"stand", "idel", "idel_hat"}) {
        const MotionBinding* motion = figure.value->FindMotion(name);
        ASSERT_TRUE(motion) << name;
        // A motion found by an alias carries the alias as its name, not "stand", while its
        // duration and bones are those of the motion behind it.
        EXPECT_EQ(motion->motion->name, name);
        EXPECT_FLOAT_EQ(motion->motion->duration, 2);
        EXPECT_EQ(motion->boneTimelineBones.size(), 1u);
    }

    // These fail in the library alone, with no figure involved. An alias may not take the name of
    // a motion in the same library, though a figure's own motion may replace a library's.
    const BadFile bad[] = {
        {"alias of nothing", "{\"library\": \"b\", \"animations\": {},\n\"aliases\": {\n\"idel\": \"stand\"}}", 3,
         "animation 'stand'"},
        {"alias hides a motion",
         "{\"library\": \"b\", \"animations\": {\"stand\": {}, \"idel\": {}},\n\"aliases\": {\n\"idel\": \"stand\"}}",
         3, "another animation"},
        {"alias not a name", "{\"library\": \"b\", \"animations\": {\"stand\": {}},\n\"aliases\": {\n\"idel\": 4}}", 3,
         "should be a text"},
    };
    for (const BadFile& c : bad) {
        auto result = SkeletonFile::ParseLibrary(c.text, "Figures/Motions/B.json");
        EXPECT_FALSE(result) << c.what;
        EXPECT_EQ(result.error.rfind("Figures/Motions/B.json:" + std::to_string(c.line) + ": ", 0), 0u)
            << c.what << ": " << result.error;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(SkeletonFile, AttachmentWithoutASizeWaitsForItsPicture)
{
    std::string sized = Replace(FigureJson, R"("body": {"sprite": "Tester/body", "width": 40, "height": 60})",
                                R"("body": {"sprite": "Tester/body", "x": 2, "y": 3})");
    auto figure = SkeletonFile::ParseSkeleton(sized, "Figures/Tester.json");
    ASSERT_TRUE(figure) << figure.error;
    // A copy, so placing it leaves the figure's own attachment as it was parsed.
    RegionAttachment body = *figure.value->skins[0].Find(0, "body");
    EXPECT_TRUE(body.spriteSized);
    // The offset (2, 3) is added to the picture's lower left (-1, -2), giving corner 0 at (1, 1).
    // Its size of 4 by 8 then puts the opposite corner, 2, at (5, 9).
    body.Place({-1, -2, 4, 8});  // a picture whose pivot sits one unit from its left, two from its foot
    EXPECT_FLOAT_EQ(body.corners[0].x, 1);
    EXPECT_FLOAT_EQ(body.corners[0].y, 1);
    EXPECT_FLOAT_EQ(body.corners[2].x, 5);
    EXPECT_FLOAT_EQ(body.corners[2].y, 9);

    // The size may be left out altogether but not by half: a width without a height is an error,
    // not a picture sized from its file.
    std::string half = Replace(FigureJson, R"("body": {"sprite": "Tester/body", "width": 40, "height": 60})",
                               R"("body": {"sprite": "Tester/body", "width": 40})");
    auto bad = SkeletonFile::ParseSkeleton(half, "Figures/Tester.json");
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.error.find("needs a width and a height"), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace Engine::Testing
