#pragma once
// A picture button of the card scene that offers a border for the medical card.

#include "Game/Scripts/State/Card/CardPictureButton.h"

namespace Game {

class BorderButton final : public CardPictureButton<BorderButton> {
    ENGINE_COMPONENT(BorderButton, Engine::Component)
};

}  // namespace Game
