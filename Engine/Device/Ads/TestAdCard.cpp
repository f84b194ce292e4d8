/*
 * Keeps one advert's open state and turns taps into close or click callbacks, with no drawing of
 * its own; once closed, it ignores further input.
 */
#include "Engine/Device/Ads/TestAdCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Engine {

TestAdCard::TestAdCard(AdKind kind, std::string creativeId, std::function<void()> onClose,
                       std::function<void()> onClick)
    : kind_(kind), creativeId_(std::move(creativeId)), onClose_(std::move(onClose)), onClick_(std::move(onClick))
{
}

std::string TestAdCard::Label() const
{
    return fmt::format("Test advert\n{} {}", ToString(kind_), creativeId_);
}

Rect TestAdCard::CloseButton(int screenWidth, int screenHeight)
{
    // On a 1080 by 1920 screen the side is 135 and the inset 33.75, so x is 911.25.
    float side = std::max(48.f, static_cast<float>(std::min(screenWidth, screenHeight)) / 8);
    float inset = side / 4;
    return {static_cast<float>(screenWidth) - side - inset, inset, side, side};
}

void TestAdCard::Close()
{
    if (!open_) return;
    open_ = false;
    // The callback is moved out before it runs, so it cannot run twice and its captures are
    // released afterwards.
    if (onClose_) std::exchange(onClose_, nullptr)();
}

void TestAdCard::Click()
{
    if (open_ && onClick_) onClick_();
}

bool TestAdCard::Tap(Vec2 screenPoint, int screenWidth, int screenHeight)
{
    if (!open_) return false;
    if (CloseButton(screenWidth, screenHeight).Contains(screenPoint)) {
        Close();
    } else {
        Click();
    }
    return true;
}

}  // namespace Engine
