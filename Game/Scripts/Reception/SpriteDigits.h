#pragma once
// A short line of digits and colons drawn with sprites in the world, such as the visit time a
// think cloud shows. It fills its glyph renderers from the left, centres the line on its object
// and hides the renderers it does not need, so a cloud zoomed on by the camera stays sharp.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class SpriteDigits : public Engine::Component {
    ENGINE_COMPONENT(SpriteDigits, Engine::Component)
public:
    // One renderer a character; a longer text is cut with an error naming the object.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> glyphs;
    // The pictures of 0 to 9, then the colon.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    // World units between two characters.
    float spacing = 0.02f;

    static void Reflect(Engine::Schema<SpriteDigits>& s);

    // Characters other than digits and the colon are left out with a warning.
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace Game
