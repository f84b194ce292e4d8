/*
 * Finds the tutorial finger on show and turns it into a Hint. ReadHint takes the first finger that
 * is in use and active, then asks ReadStep for the gesture and points of the tutorial step that
 * holds it, and falls back to ReadAnimation, which goes by the animation's name. A hint that ends
 * up without points gets the finger's own position. SameAs tells whether two readings show the
 * same thing, and Describe puts one into words.
 */
#include "Hint.h"

#include <fmt/format.h>
#include <cmath>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerManager.h"
#include "Framework/Tutorials/FingerTutorial.h"
#include "Framework/Tutorials/Gestures/Drag.h"
#include "Framework/Tutorials/Gestures/DragNDrop.h"
#include "Framework/Tutorials/Gestures/Swipe.h"
#include "Framework/Tutorials/Gestures/TapNHold.h"
#include "Framework/Tutorials/Gestures/Twist.h"
#include "Game/Scripts/Hints/FingerHintController.h"

namespace Playtest {
namespace {
// A swipe shown at a point slides this far, in world units.
constexpr float swipeLength = 2.5f;

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

Engine::Vec3 Offset(Engine::Vec3 p, Qel::Directions d, float length)
{
    switch (d) {
    case Qel::Directions::Up: p.y += length; break;
    case Qel::Directions::Down: p.y -= length; break;
    case Qel::Directions::Left: p.x -= length; break;
    case Qel::Directions::Right: p.x += length; break;
    }
    return p;
}

// The gesture as the step that plays it describes it, when the hint host's tutorial holds the finger.
bool ReadStep(const Qel::Tutorials::TutorialPrimitiveBase& step, Hint& hint)
{
    using G = Hint::Gesture;
    if (auto* d = dynamic_cast<const Qel::DragNDrop*>(&step)) {
        hint.gesture = G::Drag;
        hint.points = d->wayPoints;
    } else if (auto* d = dynamic_cast<const Qel::Drag*>(&step)) {
        hint.gesture = G::Drag;
        hint.points = d->dragPositions;
    } else if (auto* s = dynamic_cast<const Qel::Swipe*>(&step)) {
        hint.gesture = G::Drag;
        // An Interval swipe brings both ends; the others have a start and a direction, so the end
        // is worked out: from (1, 2) to the Right it is (3.5, 2).
        if (s->swipeType == Qel::Swipe::SwipeType::Interval)
            hint.points = {s->startPosition, s->endPosition};
        else
            hint.points = {s->position, Offset(s->position, s->direction, swipeLength)};
    } else if (auto* t = dynamic_cast<const Qel::Twist*>(&step)) {
        hint.gesture = G::Circle;
        hint.clockwise = t->rotationType == Qel::RotationType::ClockWise;
    } else if (auto* h = dynamic_cast<const Qel::TapNHold*>(&step)) {
        hint.gesture = G::Hold;
        hint.seconds = h->HoldSeconds();
    } else {
        return false;
    }
    // A drag needs a start and an end; with fewer points it is refused and the caller reads the
    // animation instead, while a point already copied stays in the hint.
    return hint.gesture == G::Circle || hint.gesture == G::Hold || hint.points.size() >= 2;
}

// Otherwise the finger's own animation tells the gesture.
void ReadAnimation(Hint& hint)
{
    using G = Hint::Gesture;
    const std::string& a = hint.animation;
    if (StartsWith(a, "Twist")) {
        hint.gesture = G::Circle;
        // Any other name that begins with Twist turns the other way.
        hint.clockwise = a == "Twist_ClockWise";
    } else if (a == "Wipe" || a == "Clean") {
        hint.gesture = G::Rub;
    } else {
        hint.gesture = G::Tap;
    }
}
}  // namespace

bool Hint::SameAs(const Hint& other) const
{
    if (gesture != other.gesture || points.size() != other.points.size()) return false;
    // Distance in x and y alone, so a finger that sways by up to 0.05 world units still gives the
    // same hint.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (std::hypot(points[i].x - other.points[i].x, points[i].y - other.points[i].y) > 0.05f) return false;
    return true;
}

std::string Hint::Describe() const
{
    // Indexed by the gesture's value, so the order must follow the Gesture enum.
    static const char* names[] = {"tap", "hold", "drag", "circling", "rubbing"};
    std::string text = names[static_cast<int>(gesture)];
    for (std::size_t i = 0; i < points.size(); ++i)
        text += fmt::format("{}({:.2f}, {:.2f})", i == 0 ? " at " : " to ", points[i].x, points[i].y);
    return text;
}

std::optional<Hint> ReadHint()
{
    for (auto& ref : Qel::FingerManager::Fingers()) {
        Qel::Tutorials::Finger* finger = ref.Get();
        if (!finger || finger->isAvaliable() || !finger->gameObject().ActiveInHierarchy()) continue;
        Hint hint;
        if (auto* skeleton = finger->skeleton.Get()) hint.animation = skeleton->CurrentName();
        Engine::Vec3 at = finger->gameObject().Position();
        auto* host = Game::FingerHintController::Instance();
        auto* tutorial = host ? host->Playing() : nullptr;
        // The step is used only if the playing tutorial holds this very finger; otherwise it would
        // describe another finger's gesture.
        auto* step = tutorial && tutorial->GetFinger() == finger ? tutorial->ActiveStep() : nullptr;
        if (!step || !ReadStep(*step, hint)) ReadAnimation(hint);
        // The player takes points.front() without asking, so a hint must not leave here without a
        // point.
        if (hint.points.empty()) hint.points = {at};
        return hint;
    }
    return std::nullopt;
}

}  // namespace Playtest
