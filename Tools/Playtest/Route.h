#pragma once
// What the player is out to do, read from a small text file, one rule a line:
//
//     goal Reception                 the route ends when this scene is active
//     goal Reception 5               ... when it has become active for the fifth time
//     limit 2400                     a long route's own time limit, in seconds of game time
//     choose MainMenu PlayButton     a free choice: in this scene the child taps this object,
//                                    whatever the hint says
//     choose Reception Bexo Ulmish   ... the first time the scene is active Bexo, the second
//                                    time Ulmish, and from then on the last one named
//     next Stethoscope TelegaChoose  a scene played alone ends when one of these is active or asked
//     next TestingHearing STETHOSCOPE:Stethoscope TEMPERATURE:MeasurementTemperature
//                                    ... where EXAMINATION:SCENE counts when the patient's list holds it
//     via RateMeScene                a scene that a transition may pass through on its way (an
//                                    offer's own scene): played, and neither a goal nor a wrong turn
//     open TeaTime                   the route starts in this scene, opened as --scene opens one
//     repeat 2                       with open: the scene is opened again once the goal is reached,
//                                    and the route ends at the goal of the last round

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Playtest {

struct NextScene {
    std::string scene;
    // Empty, or the examination the patient's list must hold.
    std::string examination;
};

class Route {
public:
    // False with `error` as "file:line: message".
    bool Load(const std::filesystem::path& file, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);

    const std::string& Goal() const { return goal_; }
    // How many times the goal scene becomes active before the route ends; 1 unless the goal says.
    int GoalArrivals() const { return goalArrivals_; }
    void SetGoal(std::string scene) { goal_ = std::move(scene); }
    // Seconds of game time the route may take; 0 when it does not say.
    float Limit() const { return limit_; }
    // The scene the route opens first; empty when it starts from the game's first scene.
    const std::string& Open() const { return open_; }
    // How many times the route plays from its open scene to its goal.
    int Rounds() const { return rounds_; }
    // The object the child chooses in this scene on its `visit`-th time there (counted from 0);
    // empty when the hint leads.
    std::string Choice(const std::string& scene, int visit = 0) const;
    // Where a scene played alone may lead; empty when the route does not say.
    const std::vector<NextScene>& Next(const std::string& scene) const;
    bool IsVia(const std::string& scene) const { return via_.contains(scene); }

private:
    std::string goal_;
    int goalArrivals_ = 1;
    float limit_ = 0;
    std::string open_;
    int rounds_ = 1;
    std::map<std::string, std::vector<std::string>> choices_;
    std::map<std::string, std::vector<NextScene>> next_;
    std::set<std::string, std::less<>> via_;
};

}  // namespace Playtest
