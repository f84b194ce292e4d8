#pragma once
// Text in any of the game's scripts (Latin, Cyrillic, Arabic, Chinese), laid out in a box and
// drawn as one texture per line. Each character takes the first font of the family list that
// has it (fonts open on first need); lines are put in display order with the bidirectional
// algorithm and right-to-left runs are shaped as such. Rendered lines are cached by text, size
// and outline, so a text that stays the same costs no rendering per frame; the colour is a tint.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/DrawList.h"

namespace Engine {

class Texture;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int pixelSize = 32;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float wrapWidth = 0;  // pixels; 0 keeps each paragraph on one line
    float lineSpacing = 1;
    int outlinePixels = 0;
    Color outlineColor{0.2f, 0.15f, 0.1f, 1};
};

// One laid-out line: where its texture goes, in pixels from the box's top left (y down).
struct TextLine {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> outline;  // larger by the outline on every side
    Vec2 position;
    Vec2 size;
    bool rightToLeft = false;  // the paragraph's direction
};

struct TextBlock {
    std::vector<TextLine> lines;
    Vec2 size;  // of the text itself, in pixels
};

namespace TextRenderer {

// Font families in the order they are tried; the first is the main font.
void SetFamilies(std::vector<std::string> families);
const std::vector<std::string>& Families();
// The family that draws `codepoint`, or empty when none has it.
std::string FamilyFor(char32_t codepoint);

// Lays out UTF-8 text in a box of `boxSize` pixels (a zero height puts the text at the top).
TextBlock Layout(std::string_view utf8, const TextStyle& style, Vec2 boxSize = {});
// Adds the block's lines to the list; `pixelsToWorld` maps the box's pixels (origin top left,
// y down) into the world.
void Draw(DrawList& list, const TextBlock& block, const Affine& pixelsToWorld, Color color, const TextStyle& style,
          SortKey key);

// Forgets cached lines not used for a while; the renderer's frame loop calls it.
void TrimCache();
std::size_t CacheSize();
// Closes every font and empties the cache (at the end of a run).
void Shutdown();

}  // namespace TextRenderer
}  // namespace Engine
