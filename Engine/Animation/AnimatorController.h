#pragma once
// The state machine an Animator runs, as read from its file: parameters (triggers, flags and
// whole numbers), states that play a figure's animation or animate scale, position, turn and
// alpha by keys, and the transitions between them. The file format is described in
// Docs/Content.md, "Animators".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/TimelineAsset.h"

namespace Engine {

class AnimatorController {
public:
    enum class ParameterKind { Trigger, Bool, Int };
    enum class Test { Trigger, BoolIs, IntEquals, IntGreater, IntLess, Finished };

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Trigger;
    };
    struct State {
        std::string name;
        float duration = 0;     // the file's, or the last key's time
        bool loop = false;      // of the keys
        std::string animation;  // a figure's animation started on entry
        int track = 0;
        bool animationLoop = false;
        // Scale multiplies the object's own, position and turn (degrees about z, in x) add to
        // its own, alpha (in x) is set on the object's colour or alpha.
        std::vector<TimelineKey> scale, position, rotation, alpha;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        Test test = Test::Trigger;
        std::string parameter;
        int value = 0;  // for the int tests; 0 or 1 for a flag
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int start = 0;

    int FindState(std::string_view state) const;
    const Parameter* FindParameter(std::string_view parameter) const;

    // Null, with `error` set to "file:line: message" or "file: message", for bad text.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& file,
                                                     std::string& error);
};

}  // namespace Engine
