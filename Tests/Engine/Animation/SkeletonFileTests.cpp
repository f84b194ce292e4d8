#include <gtest/gtest.h>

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

SkeletonFile::LibraryResolver Libraries(const std::map<std::string, std::string>& files)
{
    return [files](const std::string& name, std::string* error) -> std::shared_ptr<const AnimationLibrary> {
        auto it = files.find(name);
        if (it == files.end()) {
            *error = "no such file";
            return nullptr;
        }
        auto result = SkeletonFile::ParseLibrary(it->second, name + ".json");
        if (!result) *error = result.error;
        return result.value;
    };
}

TEST(SkeletonFile, SharedMotionFitsFiguresOfOtherProportions)
{
    std::string withLibrary =
        Replace(FigureJson, R"("defaultMix": 0.2,)", R"("defaultMix": 0.2, "libraries": ["biped"],)");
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
        state.Update(0.1f);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        const Bone& hand = *skeleton.FindBone("hand");
        EXPECT_NEAR(hand.WorldRotation(), 135, 1e-3f);
        float reach = e.armLength * 0.70710678f;
        EXPECT_NEAR(hand.worldX, 10 - reach, 1e-3f) << e.data->name;
        EXPECT_NEAR(hand.worldY, 55 + reach, 1e-3f) << e.data->name;
    }
}

TEST(SkeletonFile, FigureOwnMotionReplacesTheLibrarysOfTheSameName)
{
    std::string text =
        Replace(Replace(FigureJson, R"("defaultMix": 0.2,)", R"("defaultMix": 0.2, "libraries": ["biped"],)"),
                R"("wave": {)", R"("walk": {"duration": 2}, "wave": {)");
    auto data = SkeletonFile::ParseSkeleton(text, "tester.json", Libraries({{"biped", BipedLibrary}}));
    ASSERT_TRUE(data) << data.error;
    EXPECT_FLOAT_EQ(data.value->FindMotion("walk")->motion->duration, 2);
}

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
        EXPECT_EQ(result.error.rfind("Figures/x.json:" + std::to_string(c.line) + ": ", 0), 0u)
            << c.what << ": " << result.error;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(SkeletonFile, EveryCutOfAGoodFileIsAnErrorWithALine)
{
    std::string text = FigureJson;
    for (size_t length = 0; length + 1 < text.size(); ++length) {
        auto result = SkeletonFile::ParseSkeleton(std::string_view(text).substr(0, length), "cut.json");
        ASSERT_FALSE(result) << length;
        ASSERT_EQ(result.error.rfind("cut.json:", 0), 0u) << result.error;
    }
}

TEST(SkeletonFile, LibraryMotionOnAMissingBoneNamesTheLibraryLine)
{
    std::string library = Replace(BipedLibrary, R"("hip": {"translate")", R"("tail": {"translate")");
    std::string figure = Replace(FigureJson, R"("defaultMix": 0.2,)", R"("defaultMix": 0.2, "libraries": ["biped"],)");
    auto result = SkeletonFile::ParseSkeleton(figure, "tester.json", Libraries({{"biped", library}}));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error.rfind("biped.json:8: ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find("bone 'tail'"), std::string::npos) << result.error;
}

TEST(SkeletonFile, LoadingFromDiskReportsAndLogs)
{
    Log::ResetProblemCount();
    auto missing = SkeletonFile::LoadSkeleton("/nonexistent/figure.json");
    EXPECT_FALSE(missing);
    EXPECT_EQ(Log::ProblemCount(), 1);

    std::string path = testing::TempDir() + "figure.json";
    {
        std::ofstream out(path);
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
