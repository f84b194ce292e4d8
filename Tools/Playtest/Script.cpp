/*
 * Reads a script into steps and plays them as touches, keys and window events. Parse checks each
 * line before its step is added, so playing need not check ranges again. Advance in the header
 * hands the current step to PerformBasic along with what is left of the frame: true moves on to
 * the next step within the same frame, false means to come back next frame or that `failure_` is
 * set. Between those calls a step lives in `progress_`, `tapPhase_` and `typed_`. Steps that read
 * the screen find their target through Sight and Hint, and wait in Await until it comes.
 */
#include "Script.h"
#include "TextFile.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Hint.h"
#include "Sight.h"
#include "Touch.h"

namespace Playtest {
namespace {
// Where the pointer was last put, starting in the middle of the screen. `move` sets out from here,
// and a tap in progress finishes here. It is shared by all scripts, not held per Script.
float lastX = 0.5f, lastY = 0.5f;
}

bool Script::Load(const std::filesystem::path& file, std::string& error)
{
    const auto text = ReadTextFile(file, error);
    return text && Parse(*text, file.string(), error);
}

bool Script::Parse(const std::string& text, const std::string& name, std::string& error)
{
    name_ = name;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = name + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    auto inUnit = [](float v) { return v >= 0 && v <= 1; };
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        ScriptStep s;
        // Kept for playing, where a failure still has to name the script's line.
        s.line = number;
        if (command == "wait") {
            s.kind = ScriptStep::Kind::Wait;
            if (!(words >> s.seconds) || s.seconds < 0) return fail("wait takes seconds");
        } else if (command == "tap" || command == "down") {
            s.kind = command == "tap" ? ScriptStep::Kind::Tap : ScriptStep::Kind::Down;
            if (!(words >> s.x >> s.y) || !inUnit(s.x) || !inUnit(s.y))
                return fail(command + " takes X and Y from 0 to 1");
        } else if (command == "move") {
            s.kind = ScriptStep::Kind::Move;
            if (!(words >> s.x >> s.y >> s.seconds) || !inUnit(s.x) || !inUnit(s.y) || s.seconds < 0)
                return fail("move takes X, Y and seconds");
        } else if (command == "up") {
            s.kind = ScriptStep::Kind::Up;
        } else if (command == "key") {
            std::string key;
            words >> key;
            s.kind = ScriptStep::Kind::Key;
            if (key == "escape" || key == "back")
                s.key = SDLK_ESCAPE;
            else if (key == "space")
                s.key = SDLK_SPACE;
            else if (key == "return")
                s.key = SDLK_RETURN;
            else
                return fail("unknown key \"" + key + "\"");
        } else if (command == "pause") {
            s.kind = ScriptStep::Kind::Pause;
        } else if (command == "resume") {
            s.kind = ScriptStep::Kind::Resume;
        } else if (command == "size") {
            s.kind = ScriptStep::Kind::Size;
            if (!(words >> s.width >> s.height) || s.width < 1 || s.height < 1)
                return fail("size takes a width and a height in pixels");
        } else if (command == "press" || command == "see" || command == "scene") {
            s.kind = command == "press" ? ScriptStep::Kind::Press
                     : command == "see" ? ScriptStep::Kind::See
                                        : ScriptStep::Kind::Scene;
            // Takes the rest of the line, so a label, text or scene name may hold spaces. That
            // also leaves nothing for the check for extra words below. A '#' cannot be part of it,
            // since the line was cut there already.
            std::getline(words >> std::ws, s.file);
            while (!s.file.empty() && std::isspace(static_cast<unsigned char>(s.file.back()))) s.file.pop_back();
            if (s.file.empty()) return fail(command + " takes what it looks for");
        } else if (command == "follow") {
            s.kind = ScriptStep::Kind::Follow;
        } else if (command == "code") {
            s.kind = ScriptStep::Kind::Code;
        } else if (command == "shot") {
            s.kind = ScriptStep::Kind::Shot;
            if (!(words >> s.file)) return fail("shot takes a file name");
        } else {
            return fail("unknown command \"" + command + "\"");
        }
        std::string extra;
        // One check for all commands: each has read just its own words, so "up 3" is refused here.
        if (words >> extra) return fail("too many words");
        steps_.push_back(s);
    }
    return true;
}

// Width and height are compared separately: sizes 800 by 600 and 600 by 900 give 800 by 900, which
// holds either window.
std::pair<int, int> Script::LargestWindow() const
{
    std::pair<int, int> largest{0, 0};
    for (const ScriptStep& s : steps_)
        if (s.kind == ScriptStep::Kind::Size)
            largest = {std::max(largest.first, s.width), std::max(largest.second, s.height)};
    return largest;
}

bool Script::TapAt(float x, float y, float& left)
{
    // Pressed one frame, released the next, and a frame at rest after, so that no release shares
    // a frame with the next press.
    left = 0;
    // Counts on with each call: 0 presses, 1 releases, 2 rests and resets. Since `left` is 0 when
    // it reports true, a following tap may press in that third frame, one after the release, but a
    // following wait gains no time from it.
    switch (tapPhase_++) {
    case 0:
        Touch::Down(x, y);
        lastX = x;
        lastY = y;
        return false;
    case 1: Touch::Up(); return false;
    default: tapPhase_ = 0; return true;
    }
}

// The result is false even while there is still time, so a step can return it directly. Time runs
// in `progress_`, which is reset only when a step is done. The digits of one `code` therefore
// share a single wait of 5 seconds.
bool Script::Await(const ScriptStep& s, float& left, const std::string& what)
{
    constexpr float patience = 5;
    progress_ += left;
    left = 0;
    if (progress_ > patience) failure_ = fmt::format("{}:{}: {} within {:.0f} s", name_, s.line, what, patience);
    return false;
}

bool Script::PerformBasic(const ScriptStep& s, float& left)
{
    using K = ScriptStep::Kind;
    switch (s.kind) {
    case K::Wait:
        // The small margin keeps rounding in the summed frame times from costing an extra frame.
        if (progress_ + left < s.seconds - 1e-6f) {
            progress_ += left;
            left = 0;
            return false;
        }
        // Only the time still needed is used up. For `wait 1` in frames of 0.4 s, the third frame
        // starts at 0.8, uses 0.2 and leaves 0.2 for the next step.
        left -= std::max(0.f, s.seconds - progress_);
        return true;
    case K::Tap:
        // A tap lasts one frame: pressed now, released next frame.
        if (progress_ == 0) {
            Touch::Down(s.x, s.y);
            lastX = s.x;
            lastY = s.y;
            // Any value but 0 would do: it marks the press as made, so that the next call
            // releases.
            progress_ = 1e-9f;
            left = 0;
            return false;
        }
        Touch::Up();
        return true;
    case K::Down:
        Touch::Down(s.x, s.y);
        lastX = s.x;
        lastY = s.y;
        return true;
    case K::Move: {
        // The start is taken once, on the first call. `lastX` and `lastY` keep their old values
        // until the move ends.
        if (progress_ == 0) {
            fromX_ = lastX;
            fromY_ = lastY;
        }
        progress_ += left;
        // The part of the way covered, at most 1. From x 0.5 to 0.9 in 1 s, a frame that brings
        // the time to 0.25 s gives t = 0.25 and x = 0.6. A move of 0 seconds arrives at once and
        // avoids dividing by zero.
        float t = s.seconds <= 0 ? 1.f : std::min(1.f, progress_ / s.seconds);
        float x = fromX_ + (s.x - fromX_) * t, y = fromY_ + (s.y - fromY_) * t;
        Touch::MoveTo(x, y);
        if (t < 1) {
            left = 0;
            return false;
        }
        lastX = s.x;
        lastY = s.y;
        return true;
    }
    case K::Up: Touch::Up(); return true;
    case K::Key: Touch::Key(s.key); return true;
    case K::Pause: Touch::Pause(); return true;
    case K::Resume: Touch::Resume(); return true;
    case K::Size: Touch::Resize(s.width, s.height); return true;
    // Perform takes the picture itself and does not pass this kind on.
    case K::Shot: return true;
    case K::Press: {
        // Finishes a tap already begun before looking for the button again, since the press may
        // have changed or removed it. The point is the one TapAt stored when it pressed.
        if (tapPhase_ > 0) return TapAt(lastX, lastY, left);
        Engine::GameObject* button = ButtonLabelled(s.file);
        if (!button) return Await(s, left, "no button reading \"" + s.file + "\" came to touch");
        Engine::Vec2 at = ScreenPointOf(*button);
        return TapAt(at.x, at.y, left);
    }
    case K::Follow: {
        if (tapPhase_ > 0) return TapAt(lastX, lastY, left);
        auto hint = ReadHint();
        if (!hint || hint->points.empty()) return Await(s, left, "no finger came to show where to tap");
        // Waiting would not help here, so another gesture fails the script at once, unlike a
        // missing finger.
        if (hint->gesture != Hint::Gesture::Tap) {
            failure_ = fmt::format("{}:{}: the finger shows {}, not a tap", name_, s.line, hint->Describe());
            return false;
        }
        // The finger may be a frame or two behind what moved under it; past the wait it is lost.
        Engine::Vec2 at = ToScreen(hint->points.front());
        if (Under(at).empty())
            return Await(s, left,
                         fmt::format("the finger at {:.2f} {:.2f} points at nothing a child could touch", at.x, at.y));
        return TapAt(at.x, at.y, left);
    }
    case K::Code: {
        if (accessCode_.empty()) {
            failure_ = fmt::format("{}:{}: the run has no access code to type (--access-code)", name_, s.line);
            return false;
        }
        if (tapPhase_ > 0) {
            if (!TapAt(lastX, lastY, left)) return false;
            // A digit counts once its tap has run all three frames. The next one starts in the
            // following frame, so four digits take 12 frames if the keys are there at once.
            if (++typed_ < accessCode_.size()) return false;
            // Lets a later `code` line start from the first digit again.
            typed_ = 0;
            return true;
        }
        // Looked up anew for each digit, by a label that is exactly that one character.
        Engine::GameObject* key = ButtonLabelled(std::string(1, accessCode_[typed_]));
        if (!key) return Await(s, left, "no keypad came to type the access code on");
        Engine::Vec2 at = ScreenPointOf(*key);
        return TapAt(at.x, at.y, left);
    }
    // Here the text may be part of a longer one, while `press` wants the whole label to match.
    case K::See: return TextShown(s.file) || Await(s, left, "no text reading \"" + s.file + "\" was shown");
    case K::Scene:
        // The name alone is not enough: the step also waits until the loader has finished.
        return (Engine::SceneManager::GetActiveScene().Name() == s.file && !Qel::SceneLoaderBase::IsLoadingLevel()) ||
               Await(s, left, "the scene \"" + s.file + "\" was not shown");
    }
    return true;
}

}  // namespace Playtest
