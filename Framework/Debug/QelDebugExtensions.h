#pragma once
// The framework's log: every line carries a category tag ("Qel Audio ► "). Information lines
// appear only while their category is on; warnings, errors and caught failures always do. A
// category is on when switched on explicitly, else by its default rule (a project setting for
// Audio and SceneLoader, never for Analytics, a development build for the rest).

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Framework/Debug/QelDebug.h"
#include "Framework/Utils/TypeName.h"

namespace Engine::UI {
class RectTransform;
}

namespace Qel::Utility {

class QelDebugExtensions {
public:
    static void Log(QelDebug category, std::string_view message);
    // The tag, then the class name of `target`, then the message, with no separator between.
    template <class T>
    static void Log(QelDebug category, const T& target, std::string_view message)
    {
        if (IsEnabled(category))
            WriteInfo(GetTag(category) + WithoutNamespace(Demangle(typeid(target).name())) + std::string(message));
    }
    static void Warning(QelDebug category, std::string_view message);
    static void Error(QelDebug category, std::string_view message);
    static void Exception(QelDebug category, std::string_view message, std::exception_ptr e);

    static bool IsEnabled(QelDebug category);
    static void SetEnabled(QelDebug category, bool on);
    static std::string GetTag(QelDebug category);
    static std::string GetColoredTag(std::string_view tag, std::string_view colour);

    // A development build shows the Game, ADS, AssetBundles and Localization lines by default.
    // The build type decides; a release package, or a test, may say otherwise.
    static bool DevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    // The developer menu's "Debug Qel" toggle. It shows the Game category; switching it on turns
    // every category on, switching it off hands every one back to its default rule.
    static void AddDebugToggleToHiddenMenu(Engine::UI::RectTransform& parent);

private:
    static void WriteInfo(const std::string& line);
};

}  // namespace Qel::Utility
