#pragma once
// Where the time of a frame went, by named stretches of it: the playtest writes them into its
// trace beside each frame, so that a slow frame tells what it was doing. Spans are off until
// switched on, and then a span costs one test of a flag. Only the main thread records them.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::FrameSpans {

void Enable(bool on);
bool Enabled();
// Forgets the spans of the frame before; the application calls it as each frame starts.
void Clear();
// Adds time to the span of that name in this frame (spans of one name add up).
void Add(std::string_view name, double ms);
// This frame's spans so far, in the order they were first met, in milliseconds. A span that
// holds others counts their time too.
const std::vector<std::pair<std::string, double>>& Current();

// Times its own lifetime into the span of that name, when spans are on.
class Scope {
public:
    explicit Scope(std::string_view name) : name_(name)
    {
        if (Enabled()) start_ = std::chrono::steady_clock::now();
    }
    ~Scope()
    {
        if (start_ != std::chrono::steady_clock::time_point{})
            Add(name_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    std::string_view name_;
    std::chrono::steady_clock::time_point start_{};
};

}  // namespace Engine::FrameSpans
