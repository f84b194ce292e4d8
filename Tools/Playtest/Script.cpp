#include "Script.h"
#include "TextFile.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Touch.h"

namespace Playtest {
namespace {
float lastX = 0.5f, lastY = 0.5f;
}

bool Script::Load(const std::filesystem::path& file, std::string& error)
{
    const auto text = ReadTextFile(file, error);
    return text && Parse(*text, file.string(), error);
}

bool Script::Parse(const std::string& text, const std::string& name, std::string& error)
{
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
        } else if (command == "shot") {
            s.kind = ScriptStep::Kind::Shot;
            if (!(words >> s.file)) return fail("shot takes a file name");
        } else {
            return fail("unknown command \"" + command + "\"");
        }
        std::string extra;
        if (words >> extra) return fail("too many words");
        steps_.push_back(s);
    }
    return true;
}

bool Script::PerformBasic(const ScriptStep& s, float& left)
{
    using K = ScriptStep::Kind;
    switch (s.kind) {
    case K::Wait:
        if (progress_ + left < s.seconds - 1e-6f) {
            progress_ += left;
            left = 0;
            return false;
        }
        left -= std::max(0.f, s.seconds - progress_);
        return true;
    case K::Tap:
        // A tap lasts one frame: pressed now, released next frame.
        if (progress_ == 0) {
            Touch::Down(s.x, s.y);
            lastX = s.x;
            lastY = s.y;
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
        if (progress_ == 0) {
            fromX_ = lastX;
            fromY_ = lastY;
        }
        progress_ += left;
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
    case K::Shot: return true;
    }
    return true;
}

}  // namespace Playtest
