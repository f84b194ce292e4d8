#pragma once
// The core's loose link to the audio core: the developer menu's time-scale slider asks every
// sound group to follow the time scale.

namespace Qel::Utility {

class AudioCoreBridge {
public:
    static void ChangeHandleTimeScaleForAudio(bool handle);
};

}  // namespace Qel::Utility
