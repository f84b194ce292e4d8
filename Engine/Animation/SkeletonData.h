#pragma once
// The shape of one figure, shared by every copy of it on screen: bones in their setup pose, slots
// in draw order, skins of region attachments, and the motions bound to its bones. A skeleton file
// makes one; Skeleton and AnimationState read it and never change it.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Vector.h"

namespace Engine {

class AnimationLibrary;
class SkeletonMotion;
struct Sprite;

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always before the bone itself
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;
};

// A picture fixed to a bone. Its corners are worked out once, in the bone's own space.
struct RegionAttachment {
    std::string name;
    std::string sprite;    // the sprite name in the atlas
    int spriteIndex = -1;  // filled by SkeletonData::ResolveSprites
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color;
    // Written without a size: the picture keeps its own size and its pivot sits at x, y. The
    // corners are known once the drawing side has the picture (see Place).
    bool spriteSized = false;
    Vec2 corners[4];  // lower left, lower right, upper right, upper left

    void ComputeCorners();
    // Sizes a sprite-sized attachment from its picture: `bounds` is the picture's rectangle with
    // its pivot at the origin, in scene units.
    void Place(const Rect& bounds);
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    Color color;
};

struct SkeletonSkin {
    std::string name;
    // Per slot index: attachment name to attachment.
    std::vector<std::unordered_map<std::string, RegionAttachment>> attachments;

    const RegionAttachment* Find(int slot, const std::string& attachmentName) const;
};

// A motion as it applies to this figure: its bone and slot names turned into indices.
struct MotionBinding {
    std::shared_ptr<const SkeletonMotion> motion;
    std::vector<int> boneTimelineBones;
    std::vector<int> colorTimelineSlots;
    std::vector<int> attachmentTimelineSlots;
    std::vector<std::vector<int>> drawOrders;  // per draw-order key: slot indices, back to front
};

class SkeletonData {
public:
    std::string name;
    std::string file;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;      // in setup draw order
    std::vector<SkeletonSkin> skins;  // skins[0] is the default skin
    float defaultMix = 0.15f;

    // Builds the name lookups; call once bones and slots are filled in.
    void IndexNames();

    int FindBone(const std::string& boneName) const;
    int FindSlot(const std::string& slotName) const;
    const SkeletonSkin* FindSkin(const std::string& skinName) const;
    const MotionBinding* FindMotion(const std::string& motionName) const;
    const std::vector<MotionBinding>& Motions() const { return motions; }

    // The cross-fade between two motions: one set for the pair, else defaultMix.
    float MixDuration(const std::string& from, const std::string& to) const;
    void SetMix(const std::string& from, const std::string& to, float duration);

    // Binds a motion to this figure; a bone or slot it names that the figure lacks is an error,
    // returned as "file:line: text" with nothing bound. A later motion of the same name wins.
    bool AddMotion(std::shared_ptr<const SkeletonMotion> motion, const std::string& sourceFile, std::string* error);
    bool AddLibrary(const AnimationLibrary& library, std::string* error);

    // The pictures of the attachments, by spriteIndex, once the drawing side has looked them up.
    std::vector<std::shared_ptr<const Sprite>> sprites;
    bool spritesResolved = false;

    // Lets the drawing side swap sprite names for its own indices once, before the data is shared.
    template <class Lookup>
    void ResolveSprites(Lookup&& lookup)
    {
        for (auto& skin : skins)
            for (auto& slot : skin.attachments)
                for (auto& [key, attachment] : slot) attachment.spriteIndex = lookup(attachment.sprite);
    }

private:
    std::vector<MotionBinding> motions;
    std::unordered_map<std::string, int> motionIndex;
    std::unordered_map<std::string, float> mixes;  // "from\nto"
    std::unordered_map<std::string, int> boneIndex;
    std::unordered_map<std::string, int> slotIndex;
};

}  // namespace Engine
