#pragma once
// The framework's one door to an authoring editor's services. There is no editor in this game, so
// every answer is the one a device gives: not in the editor, always playing, editor preferences
// at their defaults, and nothing scheduled or shown, so that callers take their normal path.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
enum class RuntimePlatform;
}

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
    // Records are saved only by the editor.
    template <class Record>
    static constexpr void SaveAsset(const Record&, std::string_view)
    {
    }
    template <class T>
    static std::shared_ptr<T> LoadAssetAtPathOrFindType(std::string_view)
    {
        return nullptr;
    }
    template <class T, class ScriptInfo>
    static std::shared_ptr<T> TryReplaceScriptLinkInAsset(std::string_view, const ScriptInfo&)
    {
        return nullptr;
    }
    static Engine::RuntimePlatform GetTargetPlatform();
    // This application's bundle identifier, whichever platform is asked.
    static std::string GetApplicationBundle(Engine::RuntimePlatform platform);
};

}  // namespace Qel::Utility
