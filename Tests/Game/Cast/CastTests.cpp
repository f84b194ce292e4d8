// The cast as the scenes use it: every figure reads, answers to every motion name the scenes ask
// for, shows only pictures that the bake made, and keeps the lengths that scenes wait on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Engine/Animation/AnimationLibrary.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonFile.h"
#include "Engine/Animation/SkeletonMotion.h"

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

const char* Cast[] = {"Blusette", "Wendle", "Tibbo",  "Doctor", "Hollin", "Postman", "Robin", "Tortoise",
                      "Mole",     "Bexo",   "Ulmish", "Tarvo",  "Mabble", "Fennow",  "Pirra", "Quordy"};

// Names that scenes ask of any figure; each figure must answer to all of them.
const char* SharedNames[] = {"stand",
                             "walk",
                             "run",
                             "talk",
                             "cheer",
                             "grieve",
                             "sit_down",
                             "sit",
                             "stand_up",
                             "tremble",
                             "lie",
                             "eat",
                             "drink",
                             "bounce",
                             "ride",
                             "idel",
                             "Idle",
                             "breathes",
                             "idel_hat",
                             "idle_2_hat",
                             "walk_hat",
                             "walk_tired",
                             "walk_nout",
                             "idle_talk_shapka",
                             "joy",
                             "idel_yes",
                             "sad",
                             "sits_down_up",
                             "sit_idel",
                             "sit_hat",
                             "sit_nout",
                             "chair_hat_idel",
                             "sit_nout_talk",
                             "sit_down_talk",
                             "sit_joy",
                             "sit_joy2",
                             "sit_joy3",
                             "sit_fear_2",
                             "chair_termometr",
                             "lay_idle",
                             "lay_idle_ill",
                             "lay_eat_pill",
                             "lay_drink",
                             "eat_candie"};

std::shared_ptr<SkeletonData> LoadFigure(const std::string& name, std::string* error)
{
    auto libraries = [](const std::string& path, std::string* why) -> std::shared_ptr<const AnimationLibrary> {
        auto result = SkeletonFile::LoadLibrary(std::string(ACORN_CONTENT_DIR) + "/" + path + ".json");
        if (!result) *why = result.error;
        return result.value;
    };
    auto result = SkeletonFile::LoadSkeleton(std::string(ACORN_CONTENT_DIR) + "/Figures/" + name + ".json", libraries);
    *error = result.error;
    return result.value;
}

std::set<std::string> BakedSprites()
{
    std::set<std::string> names;
    std::ifstream in(fs::path(ACORN_ASSET_DIR) / "Art" / "Figures.json");
    if (!in) return names;
    auto index = nlohmann::json::parse(in);
    for (const auto& sprite : index["sprites"]) names.insert("Figures/" + sprite["name"].get<std::string>());
    return names;
}

TEST(Cast, EveryFigureReadsAndAnswersToTheSharedNames)
{
    for (const char* name : Cast) {
        std::string error;
        auto figure = LoadFigure(name, &error);
        ASSERT_TRUE(figure) << error;
        for (const char* motion : SharedNames) EXPECT_TRUE(figure->FindMotion(motion)) << name << ": " << motion;
        for (const char* slot : {"eyes", "brows", "mouth", "hat", "held", "cheeks", "sweat"})
            EXPECT_GE(figure->FindSlot(slot), 0) << name << ": slot " << slot;
        for (const char* bone : {"ear_f", "ear_b", "tail", "shin_f", "forearm_f", "hand_f"})
            EXPECT_GE(figure->FindBone(bone), 0) << name << ": bone " << bone;
    }
}

TEST(Cast, EveryPictureAFigureNamesWasBaked)
{
    auto baked = BakedSprites();
    ASSERT_FALSE(baked.empty()) << "the figures' atlas has not been baked";
    for (const char* name : Cast) {
        std::string error;
        auto figure = LoadFigure(name, &error);
        ASSERT_TRUE(figure) << error;
        for (const auto& skin : figure->skins)
            for (const auto& slot : skin.attachments)
                for (const auto& [key, attachment] : slot)
                    EXPECT_TRUE(baked.count(attachment.sprite)) << name << ": " << key << " -> " << attachment.sprite;
    }
}

// The huddle is a figure of its own, made of the three hosts' parts; the scenes that end in it ask
// for its start and its loop by name, and wait on the start's length.
TEST(Cast, TheHuddleReadsAndShowsOnlyBakedPictures)
{
    auto baked = BakedSprites();
    std::string error;
    auto huddle = LoadFigure("Vemm", &error);
    ASSERT_TRUE(huddle) << error;
    for (const char* motion : {"vemm1", "start_vemm_med", "vemm1_med"})
        EXPECT_TRUE(huddle->FindMotion(motion)) << motion;
    EXPECT_GT(huddle->FindMotion("start_vemm_med")->motion->duration, 1);
    for (const char* slot : {"blusette_eyes", "wendle_mouth", "tibbo_arm_f"})
        EXPECT_GE(huddle->FindSlot(slot), 0) << slot;
    for (const auto& skin : huddle->skins)
        for (const auto& slot : skin.attachments)
            for (const auto& [key, attachment] : slot) EXPECT_TRUE(baked.count(attachment.sprite)) << attachment.sprite;
}

TEST(Cast, LengthsTheScenesWaitOn)
{
    std::string error;
    auto doctor = LoadFigure("Doctor", &error);
    ASSERT_TRUE(doctor) << error;
    ASSERT_TRUE(doctor->FindMotion("Dok_show_injection"));
    ASSERT_TRUE(doctor->FindMotion("Dok_show_injection_22"));
    ASSERT_TRUE(doctor->FindMotion("Dok_an_injection"));
    EXPECT_GT(doctor->FindMotion("Dok_show_injection")->motion->duration, 5);
    EXPECT_GT(doctor->FindMotion("Dok_show_injection_22")->motion->duration, 6);
    // The injection scene resets the doctor's attachments two seconds before its end.
    EXPECT_GT(doctor->FindMotion("Dok_an_injection")->motion->duration, 2);
    for (const char* name : Cast) {
        auto figure = LoadFigure(name, &error);
        ASSERT_TRUE(figure) << error;
        EXPECT_LT(figure->FindMotion("joy")->motion->duration, 1.5f) << name;
    }
}

// A still frame must tell joy, fear and sadness apart: each keys its own eyes, brows and mouth.
TEST(Cast, JoyFearAndSadnessWearDifferentFaces)
{
    std::string error;
    auto figure = LoadFigure("Bexo", &error);
    ASSERT_TRUE(figure) << error;
    auto faceOf = [&](const char* motion) {
        std::string face;
        for (const auto& timeline : figure->FindMotion(motion)->motion->attachments)
            if (!timeline.names.empty()) face += timeline.names.front() + " ";
        return face;
    };
    std::set<std::string> faces = {faceOf("joy"), faceOf("sad"), faceOf("sit_fear_2"), faceOf("idel")};
    EXPECT_EQ(faces.size(), 4u);
}

}  // namespace
}  // namespace Engine::Testing
