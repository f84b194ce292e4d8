/*
 * Names a sound group by its index; 5, which has no constant, gives "Id 5".
 */
#include "Framework/Startup/AudioGroupSettings.h"

namespace Qel {

std::string AudioGroupSettings::GetDefaultNameGroup(int index)
{
    switch (index) {
    case FX: return "FX";
    case VOICE: return "VOICE";
    case MUSIC: return "MUSIC";
    default: return "Id " + std::to_string(index);
    }
}

}  // namespace Qel
