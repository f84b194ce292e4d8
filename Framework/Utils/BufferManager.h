#pragma once
// One key-value store for the whole run, for passing a value between scenes without a class to
// hold it. A value is read back only as the type it was stored as. The store empties when the run
// ends.

#include <any>
#include <string>
#include <string_view>

namespace Qel {

class BufferManager {
public:
    static void SetVar(std::string_view key, std::any value);
    template <class T>
    static T GetVar(std::string_view key, T defVar = T{})
    {
        const std::any* value = Find(key);
        if (!value) return defVar;
        if (const T* v = std::any_cast<T>(value)) return *v;
        return defVar;
    }
    static void RemoveVar(std::string_view key);
    static bool HasVar(std::string_view key) { return Find(key) != nullptr; }

private:
    static const std::any* Find(std::string_view key);
};

}  // namespace Qel
