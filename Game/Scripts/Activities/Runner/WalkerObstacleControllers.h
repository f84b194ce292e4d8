#pragma once
// The walkers who only differ in what they say when the cart bumps into them: the house's
// patients and the street's passers-by. Hollin and the postman have classes of their own.

#include "Game/Scripts/Activities/Runner/ACharObstacleController.h"

namespace Game {

#define GAME_WALKER_OBSTACLE(Class, voiceName)                         \
    class Class : public ACharObstacleController {                     \
        ENGINE_COMPONENT(Class, ACharObstacleController)               \
    public:                                                            \
        static void Reflect(Engine::Schema<Class>&) {}                 \
                                                                       \
    protected:                                                         \
        const char* BounceVoice() const override { return voiceName; } \
    };

GAME_WALKER_OBSTACLE(BexoObstacleController, "child2")
GAME_WALKER_OBSTACLE(UlmishObstacleController, "child1")
GAME_WALKER_OBSTACLE(TarvoObstacleController, "child1")
GAME_WALKER_OBSTACLE(MabbleObstcaleController, "child2")
GAME_WALKER_OBSTACLE(RedPasserbyObstacleController, "male1")
GAME_WALKER_OBSTACLE(GreenPasserbyController, "female")
GAME_WALKER_OBSTACLE(VioletPasserbyObstacleController, "male3")

#undef GAME_WALKER_OBSTACLE

}  // namespace Game
