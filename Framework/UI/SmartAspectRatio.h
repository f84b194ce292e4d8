#pragma once
// Adapts an orthographic camera to the screen's shape once, when it is made: on a screen wider or
// narrower than the default 16:9, the nearest listed aspect says how much of the size correction
// to take, so that the picture keeps its width on long phones and grows a little on squarer ones.
// It removes itself afterwards.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel {

class SmartAspectRatio : public Engine::Component {
    ENGINE_COMPONENT(SmartAspectRatio, Engine::Component)
public:
    struct Aspect {
        int x = 16;
        int y = 9;
        // The share of the size correction: 2 keeps the default's visible width, 0 none.
        float type = 0;
    };
    static void Reflect(Engine::Schema<SmartAspectRatio>& s);

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);
    // The camera size for a screen of this many pixels; `size` itself when nothing applies.
    float AdaptedSize(float size, int width, int height) const;

protected:
    void Awake() override;
};

}  // namespace Qel
