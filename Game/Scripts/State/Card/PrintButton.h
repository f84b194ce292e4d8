#pragma once
// A picture button of the card scene that offers a decoration print for the medical card.

#include "Game/Scripts/State/Card/CardPictureButton.h"

namespace Game {

class PrintButton final : public CardPictureButton<PrintButton> {
    ENGINE_COMPONENT(PrintButton, Engine::Component)
};

}  // namespace Game
