#pragma once
// One named motion of a skeleton: what its bones, slots, draw order and events do over time.
// A motion names bones and slots rather than numbering them, so one motion serves every figure
// that has those bones; SkeletonData binds it to a figure's own indices.

#include <string>
#include <vector>

#include "Engine/Core/Vector.h"

namespace Engine {

// How a value travels from one key to the next.
struct SkeletonCurve {
    enum class Kind : unsigned char { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    // Control points of a cubic Bezier from (0, 0) to (1, 1).
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    // Progress along the curve for a time fraction from 0 to 1.
    float Apply(float t) const;
    static SkeletonCurve Bezier(float cx1, float cy1, float cx2, float cy2);
};

// Keyed values of one bone. Rotation is in degrees added to the setup angle, translation is added
// to the setup position, and scale multiplies the setup scale: so a motion made on one figure
// keeps its meaning on another of other proportions.
struct BoneTimeline {
    enum class Kind : unsigned char { Rotate, Translate, Scale };
    Kind kind = Kind::Rotate;
    std::string bone;
    int line = 0;  // where it was written, for errors found when it is bound to a figure
    std::vector<float> times;
    std::vector<Vec2> values;           // rotation uses x only
    std::vector<SkeletonCurve> curves;  // curves[i] leads from key i to key i + 1

    Vec2 Sample(float time) const;
};

struct SlotColorTimeline {
    std::string slot;
    int line = 0;
    std::vector<float> times;
    std::vector<Color> colors;
    std::vector<SkeletonCurve> curves;

    Color Sample(float time) const;
};

// Attachment names by key; an empty name hides the slot.
struct SlotAttachmentTimeline {
    std::string slot;
    int line = 0;
    std::vector<float> times;
    std::vector<std::string> names;
};

// Each key moves some slots by an offset from their setup place in the draw order.
struct DrawOrderKey {
    struct Move {
        std::string slot;
        int offset = 0;
    };
    float time = 0;
    std::vector<Move> moves;
};

struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonMotion {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> colors;
    std::vector<SlotAttachmentTimeline> attachments;
    std::vector<DrawOrderKey> drawOrder;
    int drawOrderLine = 0;
    std::vector<SkeletonEvent> events;  // sorted by time

    // The last key at or before `time`, or -1 before the first.
    static int KeyAt(const std::vector<float>& times, float time);
    static int DrawOrderKeyAt(const std::vector<DrawOrderKey>& keys, float time);
};

}  // namespace Engine
