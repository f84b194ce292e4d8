#pragma once
// Where the time of a frame goes, part by part, for whoever measures it (the playtest writes the
// parts of each frame that loads a scene into its trace). A part is timed by a scope around it; a
// part timed twice in one frame adds up. A scope costs two reads of the clock.

#include <chrono>
#include <vector>

namespace Engine::FrameParts {

struct Part {
    const char* name;  // a literal: parts are told apart by the name's address and text
    double ms;
};

void Add(const char* name, double ms);
// The parts timed since the last Clear, in the order each was first timed.
const std::vector<Part>& Current();
// Called by the application at the start of each frame.
void Clear();

class Scope {
public:
    explicit Scope(const char* name) : name_(name), start_(std::chrono::steady_clock::now()) {}
    ~Scope()
    {
        Add(name_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    const char* name_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace Engine::FrameParts
