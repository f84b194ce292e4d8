#pragma once
// A script of touches played instead of the player, one command a line:
// `wait S`, `tap X Y`, `down X Y`, `move X Y S`, `up`, `key escape`, `pause`, `resume`,
// `size W H` (the window's new size in pixels), `shot FILE`; X and Y run from 0 to 1 from the top
// left, S is in seconds. `follow` taps where the tapping finger shows, as a child following it,
// and fails when it comes to point at nothing a touch could reach. A grown-up's lines read the screen: `press LABEL`
// taps the button that reads LABEL, `code` presses the digits of the run's access code on the keypad shown, `see TEXT`
// wants a text reading TEXT on screen and `scene NAME` wants that scene shown, each within a few
// seconds, or the script fails.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Playtest {

struct ScriptStep {
    enum class Kind {
        Wait,
        Tap,
        Down,
        Move,
        Up,
        Key,
        Pause,
        Resume,
        Size,
        Shot,
        Press,
        Follow,
        Code,
        See,
        Scene
    } kind = Kind::Wait;
    float x = 0, y = 0, seconds = 0;
    int width = 0, height = 0;
    int key = 0;
    std::string file;  // the picture's file, or the label, text or scene looked for
    int line = 0;
};

class Script {
public:
    // False with `error` as "file:line: message" when the script cannot be read.
    bool Load(const std::filesystem::path& file, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);

    // Plays as much as fits in this frame of `dt` seconds; `shot` is called for each picture asked.
    template <class Shot>
    void Advance(float dt, Shot&& shot)
    {
        float left = dt;
        while (next_ < steps_.size() && failure_.empty()) {
            if (!Perform(steps_[next_], left, [&](const std::string& f) { shot(f); })) return;
            ++next_;
            progress_ = 0;
        }
    }
    bool Finished() const { return next_ >= steps_.size(); }
    // Why the script could not go on, "file:line: ..."; empty while it can.
    const std::string& Failure() const { return failure_; }
    // What `code` types: the access code the device was given for this run.
    void SetAccessCode(std::string code) { accessCode_ = std::move(code); }
    std::size_t Size() const { return steps_.size(); }
    // The largest width and height its `size` lines give the window, 0 without any.
    std::pair<int, int> LargestWindow() const;

private:
    template <class Shot>
    bool Perform(const ScriptStep& s, float& left, Shot&& shot);
    bool PerformBasic(const ScriptStep& s, float& left);
    // Presses and releases at a screen point over three frames; true once done.
    bool TapAt(float x, float y, float& left);
    // Waits for what the step looks for; false, failing the script once the wait is over.
    bool Await(const ScriptStep& s, float& left, const std::string& what);

    std::string name_;
    std::string failure_;
    std::string accessCode_;
    std::size_t typed_ = 0;  // digits of the code pressed so far
    int tapPhase_ = 0;       // of the tap in progress: 0 none, 1 pressed, 2 released

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    float progress_ = 0;  // seconds spent in the current step
    float fromX_ = 0, fromY_ = 0;
};

template <class Shot>
bool Script::Perform(const ScriptStep& s, float& left, Shot&& shot)
{
    if (s.kind == ScriptStep::Kind::Shot) {
        shot(s.file);
        return true;
    }
    return PerformBasic(s, left);
}

}  // namespace Playtest
