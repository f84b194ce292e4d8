#pragma once
// Shows the simulated phone's adverts with the interface: the open test card as a plain card
// over everything (a canvas above the services' own) with its label and a round close button,
// and each shown banner as a bar where its pixel rectangle says. The buttons are interface
// buttons, so a real pointer reaches them through the event system like any other; the close
// button covers exactly the card's own close rectangle.

namespace Engine {

class GameObject;

namespace AdCardView {

// Above the services' canvas (32766), so nothing of the game or its services covers an advert.
inline constexpr int sortingOrder = 32767;

// Adds the frame's step that keeps the view in line with the phone's adverts (once). On a
// device without adverts it does nothing.
void Install();
// The view's canvas while an advert or a banner is shown, else null.
GameObject* Canvas();

}  // namespace AdCardView
}  // namespace Engine
