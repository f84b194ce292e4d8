/*
 * Finds a motion by exact name with a linear search; the pointer returned carries no ownership,
 * and an unknown name gives null.
 */
#include "Engine/Animation/AnimationLibrary.h"

#include "Engine/Animation/SkeletonMotion.h"

namespace Engine {

const SkeletonMotion* AnimationLibrary::Find(const std::string& motionName) const
{
    for (const auto& motion : motions)
        if (motion->name == motionName) return motion.get();
    return nullptr;
}

}  // namespace Engine
