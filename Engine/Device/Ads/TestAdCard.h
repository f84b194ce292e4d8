#pragma once
// A full-screen test advert of the simulated phone: a plain card over everything with a close
// button in its top right corner. A tap on the button closes it; a tap anywhere else on it
// counts as a click on the advert. It is a test card, not game art.

#include <functional>
#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/Device/Ads/AdTypes.h"

namespace Engine {

class TestAdCard {
public:
    // Above every canvas of the game and of its services.
    static constexpr int sortingOrder = 32767;

    TestAdCard(AdKind kind, std::string creativeId, std::function<void()> onClose, std::function<void()> onClick);

    AdKind Kind() const { return kind_; }
    bool IsOpen() const { return open_; }
    // "Test advert", the format and the creative: what the card says.
    std::string Label() const;
    // The close button in screen pixels (origin top left) for a screen of that size: a square of
    // an eighth of the shorter side, never smaller than 48 px, inset by a quarter of itself.
    static Rect CloseButton(int screenWidth, int screenHeight);

    // The close button's action: closes the card, once.
    void Close();
    // A tap on the card away from its close button: a click on the advert.
    void Click();
    // A tap at a screen point on a screen of the given size; true when it reached the card.
    bool Tap(Vec2 screenPoint, int screenWidth, int screenHeight);

private:
    AdKind kind_;
    std::string creativeId_;
    std::function<void()> onClose_, onClick_;
    bool open_ = true;
};

}  // namespace Engine
