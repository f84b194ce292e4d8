#pragma once
// The movie before the first scene: when the project settings name one (splash_video_path, a
// path under the content roots such as "Movies/Splash.ogv"), it plays over the whole screen on
// white, filling the screen with its shape kept (the overflow is cut off), with no controls.
// The first scene waits for it to end. A start-up hook plays it before the zero scene loads.

namespace Qel {

class SplashMovie {
public:
    // False when no movie is set or it cannot be played (the latter is logged).
    static bool Play();
    static bool IsPlaying();
};

}  // namespace Qel
