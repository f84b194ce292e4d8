#pragma once
// A file of motions written once and shared by every figure that has the bones they name, so
// that all who walk on two legs walk alike whatever their proportions.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SkeletonMotion;

class AnimationLibrary {
public:
    std::string name;
    std::string file;  // for errors found when a figure binds these motions
    std::vector<std::shared_ptr<const SkeletonMotion>> motions;

    const SkeletonMotion* Find(const std::string& motionName) const;
};

}  // namespace Engine
