#pragma once
// What the player is out to do, read from a small text file, one rule a line:
//
//     goal Reception                 the route ends when this scene is active
//     goal MeasurementHeight 2       ... when it is shown for the second time
//     choose MainMenu PlayButton     a free choice: in this scene the child taps this object,
//                                    whatever the hint says
//     choose MeasurementHeight HomeButton 1
//                                    ... only on the first visit (or the first N) of the scene
//     next Stethoscope TelegaChoose  a scene played alone ends when one of these is active or asked
//     next TestingHearing STETHOSCOPE:Stethoscope TEMPERATURE:MeasurementTemperature
//                                    ... where EXAMINATION:SCENE counts when the patient's list holds it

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
    // How many times the goal scene must be shown before the route ends.
    int GoalTimes() const { return goalTimes_; }
    // The object the child chooses in this scene on its `visit`-th visit (from 1); empty when the
    // hint leads.
    std::string Choice(const std::string& scene, int visit = 1) const;
    // Where a scene played alone may lead; empty when the route does not say.
    const std::vector<NextScene>& Next(const std::string& scene) const;

private:
    std::string goal_;
    int goalTimes_ = 1;
    struct Choosing {
        std::string object;
        int visits = 0;  // 0: every visit
    };
    std::map<std::string, Choosing> choices_;
    std::map<std::string, std::vector<NextScene>> next_;
};

}  // namespace Playtest
