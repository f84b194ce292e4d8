#pragma once
// What the player is out to do, read from a small text file, one rule a line:
//
//     goal Reception                 the route ends when this scene is active
//     goal Reception 4               ... when it is active for the fourth time
//     choose MainMenu PlayButton     a free choice: in this scene the child taps this object,
//                                    whatever the hint says
//     choose HollinMap RopeBtn BallBtn   one a visit of the scene, in turn; the last one stays
//     next Stethoscope TelegaChoose  a scene played alone ends when one of these is active or asked
//     next TestingHearing STETHOSCOPE:Stethoscope TEMPERATURE:MeasurementTemperature
//                                    ... where EXAMINATION:SCENE counts when the patient's list holds it
//     open TeaTime                   the route starts in this scene, opened as --scene opens one
//     repeat 2                       with open: the scene is opened again once the goal is reached,
//                                    and the route ends at the goal of the last round

#include <filesystem>
#include <map>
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
    void SetGoal(std::string scene) { goal_ = std::move(scene); }
    // How many times the goal scene is to become active before the route ends.
    int GoalVisits() const { return goalVisits_; }
    // The object the child chooses in this scene on its `visit`-th visit, from 1; empty when the
    // hint leads.
    std::string Choice(const std::string& scene, int visit = 1) const;
    // The scene the route opens first; empty when it starts from the game's first scene.
    const std::string& Open() const { return open_; }
    // How many times the route plays from its open scene to its goal.
    int Rounds() const { return rounds_; }
    // Where a scene played alone may lead; empty when the route does not say.
    const std::vector<NextScene>& Next(const std::string& scene) const;

private:
    std::string goal_;
    int goalVisits_ = 1;
    std::map<std::string, std::vector<std::string>> choices_;
    std::string open_;
    int rounds_ = 1;
    std::map<std::string, std::vector<NextScene>> next_;
};

}  // namespace Playtest
