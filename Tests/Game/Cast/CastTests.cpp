// The cast as the scenes use it: every figure reads, answers to every motion name the scenes ask
// for, shows only pictures that the bake made, and keeps the lengths that scenes wait on.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animation/AnimationLibrary.h"
#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/Skeleton.h"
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
                             "eat_candie",
                             "eat_candie_1",
                             "idle_talk",
                             "idle_talk_2",
                             "speaking",
                             "run_2",
                             "run_hat",
                             "run_blusette_1",
                             "sits_down",
                             "chair_2",
                             "sit_nout_0",
                             "sit_down_severe_short_wind",
                             "sit_eat_pill",
                             "shake_beanbag",
                             "walk_fear_flipe",
                             "Doc_idle",
                             "Doc_walk",
                             "Doc_talk",
                             "Doc_talk_activ",
                             "Doc_idle_nods_his_head",
                             "Yes"};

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

// Every baked sprite as a figure names it, group and name: the cast's own atlas, and the machines a
// figure carries parts of (the exercise bike's chain wheel).
std::set<std::string> BakedSprites()
{
    std::set<std::string> names;
    for (const char* group : {"Figures", "Exercise"}) {
        std::ifstream in(fs::path(ACORN_ASSET_DIR) / "Art" / (std::string(group) + ".json"));
        if (!in) continue;
        auto index = nlohmann::json::parse(in);
        for (const auto& sprite : index["sprites"])
            names.insert(std::string(group) + "/" + sprite["name"].get<std::string>());
    }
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

// What scenes put into a figure's hand by slot and name: the toys of the first cabinet, the
// lollipop of the stethoscope, and the two parts of each syringe the doctor shows.
TEST(Cast, HandSlotsCarryEveryLookTheScenesName)
{
    std::vector<std::pair<std::string, std::string>> looks = {{"syringe_1", "syringe_1"}, {"syringe_1_2", "syringe_2"}};
    for (int i = 1; i <= 4; ++i) {
        looks.emplace_back("syringe_1", "syringe_" + std::to_string(i) + "_1");
        looks.emplace_back("syringe_1_2", "syringe_" + std::to_string(i) + "_2");
        looks.emplace_back("beanbag", "beanbag_" + std::to_string(i));
    }
    for (int i = 1; i <= 6; ++i) looks.emplace_back("lollipop", "lollipop_" + std::to_string(i));
    for (const char* name : Cast) {
        std::string error;
        auto figure = LoadFigure(name, &error);
        ASSERT_TRUE(figure) << error;
        const auto& skin = figure->skins.front();
        for (const auto& [slot, look] : looks) {
            int index = figure->FindSlot(slot);
            ASSERT_GE(index, 0) << name << ": slot " << slot;
            EXPECT_TRUE(index < static_cast<int>(skin.attachments.size()) && skin.attachments[index].count(look))
                << name << ": " << slot << " -> " << look;
        }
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

// Props are drawn with their front along the hand's -x axis; the figures face left. Shown off with
// the arm raised, the syringe must point up and away, never back at the doctor's own face, and
// given, forward at the patient.
TEST(Cast, TheDoctorsSyringePointsAwayFromHisFace)
{
    std::string error;
    auto data = LoadFigure("Doctor", &error);
    ASSERT_TRUE(data) << error;
    struct Moment {
        const char* motion;
        float time;
        bool up;  // held up to be seen, or else pointed forward
    };
    for (const Moment& m : {Moment{"Dok_show_injection", 1.5f, true}, Moment{"Dok_show_injection", 3.2f, true},
                            Moment{"Dok_show_injection", 5.0f, true}, Moment{"Dok_an_injection", 1.2f, false}}) {
        Skeleton skeleton(data);
        AnimationState state(data);
        state.SetAnimation(0, m.motion, false);
        for (float t = 0; t < m.time; t += 1.f / 60) state.Update(1.f / 60);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        const Bone* hand = skeleton.FindBone("hand_f");
        ASSERT_TRUE(hand);
        Vec2 grip = hand->LocalToWorld({0, 0});
        Vec2 front = hand->LocalToWorld({-1, 0});
        Vec2 aim = {front.x - grip.x, front.y - grip.y};
        Vec2 eyes = skeleton.BoneWorldPosition("eyes");
        Vec2 toEyes = {eyes.x - grip.x, eyes.y - grip.y};
        float length = std::sqrt(aim.x * aim.x + aim.y * aim.y) * std::sqrt(toEyes.x * toEyes.x + toEyes.y * toEyes.y);
        EXPECT_LT((aim.x * toEyes.x + aim.y * toEyes.y) / length, 0.5f)
            << m.motion << " at " << m.time << ": aimed at the face";
        if (m.up)
            EXPECT_GT(aim.y, 0.8f * std::sqrt(aim.x * aim.x + aim.y * aim.y)) << m.motion << " at " << m.time;
        else
            EXPECT_LT(aim.x, 0) << m.motion << " at " << m.time;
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
