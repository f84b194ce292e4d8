#pragma once
// A text on the interface, laid out in its rectangle: size, colour, alignment and wrapping, and
// optionally the largest size between two bounds at which it fits (best fit). The shaping and
// right-to-left ordering are the graphics area's text renderer's; it also measures text for
// best fit and for layout groups, through the measurer it installs.

#include <functional>
#include <string>

#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/InterfaceDrawList.h"

namespace Engine::UI {

class Text : public Graphic {
    ENGINE_COMPONENT(Text, Graphic)
public:
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    static void Reflect(Schema<Text>& s);

    // The size the text is drawn at: fontSize, or the best fit.
    int DrawnFontSize();
    // The size of the laid-out text at the drawn size (zero with no measurer).
    Vec2 PreferredSize();

    void Populate(InterfaceDrawList& list, float alpha) override;

    // Measures a run (its text, size, wrapping and box): the size the text takes, in canvas units.
    using Measurer = std::function<Vec2(const TextRun&)>;
    static void SetMeasurer(Measurer measurer);
    static bool HasMeasurer();

private:
    TextRun MakeRun(int size) const;
};

}  // namespace Engine::UI
