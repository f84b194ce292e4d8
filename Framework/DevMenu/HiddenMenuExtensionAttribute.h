#pragma once
// The mark by which a module adds rows and blocks to the hidden developer menu without the menu
// knowing it: a static operation of the module is registered under one kind with a priority, and
// the menu collects the operations of a kind, highest priority first, each time it builds itself.
//
//     static void AudioRow(Engine::UI::RectTransform& row);
//     QEL_HIDDEN_MENU_EXTENSION(Utility, 0, AudioController::AudioRow);

#include <string>
#include <variant>
#include <vector>

namespace Engine::UI {
class RectTransform;
}

namespace Qel {

enum class HiddenMenuExtension { BuildInfo = 0, Utility = 1, GUILine = 2, GUIBlock = 3, OnClosed = 4 };

class HiddenMenuExtensionAttribute {
public:
    // Appends lines to the information text.
    using BuildInfoFn = void (*)(std::string& text);
    // Adds one control to the current row, or a whole row to the column: the menu's rectangle
    // to build into with the panel builders.
    using AreaFn = void (*)(Engine::UI::RectTransform& area);
    // Adds a block to the content below the height used so far and returns the new height.
    using BlockFn = float (*)(Engine::UI::RectTransform& content, float height);
    using ClosedFn = void (*)();
    using Operation = std::variant<BuildInfoFn, AreaFn, BlockFn, ClosedFn>;

    struct Entry {
        HiddenMenuExtension type;
        int priority;
        const char* name;
        Operation operation;
    };

    // False, with an error, when the operation does not fit the kind.
    static bool Register(HiddenMenuExtension type, int priority, const char* name, Operation operation);
    // The operations of a kind, highest priority first, then in order of registration.
    static std::vector<Entry> Collect(HiddenMenuExtension type);
};

}  // namespace Qel

#define QEL_HIDDEN_MENU_JOIN2(a, b) a##b
#define QEL_HIDDEN_MENU_JOIN(a, b) QEL_HIDDEN_MENU_JOIN2(a, b)
#define QEL_HIDDEN_MENU_EXTENSION(Kind, Priority, Function)                                                           \
    static const bool QEL_HIDDEN_MENU_JOIN(qelHiddenMenu_, __LINE__) = ::Qel::HiddenMenuExtensionAttribute::Register( \
        ::Qel::HiddenMenuExtension::Kind, Priority, #Function, &Function)
