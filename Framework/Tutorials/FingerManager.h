#pragma once
// The pool of tutorial fingers, all made from one template, and the list of tutorials a scene's
// hint host has registered. Each scene's hint host calls Init when it is created; fingers of a
// scene that was unloaded are dropped from the pool when next a free one is looked for.

#include <memory>
#include <vector>

#include "Engine/World/Ref.h"

namespace Engine {
class Template;
}

namespace Qel::Tutorials {
class Finger;
class FingerTutorial;
}  // namespace Qel::Tutorials

namespace Qel {

class FingerManager {
public:
    static constexpr const char* TemplatePath = "FingerTutorial/Prefabs/FingerPrefab";

    // Loads the template, forgets the registered tutorials and measures the finger's animations.
    // False, with an error, when the template or its figure is missing or incomplete; tutorials
    // cannot be built until an Init succeeds.
    static bool Init();
    // A free finger, taken; a new one when none is free. Inactive until its tutorial plays.
    // Throws std::logic_error when Init has not succeeded.
    static Tutorials::Finger& GetAvaliableFinger();
    static void Add(std::shared_ptr<Tutorials::FingerTutorial> tutorial);
    // Stops every registered tutorial and forgets them.
    static void KillAll();

    static bool Initialised();
    // The pool as it stands, for tests and the developer tools.
    static const std::vector<Engine::Ref<Tutorials::Finger>>& Fingers();
};

}  // namespace Qel
