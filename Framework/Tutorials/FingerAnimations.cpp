/*
 * Names an animation through its EnumMembers entry, with None turned into an empty name.
 */
#include "Framework/Tutorials/FingerAnimations.h"

namespace Qel::Tutorials {

std::string_view FingerAnimationName(FingerAnimations animation)
{
    if (animation == FingerAnimations::None) return {};
    return EnumName(animation);
}

}  // namespace Qel::Tutorials
