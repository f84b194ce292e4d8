#pragma once
// A figure on a game object: its skeleton and animation state, stepped every frame by scaled time
// times its own time scale, and drawn like a sprite: on its sorting layer and order, tinted by
// `color`, turned and mirrored by the object's transform. Scene files set the figure (a resource
// path such as `Figures/Wendle`), the skin and the animation it starts with; scripts set and queue
// animations and listen to the events below, which end by themselves when the listener goes.

#include <memory>
#include <string>

#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/AnimationTrackTarget.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine {

class SkeletonData;

class SkeletonAnimation : public Renderer2D, public ISkeletonTrackTarget {
    ENGINE_COMPONENT(SkeletonAnimation, Renderer2D)
public:
    static void Reflect(Schema<SkeletonAnimation>& s);

    // False, with an error naming the object, until a figure is set.
    bool Valid() const { return skeleton != nullptr; }
    Engine::Skeleton& GetSkeleton();
    AnimationState& GetState();
    const std::shared_ptr<SkeletonData>& Data() const { return data; }
    void SetData(std::shared_ptr<SkeletonData> value);

    TrackEntryRef SetAnimation(int track, const std::string& name, bool loop);
    // What timelines and animators call; the same as SetAnimation.
    void SetTrackAnimation(int track, const std::string& name, bool loop) override;
    TrackEntryRef AddAnimation(int track, const std::string& name, bool loop, float delay);
    // The name of the track's current animation; empty when there is none.
    const std::string& CurrentName(int track = 0) const;
    float Duration(const std::string& name) const;
    bool SetSkin(const std::string& name);
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    void SetSlotsToSetupPose();
    void SetToSetupPose();
    // The bone's position in the world, for what a hand holds.
    Vec3 BoneWorldPosition(const std::string& bone);

    float timeScale = 1;
    Color color = Color::White();

    // The skeleton's pictures in draw order, each slot's quad in the object's world.
    void Collect(DrawList& list) const override;

    Event<TrackEntry&> started, completed, ended;
    Event<TrackEntry&, const SkeletonEvent&> keyEvent;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Build();
    void ResolveSprites() const;

    std::shared_ptr<SkeletonData> data;
    std::string skin;
    std::string animation;
    bool loop = true;
    std::unique_ptr<Engine::Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
};

}  // namespace Engine
