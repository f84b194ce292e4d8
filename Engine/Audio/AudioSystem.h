#pragma once
// Puts the audio engine into the world's frame: once installed, every frame renders (or, on a
// sound card, refills) exactly the frame's real time of sound, after the scripts have run.

namespace Engine {

enum class AudioMode;

class AudioSystem {
public:
    // Starts the engine in `mode` and hooks it into the frame; false when no device could be opened.
    static bool Install(AudioMode mode);
    // Unhooks it and shuts the engine down, at the end of a run.
    static void Uninstall();
};

}  // namespace Engine
