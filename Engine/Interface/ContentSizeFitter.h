#pragma once
// Sizes its element to what the element's content asks for (its layout group, text or picture),
// along each axis where a fit is chosen: a list that grows with its rows, a label that grows
// with its text.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component {
    ENGINE_COMPONENT(ContentSizeFitter, Component)
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void Reflect(Schema<ContentSizeFitter>& s);

    // The layout pass calls it before the element's children are placed.
    void Fit();
};

}  // namespace Engine::UI
