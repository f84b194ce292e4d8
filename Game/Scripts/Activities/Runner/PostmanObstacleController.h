#pragma once
// The postman crossing the street with a parcel: his walk hands the parcel over on its "box"
// event, so the box leaves his hands and stays in the street; when he retires it goes back into
// his hands, hidden, for his next walk.

#include "Game/Scripts/Activities/Runner/ACharObstacleController.h"

namespace Engine {
struct SkeletonEvent;
class TrackEntry;
}  // namespace Engine

namespace Game {

class PostBoxController;

class PostmanObstacleController : public ACharObstacleController {
    ENGINE_COMPONENT(PostmanObstacleController, ACharObstacleController)
public:
    static void Reflect(Engine::Schema<PostmanObstacleController>& s) { s.Field("box", &Self::box); }
    Engine::Ref<PostBoxController> box;

protected:
    const char* BounceVoice() const override { return "male2"; }
    void ExtentionStart() override { Play("walk_box", true); }
    void ExtentionEnableActions() override;
    void ExtentionDestroyActions() override;

private:
    void OnKeyEvent(Engine::TrackEntry& entry, const Engine::SkeletonEvent& event);
};

}  // namespace Game
