/*
 * Lays a text into a row of sprite places, last character first, so that numbers of different
 * length stay aligned on the right.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/DigitalReadout.h"

#include <ranges>

#include "Engine/Graphics/SpriteRenderer.h"

namespace Game {

void DigitalReadout::Reflect(Engine::Schema<DigitalReadout>& s)
{
    s.Field("glyphs", &Self::glyphs).Field("places", &Self::places);
}

namespace {
constexpr std::size_t pointGlyph = 10;
}

void DigitalReadout::SetText(const std::string& value)
{
    text = value;
    // A point takes a place of its own; characters that are no digit leave their place empty.
    auto character = text.rbegin();
    // With five places "36.6" leaves the leftmost empty; with three, the leading 3 is dropped.
    for (auto& place : std::views::reverse(places)) {
        auto* renderer = place.Get();
        std::shared_ptr<Engine::Sprite> glyph;
        if (character != text.rend()) {
            char c = *character++;
            std::size_t index = c == '.' ? pointGlyph : (c >= '0' && c <= '9' ? std::size_t(c - '0') : glyphs.size());
            if (index < glyphs.size()) glyph = glyphs[index];
        }
        // An empty glyph is assigned as well, which wipes what an earlier, longer text left there.
        if (renderer) renderer->sprite = glyph;
    }
}

ENGINE_REGISTER_COMPONENT(DigitalReadout);

}  // namespace Game
