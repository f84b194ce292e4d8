/*
 * Turns a short text into a centred row of sprite glyphs. Characters that have a picture are first
 * gathered into a line, then the line's full width is measured, and only then are the renderers
 * filled from the left and the spare ones switched off. Measuring has to come before placing,
 * since the left edge depends on the whole width.
 */
#include "Game/Scripts/Reception/SpriteDigits.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"

namespace Game {

void SpriteDigits::Reflect(Engine::Schema<SpriteDigits>& s)
{
    s.Field("glyphs", &Self::glyphs).Field("sprites", &Self::sprites).Field("spacing", &Self::spacing);
}

void SpriteDigits::SetText(std::string_view text)
{
    text_.clear();
    std::vector<std::shared_ptr<Engine::Sprite>> line;
    for (char c : text) {
        // The colon's picture follows the ten digits, so "9:5" picks indices 9, 10 and 5.
        std::size_t index = c == ':' ? 10 : static_cast<std::size_t>(c - '0');
        if ((c != ':' && (c < '0' || c > '9')) || index >= sprites.size() || !sprites[index]) {
            Engine::Log::Warning("{} has no picture for '{}'", gameObject().Path(), c);
            continue;
        }
        if (line.size() == glyphs.size()) {
            Engine::Log::Error("{} has room for {} characters, not for \"{}\"", gameObject().Path(), glyphs.size(),
                               text);
            break;
        }
        text_ += c;
        line.push_back(sprites[index]);
    }

    float width = 0;
    for (auto& sprite : line) width += sprite->Size().x;
    // Three pictures have two gaps: widths 0.2, 0.1 and 0.2 with spacing 0.02 give 0.54, so the
    // row starts at -0.27. The check for an empty line keeps the unsigned size() - 1 from wrapping
    // round.
    if (!line.empty()) width += spacing * static_cast<float>(line.size() - 1);

    float left = -width / 2;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        auto* glyph = glyphs[i].Get();
        if (!glyph) continue;
        bool used = i < line.size();
        glyph->gameObject().SetActive(used);
        if (!used) continue;
        glyph->sprite = line[i];
        auto bounds = line[i]->LocalBounds();
        auto place = glyph->gameObject().LocalPosition();
        // The pivot may sit anywhere in the picture: place the picture's left edge.
        place.x = left - bounds.x;
        glyph->gameObject().SetLocalPosition(place);
        left += line[i]->Size().x + spacing;
    }
}

ENGINE_REGISTER_COMPONENT(SpriteDigits);

}  // namespace Game
