#include "Route.h"
#include "TextFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Playtest {

namespace {
// A whole number from 1 up.
bool ReadCount(const std::string& word, int& count)
{
    std::size_t used = 0;
    try {
        count = std::stoi(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && count >= 1;
}
}  // namespace

bool Route::Load(const std::filesystem::path& file, std::string& error)
{
    const auto text = ReadTextFile(file, error);
    return text && Parse(*text, file.string(), error);
}

bool Route::Parse(const std::string& text, const std::string& name, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = name + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string command, scene;
        if (!(words >> command)) continue;
        if (!(words >> scene)) return fail(command + " takes a scene");
        std::vector<std::string> rest;
        for (std::string w; words >> w;) rest.push_back(w);
        if (command == "goal") {
            if (rest.size() > 1) return fail("goal takes a scene and how many times it is reached");
            goal_ = scene;
            goalTimes_ = 1;
            if (!rest.empty() && !ReadCount(rest[0], goalTimes_))
                return fail("\"" + rest[0] + "\" is no count of times");
        } else if (command == "choose") {
            if (rest.empty() || rest.size() > 2) return fail("choose takes a scene and an object");
            int visits = 0;
            if (rest.size() == 2 && !ReadCount(rest[1], visits))
                return fail("\"" + rest[1] + "\" is no count of visits");
            choices_[scene] = {rest[0], visits};
        } else if (command == "next") {
            if (rest.empty()) return fail("next takes a scene and where it leads");
            auto& list = next_[scene];
            list.clear();
            for (auto& w : rest) {
                auto colon = w.find(':');
                if (colon == 0 || colon + 1 == w.size()) return fail("\"" + w + "\" is no EXAMINATION:SCENE");
                if (colon == std::string::npos)
                    list.push_back({w, {}});
                else
                    list.push_back({w.substr(colon + 1), w.substr(0, colon)});
            }
        } else {
            return fail("unknown rule \"" + command + "\"");
        }
    }
    return true;
}

std::string Route::Choice(const std::string& scene, int visit) const
{
    auto it = choices_.find(scene);
    if (it == choices_.end() || (it->second.visits > 0 && visit > it->second.visits)) return {};
    return it->second.object;
}

const std::vector<NextScene>& Route::Next(const std::string& scene) const
{
    static const std::vector<NextScene> none;
    auto it = next_.find(scene);
    return it == next_.end() ? none : it->second;
}

}  // namespace Playtest
