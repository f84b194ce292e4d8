#pragma once
// The frame pump of all web requests. The application calls Update() once a frame: it moves every
// running transfer on as far as it can without waiting, and runs the completion callbacks of the
// requests that finished, so that they always run on the main thread between frames.

#include <string>

namespace Engine {

class Network {
public:
    static void Update();

    // Certificates are always verified against the system's authorities; this adds the authorities
    // in a PEM file for requests sent from now on (a private content server, the tests' own server).
    static void SetExtraCaFile(const std::string& path);
    static const std::string& ExtraCaFile();

    static int RunningRequests();
    // How many requests went out since the start of the run (or the last Reset), finished or
    // not: on a device that must stay offline this stays 0.
    static int StartedRequests();

    // Aborts every running request without calling back and forgets all settings, as at the start
    // of a run.
    static void Reset();
};

}  // namespace Engine
