#pragma once
// The framework's one door to an authoring editor's services. There is no editor in this game, so
// every answer is the one a device gives: not in the editor, always playing, editor preferences
// at their defaults, and nothing scheduled or shown, so that callers take their normal path.

#include <string_view>

namespace Qel::Utility {

class EditorBridge {
public:
    static constexpr bool isEditor = false;
    static constexpr bool isPlaying = true;

    static constexpr bool GetBoolEditorPrefs(std::string_view, bool defValue) { return defValue; }
    // False: nothing was scheduled, and the caller runs the work itself.
    template <class F>
    static constexpr bool DelayCallIfNotPlaying(F&&)
    {
        return false;
    }
    template <class R>
    static constexpr bool StartRoutineIfNotPlaying(R&&)
    {
        return false;
    }
    static constexpr bool DisplayDialog(std::string_view, std::string_view, std::string_view, std::string_view)
    {
        return false;
    }
};

}  // namespace Qel::Utility
