#pragma once
// The cart of the street run, with the three hosts and no patient: each thing in the street has
// its own funny reaction (a splash from a puddle, a jolt over stones, a hop over a hill, leaves in
// the face from a bush, a startled jump at a passer-by), leaves by the road rustle as it drives
// through them, and after the ride it rolls up to the house still reacting, but steering no more.

#include <string>
#include <string_view>

#include "Game/Scripts/Activities/Runner/ACartGroupController.h"

namespace Game {

class CartGroupControllerUrgentCall : public ACartGroupController {
    ENGINE_COMPONENT(CartGroupControllerUrgentCall, ACartGroupController)
public:
    // What the cart does on touching a tagged thing of the street: the sound, whether the thing is
    // told, the cart's routine (by its name) and whether the cart is shoved.
    struct Contact {
        const char* tag;
        const char* sound;
        bool told;
        const char* routine;
        bool shoved;
    };
    static constexpr Contact contacts[] = {
        {"ObstaclePuddle", "ObstaclePuddle", true, "ObstaclePuddleReaction", false},
        {"ObstacleStones", "ObstacleStones", false, "ObstacleStonesReaction", false},
        {"ObstacleHills", "ObstacleHills", false, "ObstacleHillsReaction", false},
        {"ObstacleKust", "ObstacleBush", true, "ObstacleKustReaction", false},
        {"ObstacleChar", "ObstacleChar", true, "ObstaclePersReaction", true},
    };
    static constexpr const char* leavesTag = "Leaves";
    static constexpr const char* leavesSound = "leaves";

    static void Reflect(Engine::Schema<CartGroupControllerUrgentCall>&) {}

    // The contact for a tag, or null for a tag the cart does not react to.
    static const Contact* Find(std::string_view tag);

    // Reactions and run loops back to rolling, and no more lane changes.
    void Stop() override;
    // The routine the last contact started; empty after a tag without a reaction.
    const std::string& LastReaction() const { return lastReaction; }

    void OnTriggerStay2D(Engine::Collider2D& other) override;

protected:
    bool React(Engine::GameObject& other, const std::string& tag) override;
    bool ReactsWhenStopped() const override { return true; }

private:
    Engine::Routine ObstaclePuddleReaction();
    Engine::Routine ObstacleStonesReaction();
    Engine::Routine ObstacleHillsReaction();
    Engine::Routine ObstacleKustReaction();
    Engine::Routine ObstaclePersReaction();
    // All four on reaction `scene` once; their tracks keep the entries.
    void RideOnce(int scene);

    std::string lastReaction;
};

}  // namespace Game
