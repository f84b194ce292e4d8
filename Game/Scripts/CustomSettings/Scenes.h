#pragma once
// The game's scenes. A member's name is the name of its scene file, so every scene change of the
// game names its target by a member and a renamed file shows up as a compile error here.

#include <array>
#include <cstdint>
#include <string_view>

#include "Framework/Utils/EnumNames.h"

namespace Game {

// The values are fixed: saved data and the build list may refer to them. 3 is free.
enum class Scenes : std::int32_t {
    None = 0,
    MainMenu = 1,
    RateMeScene = 2,
    HomeADSBox = 4,
    CutScene1 = 5,
    FirstCabinet = 6,
    Ravavevovo = 7,
    MeasurementHeight = 8,
    MeasurementTemperature = 9,
    Reception = 10,
    TestingHearing = 11,
    TestTRANSITION = 12,
    Stethoscope = 13,
    TestingVision = 14,
    HollinExerciseByke = 15,
    HollinExerciseHoop = 16,
    HollinExerciseJumpRope = 17,
    HollinExerciseCrossbar = 18,
    HollinExerciseJumpBall = 19,
    HollinExerciseRunningTrack = 20,
    HollinRest = 21,
    MeasurementWeight = 22,
    FirstCabinetCard = 23,
    HollinStartCutScene = 24,
    UrgentCall = 25,
    RunnerHouse = 26,
    HollinMap = 27,
    PreUrgentCall = 28,
    BeforeRavavevovo = 29,
    Sofa = 30,
    TelegaChoose = 31,
    TelegaChooseWithoutChar = 32,
    UrgentCallBack = 33,
    UrgentCallFinish = 34,
    SofaBeforeUrgentCall = 35,
    Collecting = 36,
    Puzzle = 37,
    TeaTime = 38,
};

// The scene file's name; empty for a value that is no member.
std::string_view SceneName(Scenes scene);
// Ignoring case; a name that is no member gives None.
Scenes SceneFromName(std::string_view name);

}  // namespace Game

template <>
struct Qel::EnumMembers<Game::Scenes> {
    using S = Game::Scenes;
    static constexpr std::array<EnumMember<S>, 38> list{{
        {"None", S::None},
        {"MainMenu", S::MainMenu},
        {"RateMeScene", S::RateMeScene},
        {"HomeADSBox", S::HomeADSBox},
        {"CutScene1", S::CutScene1},
        {"FirstCabinet", S::FirstCabinet},
        {"Ravavevovo", S::Ravavevovo},
        {"MeasurementHeight", S::MeasurementHeight},
        {"MeasurementTemperature", S::MeasurementTemperature},
        {"Reception", S::Reception},
        {"TestingHearing", S::TestingHearing},
        {"TestTRANSITION", S::TestTRANSITION},
        {"Stethoscope", S::Stethoscope},
        {"TestingVision", S::TestingVision},
        {"HollinExerciseByke", S::HollinExerciseByke},
        {"HollinExerciseHoop", S::HollinExerciseHoop},
        {"HollinExerciseJumpRope", S::HollinExerciseJumpRope},
        {"HollinExerciseCrossbar", S::HollinExerciseCrossbar},
        {"HollinExerciseJumpBall", S::HollinExerciseJumpBall},
        {"HollinExerciseRunningTrack", S::HollinExerciseRunningTrack},
        {"HollinRest", S::HollinRest},
        {"MeasurementWeight", S::MeasurementWeight},
        {"FirstCabinetCard", S::FirstCabinetCard},
        {"HollinStartCutScene", S::HollinStartCutScene},
        {"UrgentCall", S::UrgentCall},
        {"RunnerHouse", S::RunnerHouse},
        {"HollinMap", S::HollinMap},
        {"PreUrgentCall", S::PreUrgentCall},
        {"BeforeRavavevovo", S::BeforeRavavevovo},
        {"Sofa", S::Sofa},
        {"TelegaChoose", S::TelegaChoose},
        {"TelegaChooseWithoutChar", S::TelegaChooseWithoutChar},
        {"UrgentCallBack", S::UrgentCallBack},
        {"UrgentCallFinish", S::UrgentCallFinish},
        {"SofaBeforeUrgentCall", S::SofaBeforeUrgentCall},
        {"Collecting", S::Collecting},
        {"Puzzle", S::Puzzle},
        {"TeaTime", S::TeaTime},
    }};
};
