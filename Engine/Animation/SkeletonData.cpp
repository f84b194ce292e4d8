/*
 * Turns the names in a figure into indices and places its pictures. IndexNames fills the bone and
 * slot tables that AddMotion depends on, so it must run once the bones and slots are in place.
 * AddMotion translates a motion's names into index lists that run parallel to its timelines and
 * works out complete draw orders; AddLibrary feeds it one motion at a time. The attachment methods
 * compute a picture's four corners in the space of its bone, from a written size or from the
 * picture's own bounds.
 */
#include "Engine/Animation/SkeletonData.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Animation/AnimationLibrary.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Core/Mathf.h"

namespace Engine {

// Scales the half size, turns it, then moves it to x, y, so the picture is centred there. With x
// 5, y 0, width 10, height 4 and rotation 90, the local corner (-5, -2) lands on (7, -5).
void RegionAttachment::ComputeCorners()
{
    float c = std::cos(rotation * Mathf::Deg2Rad), s = std::sin(rotation * Mathf::Deg2Rad);
    float hw = width * scaleX * 0.5f, hh = height * scaleY * 0.5f;
    const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) corners[i] = {x + local[i].x * c - local[i].y * s, y + local[i].x * s + local[i].y * c};
}

// Works like ComputeCorners but keeps the offset from the pivot instead of centring. Bounds from
// (-3, 0) to (3, 8) with scaleX 2 at x 10, y 1 give corners from (4, 1) to (16, 9). Running
// ComputeCorners afterwards would centre the picture and lose the pivot.
void RegionAttachment::Place(const Rect& bounds)
{
    float c = std::cos(rotation * Mathf::Deg2Rad), s = std::sin(rotation * Mathf::Deg2Rad);
    const Vec2 local[4] = {
        {bounds.x, bounds.y}, {bounds.xMax(), bounds.y}, {bounds.xMax(), bounds.yMax()}, {bounds.x, bounds.yMax()}};
    width = bounds.width;
    height = bounds.height;
    for (int i = 0; i < 4; ++i) {
        Vec2 p{local[i].x * scaleX, local[i].y * scaleY};
        corners[i] = {x + p.x * c - p.y * s, y + p.x * s + p.y * c};
    }
}

const RegionAttachment* SkeletonSkin::Find(int slot, const std::string& attachmentName) const
{
    if (slot < 0 || slot >= static_cast<int>(attachments.size())) return nullptr;
    auto it = attachments[slot].find(attachmentName);
    return it == attachments[slot].end() ? nullptr : &it->second;
}

void SkeletonData::IndexNames()
{
    boneIndex.clear();
    slotIndex.clear();
    for (auto& bone : bones) boneIndex[bone.name] = bone.index;
    for (auto& slot : slots) slotIndex[slot.name] = slot.index;
}

int SkeletonData::FindBone(const std::string& boneName) const
{
    auto it = boneIndex.find(boneName);
    return it == boneIndex.end() ? -1 : it->second;
}

int SkeletonData::FindSlot(const std::string& slotName) const
{
    auto it = slotIndex.find(slotName);
    return it == slotIndex.end() ? -1 : it->second;
}

const SkeletonSkin* SkeletonData::FindSkin(const std::string& skinName) const
{
    for (const auto& skin : skins)
        if (skin.name == skinName) return &skin;
    return nullptr;
}

// The pointer leads into the motions vector, so adding another motion can leave it dangling.
const MotionBinding* SkeletonData::FindMotion(const std::string& motionName) const
{
    auto it = motionIndex.find(motionName);
    return it == motionIndex.end() ? nullptr : &motions[it->second];
}

float SkeletonData::MixDuration(const std::string& from, const std::string& to) const
{
    auto it = mixes.find(from + '\n' + to);
    return it == mixes.end() ? defaultMix : it->second;
}

// The pair is ordered: a time set from walk to run says nothing about run to walk.
void SkeletonData::SetMix(const std::string& from, const std::string& to, float duration)
{
    mixes[from + '\n' + to] = duration;
}

bool SkeletonData::AddMotion(std::shared_ptr<const SkeletonMotion> motion, const std::string& sourceFile,
                             std::string* error)
{
    auto fail = [&](int line, const std::string& text) {
        if (error) *error = fmt::format("{}:{}: {}", sourceFile, line, text);
        return false;
    };
    // The result is gathered in a local binding, so a failure further down leaves the figure's
    // motions as they were.
    MotionBinding binding;
    for (const auto& timeline : motion->bones) {
        int bone = FindBone(timeline.bone);
        if (bone < 0)
            return fail(timeline.line, fmt::format("motion '{}' moves bone '{}', which figure '{}' does not have",
                                                   motion->name, timeline.bone, name));
        binding.boneTimelineBones.push_back(bone);
    }
    auto slotOf = [&](const std::string& slotName, int line, std::vector<int>& out) {
        int slot = FindSlot(slotName);
        if (slot < 0)
            return fail(line, fmt::format("motion '{}' uses slot '{}', which figure '{}' does not have", motion->name,
                                          slotName, name));
        out.push_back(slot);
        return true;
    };
    for (const auto& timeline : motion->colors)
        if (!slotOf(timeline.slot, timeline.line, binding.colorTimelineSlots)) return false;
    for (const auto& timeline : motion->attachments)
        if (!slotOf(timeline.slot, timeline.line, binding.attachmentTimelineSlots)) return false;

    // Each key's order is worked out once here: the moved slots take their new places and the
    // others fill the gaps in their setup order.
    int count = static_cast<int>(slots.size());
    for (const auto& key : motion->drawOrder) {
        std::vector<int> order(count, -1);
        std::vector<bool> moved(count, false);
        for (const auto& move : key.moves) {
            int slot = FindSlot(move.slot);
            if (slot < 0)
                return fail(motion->drawOrderLine, fmt::format("motion '{}' reorders slot '{}', which figure '{}' "
                                                               "does not have",
                                                               motion->name, move.slot, name));
            // The offset counts from the slot's setup place, not from where earlier moves left it.
            int place = slot + move.offset;
            if (place < 0 || place >= count || order[place] >= 0 || moved[slot])
                return fail(motion->drawOrderLine,
                            fmt::format("motion '{}' moves slot '{}' by {}, off the draw order or onto another slot",
                                        motion->name, move.slot, move.offset));
            order[place] = slot;
            moved[slot] = true;
        }
        // With four slots and slot 0 moved by 2, order starts as [-1, -1, 0, -1] and ends as [1,
        // 2, 0, 3]. Free places and unmoved slots are equal in number, so next stays in range.
        int next = 0;
        for (int slot = 0; slot < count; ++slot) {
            if (moved[slot]) continue;
            while (order[next] >= 0) ++next;
            order[next] = slot;
        }
        binding.drawOrders.push_back(std::move(order));
    }

    // The motion parameter is empty after this move, so the name is read through the binding.
    binding.motion = std::move(motion);
    auto [it, added] = motionIndex.try_emplace(binding.motion->name, static_cast<int>(motions.size()));
    // A replaced motion keeps its index, so motionIndex needs no update.
    if (added)
        motions.push_back(std::move(binding));
    else
        motions[it->second] = std::move(binding);
    return true;
}

// Stops at the first motion that fails; those bound before it stay bound.
bool SkeletonData::AddLibrary(const AnimationLibrary& library, std::string* error)
{
    for (const auto& motion : library.motions)
        if (!AddMotion(motion, library.file, error)) return false;
    return true;
}

}  // namespace Engine
