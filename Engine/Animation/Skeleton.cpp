/*
 * Poses a figure from shared, read-only data. The setup methods copy local bone values and slot
 * contents from that data, UpdateWorldTransform turns the local values into world matrices, and
 * CollectQuads combines those matrices with the slots' attachments into drawable quads. A change
 * to a bone or to the figure's position or scale shows only after the next UpdateWorldTransform.
 * Bones, skin and attachments are raw pointers into the data, which the skeleton's shared pointer
 * keeps alive.
 */
#include "Engine/Animation/Skeleton.h"

#include <cmath>

#include "Engine/Animation/SkeletonData.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Mathf.h"

namespace Engine {

float Bone::WorldRotation() const
{
    // (a, c) is where the local x axis points, so a = 0, c = 1 gives 90 degrees. The result lies
    // between -180 and 180.
    return std::atan2(c, a) * Mathf::Rad2Deg;
}

Vec2 Bone::WorldScale() const
{
    // The y scale carries the sign of the determinant, so a mirrored bone reads as flipped in y
    // rather than as a turn by 180 degrees.
    float sx = std::sqrt(a * a + c * c);
    // For a = -1, d = 1 and b = c = 0 the determinant is -1, giving a scale of (1, -1) to go with
    // a WorldRotation of 180. If the x axis has collapsed to zero length, y falls back to the
    // plain, unsigned length of its own axis.
    float det = a * d - b * c;
    return {sx, sx > 0 ? det / sx : std::sqrt(b * b + d * d)};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data_) : data(std::move(data_))
{
    bones.resize(data->bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i].data = &data->bones[i];
        bones[i].parent = data->bones[i].parent;
    }
    slots.resize(data->slots.size());
    // The first skin serves as the default. It must be chosen before the setup pose, which looks
    // up attachments through it.
    skin = data->skins.empty() ? nullptr : &data->skins.front();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name)
{
    int i = data->FindBone(name);
    return i < 0 ? nullptr : &bones[i];
}

Slot* Skeleton::FindSlot(const std::string& name)
{
    int i = data->FindSlot(name);
    return i < 0 ? nullptr : &slots[i];
}

Vec2 Skeleton::BoneWorldPosition(const std::string& name)
{
    if (Bone* bone = FindBone(name)) return bone->WorldPosition();
    Log::Warning("Figure '{}' has no bone '{}'", data->name, name);
    return {};
}

const RegionAttachment* Skeleton::FindAttachment(int slot, const std::string& attachment) const
{
    if (skin)
        if (const RegionAttachment* found = skin->Find(slot, attachment)) return found;
    // The comparison avoids searching the default skin twice when it is the one worn.
    if (!data->skins.empty() && skin != &data->skins.front()) return data->skins.front().Find(slot, attachment);
    return nullptr;
}

bool Skeleton::SetSkin(const std::string& name)
{
    const SkeletonSkin* found = data->FindSkin(name);
    if (!found) {
        Log::Warning("Figure '{}' has no skin '{}'", data->name, name);
        return false;
    }
    skin = found;
    // Hidden slots stay hidden. A name found in neither skin leaves the slot empty but is kept, so
    // a later skin that has it shows it again.
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].attachmentName.empty())
            slots[i].attachment = FindAttachment(static_cast<int>(i), slots[i].attachmentName);
    return true;
}

const std::string& Skeleton::SkinName() const
{
    // Static, so the returned reference stays valid when the figure has no skin.
    static const std::string none;
    return skin ? skin->name : none;
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachment)
{
    int slot = data->FindSlot(slotName);
    if (slot < 0) {
        Log::Warning("Figure '{}' has no slot '{}'", data->name, slotName);
        return false;
    }
    const RegionAttachment* found = attachment.empty() ? nullptr : FindAttachment(slot, attachment);
    if (!attachment.empty() && !found) {
        Log::Warning("Figure '{}' has no attachment '{}' for slot '{}' in skin '{}'", data->name, attachment, slotName,
                     SkinName());
        return false;
    }
    // Name and pointer change together, since SetSkin later finds the attachment again by this
    // name.
    slots[slot].attachmentName = attachment;
    slots[slot].attachment = found;
    return true;
}

void Skeleton::SetToSetupPose()
{
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose()
{
    for (auto& bone : bones) {
        bone.x = bone.data->x;
        bone.y = bone.data->y;
        bone.rotation = bone.data->rotation;
        bone.scaleX = bone.data->scaleX;
        bone.scaleY = bone.data->scaleY;
    }
}

// Attachments come from the skin worn now, not from the default one, and the draw order returns to
// slot order.
void Skeleton::SetSlotsToSetupPose()
{
    drawOrder.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotData& setup = data->slots[i];
        slots[i].bone = setup.bone;
        slots[i].color = setup.color;
        slots[i].attachmentName = setup.attachment;
        slots[i].attachment =
            setup.attachment.empty() ? nullptr : FindAttachment(static_cast<int>(i), setup.attachment);
        drawOrder[i] = static_cast<int>(i);
    }
}

void Skeleton::UpdateWorldTransform()
{
    // Each child reads its parent's finished matrix, so parents must come before children in the
    // list; otherwise a child would follow the parent's pose from the previous call.
    for (auto& bone : bones) {
        float rc = std::cos(bone.rotation * Mathf::Deg2Rad), rs = std::sin(bone.rotation * Mathf::Deg2Rad);
        // Local matrix, scaled first and then rotated. A rotation of 90 with scale (2, 1) gives
        // about 0, -1 / 2, 0.
        float la = rc * bone.scaleX, lb = -rs * bone.scaleY, lc = rs * bone.scaleX, ld = rc * bone.scaleY;
        // Only roots take the figure's own scale and position; children inherit them through the
        // parent matrix. With scaleX = -1 and x = 100, a root at 10 lands at 90.
        if (bone.parent < 0) {
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            bone.worldX = x + bone.x * scaleX;
            bone.worldY = y + bone.y * scaleY;
            continue;
        }
        const Bone& p = bones[bone.parent];
        // For a parent turned by 90 degrees at (5, 0), a child at local (2, 0) ends up at (5, 2).
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
        // The parent stands on the left of the product, so the child's own rotation and scale
        // apply first.
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
    }
}

void Skeleton::CollectQuads(std::vector<SkeletonQuad>& out) const
{
    for (int index : drawOrder) {
        const Slot& slot = slots[index];
        const RegionAttachment* attachment = slot.attachment;
        if (!attachment) continue;
        // Figure, slot and attachment colours multiply, so alphas of 1, 0.5 and 0.5 give 0.25, and
        // a zero in any one of them drops the quad.
        Color tint{color.r * slot.color.r * attachment->color.r, color.g * slot.color.g * attachment->color.g,
                   color.b * slot.color.b * attachment->color.b, color.a * slot.color.a * attachment->color.a};
        if (tint.a <= 0) continue;
        const Bone& bone = bones[slot.bone];
        SkeletonQuad& quad = out.emplace_back();
        // Points at the attachment's own string, so the quad must not outlive the figure's data.
        quad.sprite = &attachment->sprite;
        quad.spriteIndex = attachment->spriteIndex;
        // This is the slot's index, not its place in the draw order.
        quad.slot = index;
        quad.color = tint;
        for (int i = 0; i < 4; ++i) quad.corners[i] = bone.LocalToWorld(attachment->corners[i]);
    }
}

}  // namespace Engine
