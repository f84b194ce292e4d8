#pragma once
// The patient riding the cart through the house, with a reaction to each thing the cart runs
// into. The base reacts to nothing; the four riders below share one implementation and differ
// only in the word their animations end with.

#include <string>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Game {

class ARunnerHousePersController : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(ARunnerHousePersController, Engine::Component)
public:
    static void Reflect(Engine::Schema<ARunnerHousePersController>& s)
    {
        s.Field("animator", &Self::animator).Field("charIndex", &Self::charIndex);
    }

    Engine::Ref<Engine::SkeletonAnimation> animator;
    int charIndex = 0;
    Engine::TrackEntryRef track;

    int GetIndex() const override { return charIndex; }
    void ObstacleSushilkaReaction() { Once(3); }
    void ObstacleBoxToyReaction() { Once(5); }
    void ObstacleTableReaction() { Once(6); }
    void ObstacleHalatReaction() { Once(8); }
    void ObstacleVedroReaction() { Once(7); }
    void ObstaclePersReaction() { Once(2); }
    void Idle();

protected:
    // The figure word of the rider's animations; empty for the base, which plays nothing.
    virtual const char* Word() const { return ""; }

private:
    void Once(int reaction);
};

#define GAME_HOUSE_RIDER(Class, word)                       \
    class Class : public ARunnerHousePersController {       \
        ENGINE_COMPONENT(Class, ARunnerHousePersController) \
    public:                                                 \
        static void Reflect(Engine::Schema<Class>&) {}      \
                                                            \
    protected:                                              \
        const char* Word() const override { return word; }  \
    };

GAME_HOUSE_RIDER(BexoRunnerController, "bexo")
GAME_HOUSE_RIDER(UlmishRunnerController, "ulmish")
GAME_HOUSE_RIDER(TarvoRunnerController, "tarvo")
GAME_HOUSE_RIDER(MabbleRunnerController, "mabble")

#undef GAME_HOUSE_RIDER

}  // namespace Game
