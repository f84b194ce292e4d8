/*
 * Gives a card row its serialised fields, registers the examination names and dims or lights the
 * row's two pictures, which MainCardController asks for through SetLit.
 */
#include "Game/Scripts/State/Card/Diagnostic.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/FieldCodec.h"

namespace Game {

namespace {
constexpr float unlitAlpha = 0.5f;

// The lambda runs during static initialisation; the bool exists only to give it a place to run.
const bool registered = [] {
    using D = DiagnosticsTypes;
    Engine::RegisterEnum<D>({{"HEIGHT", D::HEIGHT},
                             {"WEIGHT", D::WEIGHT},
                             {"TEMPERATURE", D::TEMPERATURE},
                             {"STETHOSCOPE", D::STETHOSCOPE},
                             {"HEARING", D::HEARING},
                             {"VISION", D::VISION},
                             {"INJECTION", D::INJECTION}});
    return true;
}();
}  // namespace

void Diagnostic::Reflect(Engine::Schema<Diagnostic>& s)
{
    s.Field("type", &Self::type)
        .Field("checkmark", &Self::checkmark)
        .Field("img1", &Self::img1)
        .Field("img2", &Self::img2);
}

void Diagnostic::SetLit(bool lit)
{
    // The colour is replaced whole, so a tint on either picture is lost: white at alpha 1 when
    // lit, at 0.5 when not.
    Engine::Color colour{1, 1, 1, lit ? 1.f : unlitAlpha};
    for (auto* picture : {img1.Get(), img2.Get()})
        if (picture) picture->color = colour;
}

ENGINE_REGISTER_COMPONENT(Diagnostic);

}  // namespace Game
