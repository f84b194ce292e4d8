#pragma once
// What a figure offers to timelines and animators that start its animations by name. The
// skeleton component implements it; timelines and animators find it on the bound object.

#include <string>

namespace Engine {

class ISkeletonTrackTarget {
public:
    virtual ~ISkeletonTrackTarget() = default;
    // Starts `name` on `track`, looping or once.
    virtual void SetTrackAnimation(int track, const std::string& name, bool loop) = 0;
};

}  // namespace Engine
