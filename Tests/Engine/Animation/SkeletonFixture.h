/*
 * Parses one JSON figure into shared SkeletonData and builds a skeleton and an animation state on
 * that same data. A test picks a motion through the state, calls Step to carry its keys into the
 * bones, then reads world positions or quads back from the skeleton. A test that changes a bone by
 * hand has to call UpdateWorldTransform itself before it reads world values.
 */
#pragma once
// A small figure for the skeleton tests: a hip with an arm and a hand, a mouth that talks, and a
// few motions whose poses can be worked out by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonFile.h"

namespace Engine::Testing {

// In the setup pose the hip stands at (0, 50), the arm at (10, 50) turned by 90 degrees, and the
// hand 20 units along it at (10, 70). The order of the slots is also the setup draw order. The
// expected numbers in the pose tests are worked out from these values, so a change here moves them
// too.
inline const char* FigureJson = R"({
  "skeleton": "tester",
  "defaultMix": 0.2,
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 50},
    {"name": "arm", "parent": "hip", "x": 10, "rotation": 90, "length": 20},
    {"name": "hand", "parent": "arm", "x": 20}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "held", "bone": "hand"},
    {"name": "mouth", "bone": "hip", "attachment": "mouth_closed"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"sprite": "Tester/body", "width": 40, "height": 60}},
      "arm": {"arm": {"sprite": "Tester/arm", "x": 10, "width": 20, "height": 4}},
      "held": {"syringe_1": {"width": 8, "height": 2}, "lollipop_1": {"width": 6, "height": 6}},
      "mouth": {"mouth_closed": {"width": 6, "height": 2}, "mouth_open": {"width": 6, "height": 4}}
    },
    "Telega_1": {
      "body": {"body": {"sprite": "Tester/body_cart", "width": 40, "height": 60}}
    }
  },
  "animations": {
    "wave": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}
    },
    "joy": {
      "bones": {
        "hip": {"translate": [{"time": 0, "y": 0, "curve": "outQuad"}, {"time": 0.5, "y": 10}]},
        "arm": {"rotate": [{"time": 0, "angle": -30}, {"time": 0.5, "angle": -60}]}
      }
    },
    "talk": {
      "duration": 0.5,
      "slots": {"mouth": {"attachment": [{"time": 0, "name": "mouth_open"}, {"time": 0.25, "name": "mouth_closed"}]}},
      "events": [{"time": 0.25, "name": "talk", "int": 3, "string": "hello"}]
    },
    "hold": {
      "slots": {"held": {"attachment": [{"time": 0, "name": "syringe_1"}]}},
      "drawOrder": [{"time": 0, "offsets": [{"slot": "arm", "offset": 2}]}],
      "duration": 0.5
    }
  }
})";

inline std::shared_ptr<SkeletonData> LoadFigure(const std::string& text = FigureJson)
{
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    // A parse error is therefore reported with its text and the caller still goes on.
    auto result = SkeletonFile::ParseSkeleton(text, "tester.json");
    EXPECT_TRUE(result) << result.error;
    return result.value;
}

// A figure with its state, stepped the way the component steps it.
struct Figure {
    // Must stay the first member: members are initialised in declaration order, and the two below
    // take this pointer.
    std::shared_ptr<SkeletonData> data = LoadFigure();
    Skeleton skeleton{data};
    AnimationState state{data};

    void Step(float seconds)
    {
        // The order matters: time moves first, then the motions write the local pose, and last the
        // world transforms are derived from it. Without the last call, world positions would still
        // be those of the previous pose.
        state.Update(seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    // Dereferences the lookup directly, so the name has to be a bone of the figure.
    Bone& BoneNamed(const std::string& name) { return *skeleton.FindBone(name); }
};

}  // namespace Engine::Testing
