#pragma once
// The player: plays the game as a child led by the game would, by pointer only, through the same
// touches as a script. It follows the hint finger wherever there is one and keeps the gesture up
// while the finger stays (five taps a second, unbroken circling), takes the route's choice where
// the child chooses freely, and where the game gives no hint it looks at the scene for a done
// button or a pulsing button. It gives up, saying why, when a hint points at nothing a child could
// touch or when nothing new has happened for a while. On a phone a grown-up closes each full-screen
// advert by its close button, and the player fails when the game would need a touch under a banner.

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Hint.h"
#include "Route.h"

namespace Engine {
class GameObject;
}

namespace Playtest {

class Player {
public:
    // Without progress for `patience` seconds of game time the player is stuck.
    Player(const Route& route, float patience) : route_(route), patience_(patience) {}
    // The fingers, counted from 1 over the whole run, that the player answers wrongly, as a child
    // who slips: it taps a button's breadth beside the finger, on something else that takes a touch.
    void SetMisses(std::vector<int> misses) { misses_ = std::move(misses); }

    // One frame of play in the active scene; false once the player has given up.
    bool Advance(float dt);
    // Something new happened (a scene, a line heard): the player is not stuck.
    void Progress() { sinceProgress_ = 0; }
    const std::string& Failure() const { return failure_; }
    // How many full-screen adverts the player has closed by their close button.
    int AdvertsClosed() const { return advertsClosed_; }

private:
    struct Step {
        enum class Kind { Down, Move, Up, Rest } kind = Kind::Rest;
        Engine::Vec2 at;  // 0 to 1 from the top left
        float after = 0;  // seconds after the step before
    };

    void EnterScene(const std::string& scene);
    // The route's choice for this visit of the active scene.
    std::string Choice() const;
    void Follow(const Hint& hint);
    bool LookAtScene();
    // Notes whether a bar (a slider, a filled image) moved this frame.
    void WatchIndicators(float dt);
    void PlanTap(Engine::Vec2 at);
    // Plans a tap beside the finger's point; false when nothing else lies there.
    bool Miss(Engine::Vec2 at);
    bool Play(float dt);

    const Route& route_;
    float patience_;
    std::string scene_;
    // How often each scene has become active, so that a route's choices can differ per visit.
    std::map<std::string, int> visits_;
    std::string failure_;
    std::deque<Step> plan_;
    float stepClock_ = 0;
    float sinceProgress_ = 0;
    float hintless_ = 0;
    float sinceLook_ = 0;
    float pointsAtNothing_ = 0;
    bool choiceMade_ = false;
    std::optional<Hint> lastHint_;
    // The gesture last shown and made, kept up while an indicator moves with it.
    std::optional<Hint> followed_;
    std::map<const Engine::GameObject*, float> indicators_;
    bool closingAdvert_ = false;
    int advertsClosed_ = 0;
    std::vector<int> misses_;
    int fingers_ = 0;
    float sinceIndicatorMoved_ = 0;
    // The hand's unevenness; seeded alike every run, so that runs repeat.
    std::mt19937 hand_{20261229};
};

}  // namespace Playtest
