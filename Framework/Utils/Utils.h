#pragma once
// Small tools the framework and the game share: random choice and order drawn from the engine's
// seeded generator, enumerations read from text, array copies, debug texts, time stamps kept in
// the preferences, the installation's id, an MD5 digest and rates of change.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Vector.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Framework/Events/Delegate.h"
#include "Framework/Utils/EditorBridge.h"
#include "Framework/Utils/EnumNames.h"

namespace Engine {
class Animator;
class Routine;
enum class RuntimePlatform;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

namespace Qel {

class Utils {
public:
    // ---- Random choice and order. "Random" is Engine::Random, so a seed repeats a run.

    // The list must not be empty.
    template <class List>
    static auto GetRandomElement(const List& list) -> decltype(list[0])
    {
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(std::size(list))))];
    }
    // Scans cyclically from a random start for an item that passes; when none passes, the random
    // start is the answer all the same. Throws std::invalid_argument for an empty list.
    template <class List, class Predicate>
    static int GetRandomIndex(const List& list, Predicate&& predicate)
    {
        int count = static_cast<int>(std::size(list));
        if (count == 0) throw std::invalid_argument("Get Random Element from empty list");
        int start = Engine::Random::Range(0, count);
        int i = start;
        do {
            if (predicate(list[static_cast<std::size_t>(i)])) return i;
            i = (i + 1) % count;
        } while (i != start);
        return start;
    }
    template <class List, class Predicate>
    static auto GetRandomElement(const List& list, Predicate&& predicate) -> decltype(list[0])
    {
        return list[static_cast<std::size_t>(GetRandomIndex(list, std::forward<Predicate>(predicate)))];
    }
    // The first non-null answer of `predicate` over the children of `container`, walked
    // cyclically from a random child; null when no child gives one. `predicate` maps a child to a
    // pointer or an optional.
    template <class Predicate>
    static auto GetRandomElement(const Engine::GameObject& container, Predicate&& predicate)
        -> std::invoke_result_t<Predicate&, Engine::GameObject&>
    {
        using Result = std::invoke_result_t<Predicate&, Engine::GameObject&>;
        int count = static_cast<int>(container.ChildCount());
        if (count == 0) return Result{};
        int start = Engine::Random::Range(0, count);
        for (int n = 0; n < count; ++n) {
            Result r = predicate(container.Child(static_cast<std::size_t>((start + n) % count)));
            if (r) return r;
        }
        return Result{};
    }
    template <NamedEnum E>
    static E GetRandomEnum()
    {
        const auto& list = EnumMembers<E>::list;
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))].value;
    }
    static bool RandomBool() { return Engine::Random::Value() > 0.5f; }

    // Fisher-Yates from the end, in place; fewer than two items draw nothing.
    template <class List>
    static void ShuffleThis(List& list)
    {
        int n = static_cast<int>(std::size(list));
        if (n < 2) return;
        for (; n >= 1; --n) {
            int k = Engine::Random::Range(0, n);
            using std::swap;
            swap(list[static_cast<std::size_t>(n - 1)], list[static_cast<std::size_t>(k)]);
        }
    }
    // A shuffled copy when `createCopy`, else the list itself shuffled (and a copy of it returned).
    template <class T>
    static std::vector<T> Shuffle(std::vector<T>& list, bool createCopy)
    {
        if (!createCopy) {
            ShuffleThis(list);
            return list;
        }
        std::vector<T> copy = list;
        ShuffleThis(copy);
        return copy;
    }

    // ---- Conversions and copies.

    // A member name (case and surrounding blanks ignored), names joined by commas (combined as
    // flags) or a decimal number (taken as it is, member or not); anything else is `defaultValue`.
    template <NamedEnum E>
    static E ToEnum(std::string_view value, E defaultValue = E{})
    {
        auto parsed = ParseEnumValue(value, [](std::string_view name) -> std::optional<std::int64_t> {
            if (auto e = EnumFromName<E>(name, true)) return static_cast<std::int64_t>(*e);
            return std::nullopt;
        });
        return parsed ? static_cast<E>(*parsed) : defaultValue;
    }
    // Adds the member's name to the set; a value without a name adds its number.
    template <NamedEnum E>
    static void Add(std::set<std::string>& set, E member)
    {
        auto name = EnumName(member);
        set.insert(name.empty() ? std::to_string(static_cast<std::int64_t>(member)) : std::string(name));
    }
    template <class T>
    static std::vector<T> CopyArray(const std::vector<T>& array)
    {
        return array;
    }
    template <class Collection>
    static auto CopyList(const Collection& collection)
    {
        using T = std::decay_t<decltype(*std::begin(collection))>;
        return std::vector<T>(std::begin(collection), std::end(collection));
    }
    template <class T>
    static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element)
    {
        std::vector<T> out = array;
        out.push_back(std::move(element));
        return out;
    }
    // A plain copy when `index` is outside the array.
    template <class T>
    static std::vector<T> CopyAndRemoveAt(const std::vector<T>& array, int index)
    {
        std::vector<T> out = array;
        if (index >= 0 && index < static_cast<int>(out.size())) out.erase(out.begin() + index);
        return out;
    }
    // "Length = n", then a line "i:\titem" for each item.
    template <class T>
    static std::string ConvertToString(const std::vector<T>& list)
    {
        std::string out = fmt::format("Length = {}\n", list.size());
        for (std::size_t i = 0; i < list.size(); ++i) out += fmt::format("{}:\t{}\n", i, list[i]);
        return out;
    }
    template <class K, class V>
    static std::string ConvertToString(const std::map<K, V>& map)
    {
        std::string out = fmt::format("Length = {}\n", map.size());
        for (auto& [k, v] : map) out += fmt::format("{}:\t{}\n", k, v);
        return out;
    }
    template <class Sequence>
    static std::string EnumerableToString(const Sequence& sequence)
    {
        std::string out;
        std::size_t i = 0;
        for (auto& item : sequence) out += fmt::format("{}:\t{}\n", i++, item);
        return out;
    }
    // Removes every numeric character reference, from its "&#" to its ";". A "&#" that no ";"
    // follows is no reference and stays.
    static std::string UnencodeHtml(std::string_view text);
    // 32 lower-case hexadecimal digits of the MD5 digest of the text's bytes.
    static std::string Md5Sum(std::string_view text);

    // ---- Numbers, time and identity.

    // How fast a value must change to get from `current` to `target` in `duration`; 0 for no duration.
    static float CalcMultiplier(float current, float target, float duration);
    static float CalcMultiplier(Engine::Vec3 current, Engine::Vec3 target, float duration);

    // Where the main camera's aspect lies between the bounds (taken in either order), 0 to 1;
    // 0 without a main camera or when the bounds are equal.
    [[deprecated("lay out by the safe area and the camera sizing instead")]] static float GetAspectDelta(
        float minAspect, float maxAspect);

    // The length of the animator's first state named `clipName`; 0, with an error, when there is none.
    static float GetClipLength(const Engine::Animator& animator, std::string_view clipName);
    // Fades the group's alpha to `target` (0 to 1) over `duration` real seconds, one step a frame,
    // the first at once. With `toggleObject` the group's object is switched on for a target above
    // 0.99 and off at the end for one below 0.01. The callback comes last, also for no duration.
    static Engine::Routine FadeAction(Engine::UI::CanvasGroup& group, float target, float duration,
                                      Action callback = nullptr, bool toggleObject = false);

    // The editor bridge's values: there is no editor, so the running platform and this app.
    static constexpr bool isEditor = false;
    static Engine::RuntimePlatform GetTargetPlatform();
    static std::string GetApplicationBundle(Engine::RuntimePlatform platform);

    // A new settings record with its defaults. Over an existing file, when asked to confirm, the
    // question needs an editor: without one the answer is no and there is no record.
    template <class T>
    static std::shared_ptr<T> CreateScriptableAsset(std::string_view path, bool askCreateAsset)
    {
        if (askCreateAsset && !ConfirmSettingsAssetCreation(path)) return nullptr;
        auto record = std::make_shared<T>();
        Utility::EditorBridge::SaveAsset(*record, path);
        return record;
    }

    // Stores the current time under `prefKey` and queues one save of the preferences.
    static void SetCurrentTimeToPref(std::string_view prefKey);
    // Whether the time stored under `prefKey`, plus `delay`, is past; `defVal` when nothing
    // readable is stored.
    static bool HasTimePassed(std::string_view prefKey, int days, bool defVal);
    static bool HasTimePassed(std::string_view prefKey, std::chrono::seconds delay, bool defVal);
    // The stored form of a time: a signed 64-bit number in decimal whose low 62 bits count 100 ns
    // ticks since 0001-01-01 in UTC and whose top bit marks it as local (so it reads negative).
    static std::string TimeStampText(std::chrono::system_clock::time_point time);

    // The installation's id, made and saved under "UID" on first use: 8-4-4-4-12 lower-case hex.
    static std::string GetUID();

    // Logs a caught failure with the prefix; note the order, failure first.
    static void LogException(std::exception_ptr e, std::string_view prefix);

private:
    static bool ConfirmSettingsAssetCreation(std::string_view path);
    static std::optional<std::int64_t> ParseEnumValue(std::string_view text,
                                                      std::optional<std::int64_t> (*byName)(std::string_view));
};

}  // namespace Qel
