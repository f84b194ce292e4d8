#pragma once
// The postman's parcel: it hangs in his hands until he hands it over, then stays where it was put
// down, and goes back into his hands when he retires.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class PostBoxController : public Engine::Component {
    ENGINE_COMPONENT(PostBoxController, Engine::Component)
public:
    static void Reflect(Engine::Schema<PostBoxController>&) {}
    // Leaves the holder for the holder's parent, staying where the holder is.
    void Disconnect();
    // Back into the remembered holder, when there is one.
    void Back();
    Engine::Ref<Engine::GameObject> startParent;
};

}  // namespace Game
