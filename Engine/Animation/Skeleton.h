#pragma once
// One figure's pose: its bones' local and world transforms, what each slot shows and in what
// colour, the skin it wears and the order its slots are drawn in. An AnimationState poses it; code
// may change attachments, skin and colour; CollectQuads hands the result to drawing.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"

namespace Engine {

class SkeletonData;
struct BoneData;
struct RegionAttachment;
struct SkeletonSkin;

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform in the skeleton's space: a b / c d times the local point, then world x, y.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    Vec2 WorldPosition() const { return {worldX, worldY}; }
    Vec2 LocalToWorld(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
    // The direction of the bone's x axis in the skeleton's space, in degrees.
    float WorldRotation() const;
    Vec2 WorldScale() const;
};

struct Slot {
    int bone = 0;
    Color color;
    std::string attachmentName;
    const RegionAttachment* attachment = nullptr;
};

// A picture ready to draw, with its corners in the skeleton's space.
struct SkeletonQuad {
    const std::string* sprite = nullptr;
    int spriteIndex = -1;
    int slot = 0;
    Vec2 corners[4];  // lower left, lower right, upper right, upper left of the sprite
    Color color;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    std::vector<Bone>& Bones() { return bones; }
    const std::vector<Bone>& Bones() const { return bones; }
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }
    std::vector<int>& DrawOrder() { return drawOrder; }
    const std::vector<int>& DrawOrder() const { return drawOrder; }

    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);
    // The bone's position in the skeleton's space, for things held in a hand; zero for an unknown
    // bone, which is logged.
    Vec2 BoneWorldPosition(const std::string& name);

    // Wears the named skin; an attachment it lacks is looked up in the default skin. Slots keep the
    // attachment names they show, now taken from the new skin. An unknown skin is a warning.
    bool SetSkin(const std::string& name);
    const std::string& SkinName() const;
    // Shows the named attachment on a slot until an animation key or a reset changes it. An empty
    // name hides the slot. An unknown slot or attachment is a warning and changes nothing.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    const RegionAttachment* FindAttachment(int slot, const std::string& attachment) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // A scale of -1 mirrors the whole figure.
    float scaleX = 1, scaleY = 1;
    float x = 0, y = 0;
    Color color;  // tints every slot

    void UpdateWorldTransform();
    // Appends one quad per visible attachment, back to front.
    void CollectQuads(std::vector<SkeletonQuad>& out) const;

private:
    std::shared_ptr<const SkeletonData> data;
    const SkeletonSkin* skin = nullptr;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder;
};

}  // namespace Engine
