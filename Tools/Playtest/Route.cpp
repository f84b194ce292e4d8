/*
 * Turns the text of a route into rules and answers questions about them. Load fetches the text and
 * Parse reads it line by line, stopping at the first bad line with its place in `error`. Rules
 * read before that line stay stored. Choice and Next look the rules up afterwards and change
 * nothing.
 */
#include "Route.h"
#include "TextFile.h"

#include <algorithm>
#include <sstream>

namespace Playtest {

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
    // Holds `number` by reference, so the message names the line being read, as in "a.route:3: via
    // takes one scene". It returns false so that a check can report and leave in one statement.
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
        if (command == "limit") {
            float seconds = 0;
            std::string extra;
            // The last read has to fail: in "limit 40 s" it finds the "s" and the line is refused.
            if (!(words >> seconds) || seconds <= 0 || (words >> extra)) return fail("limit takes a number of seconds");
            limit_ = seconds;
            continue;
        }
        if (!(words >> scene)) return fail(command + " takes a scene");
        std::vector<std::string> rest;
        for (std::string w; words >> w;) rest.push_back(w);
        if (command == "goal") {
            if (rest.size() > 1) return fail("goal takes a scene and how often it is reached");
            int arrivals = 1;
            if (rest.size() == 1) {
                // Hides the line counter only inside this block; `fail` still prints the outer
                // one.
                std::istringstream number(rest[0]);
                char extra = 0;
                if (!(number >> arrivals) || arrivals < 1 || (number >> extra))
                    return fail("\"" + rest[0] + "\" is no number of arrivals");
            }
            goal_ = scene;
            goalArrivals_ = arrivals;
        } else if (command == "open") {
            if (!rest.empty()) return fail("open takes one scene");
            open_ = scene;
        } else if (command == "repeat") {
            int count = 0;
            try {
                // stoi throws on a word that is no number or is too large. The count then stays 0
                // and the check below reports it.
                count = std::stoi(scene);
            } catch (const std::exception&) {
            }
            if (count < 1 || !rest.empty()) return fail("repeat takes a number of rounds, 1 or more");
            rounds_ = count;
        } else if (command == "choose") {
            if (rest.empty()) return fail("choose takes a scene and an object");
            // Never an empty list, which Choice relies on when it takes size() - 1.
            choices_[scene] = rest;
        } else if (command == "via") {
            if (!rest.empty()) return fail("via takes one scene");
            via_.insert(scene);
        } else if (command == "next") {
            if (rest.empty()) return fail("next takes a scene and where it leads");
            auto& list = next_[scene];
            // A second `next` for a scene replaces the first, while `via` lines add up.
            list.clear();
            for (auto& w : rest) {
                auto colon = w.find(':');
                // Without a colon, npos + 1 wraps to 0, which no word's size equals, so a plain
                // scene name passes.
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
    // Checked after the last line, because `repeat` may stand above `open`.
    if (rounds_ > 1 && open_.empty()) return fail("repeat needs an open scene to start each round in");
    return true;
}

std::string Route::Choice(const std::string& scene, int visit) const
{
    auto it = choices_.find(scene);
    if (it == choices_.end()) return {};
    auto index = static_cast<std::size_t>(std::max(visit, 0));
    // With Bexo and Ulmish listed, visit 0 gives Bexo, and visits 1 and 5 both give index 1,
    // Ulmish.
    return it->second[std::min(index, it->second.size() - 1)];
}

const std::vector<NextScene>& Route::Next(const std::string& scene) const
{
    // Static, so that the reference returned for an unlisted scene outlives the call.
    static const std::vector<NextScene> none;
    auto it = next_.find(scene);
    return it == next_.end() ? none : it->second;
}

}  // namespace Playtest
