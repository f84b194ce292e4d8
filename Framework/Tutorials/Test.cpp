/*
 * Builds one finger tutorial from the points set on the scene object and lets the pointer drive
 * it. Awake turns the lists into usable points, makes the gesture steps from them and hands the
 * steps to FingerTutorial::Create. Input has no update method of its own here: Check is registered
 * as the tutorial's update callback and acts on the same `finger`. That pointer stays null when
 * the points are insufficient, so the other methods test it first.
 */
#include "Framework/Tutorials/Test.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/World/GameObject.h"
#include "Framework/Tutorials/FingerManager.h"
#include "Framework/Tutorials/FingerTutorial.h"
#include "Framework/Tutorials/Gestures/DoubleTap.h"
#include "Framework/Tutorials/Gestures/Drag.h"
#include "Framework/Tutorials/Gestures/DragNDrop.h"
#include "Framework/Tutorials/Gestures/Point.h"
#include "Framework/Tutorials/Gestures/Shake.h"
#include "Framework/Tutorials/Gestures/Swipe.h"
#include "Framework/Tutorials/Gestures/Tap.h"
#include "Framework/Tutorials/Gestures/Twist.h"
#include "Framework/Tutorials/Gestures/Wipe.h"

namespace Qel::Tutorials {

ENGINE_REGISTER_COMPONENT(Test);

namespace {
// Skips empty references and keeps the order, so indexes refer to the filtered list: {A, empty, B}
// gives {A, B}, and path[1] is B. The pointers are borrowed from the scene objects.
std::vector<const Engine::GameObject*> Points(const std::vector<Engine::Ref<Engine::GameObject>>& list)
{
    std::vector<const Engine::GameObject*> points;
    for (auto& p : list)
        if (p) points.push_back(p.Get());
    return points;
}

// Hands the same shared pointer back with its own type, which SetLoops does not do, so a gesture
// can be made and configured inside the step list.
template <class Gesture>
std::shared_ptr<Gesture> Looped(std::shared_ptr<Gesture> gesture, int loops,
                                Engine::LoopType type = Engine::LoopType::Restart)
{
    gesture->SetLoops(loops, type);
    return gesture;
}
}  // namespace

void Test::Reflect(Engine::Schema<Test>& s)
{
    s.Field("array", &Self::array).Field("array2", &Self::array2).Field("array3", &Self::array3);
}

void Test::Awake()
{
    FingerManager::Init();
    auto path = Points(array);
    auto second = Points(array2);
    // Sizes are checked after filtering, since front(), back() and path[1] below need real points.
    // Returning here leaves `finger` null.
    if (path.size() < 2 || second.empty()) {
        Engine::Log::Error("{}: the gestures need two points in array and one in array2", gameObject().Path());
        return;
    }
    const Engine::GameObject& first = *path.front();
    const Engine::GameObject& next = *path[1];
    using Engine::LoopType;
    using Engine::PathType;
    // Kept in a variable because SetParent is called on it once the tutorial exists.
    auto shake = std::make_shared<Shake>(first);
    // Steps looped with -1 never complete by themselves and wait for NextStep. Steps given 3 or 5
    // loops end after that many passes, and those without Looped keep the default of one.
    std::vector<FingerTutorial::Step> steps{
        Looped(std::make_shared<Drag>(path, 2.f, PathType::Linear, PathMode::Full3D), -1),
        Looped(std::make_shared<Drag>(path, 2.f, PathType::Linear, PathMode::Full3D), -1, LoopType::Yoyo),
        Looped(std::make_shared<Drag>(path, 2.f, PathType::CatmullRom, PathMode::Full3D), 3),
        Looped(std::make_shared<DragNDrop>(path, 2.f, PathType::Linear, PathMode::Full3D), -1),
        Looped(std::make_shared<DragNDrop>(path, 2.f, PathType::CatmullRom, PathMode::Full3D), -1),
        Looped(std::make_shared<Swipe>(*second.front(), *path.back()), -1),
        Looped(std::make_shared<Tap>(first, false), -1),
        Looped(std::make_shared<Tap>(next, true), -1),
        Looped(std::make_shared<Swipe>(*second.front(), *path.back()), -1),
        std::make_shared<Swipe>(*second.front(), Directions::Left),
        std::make_shared<Swipe>(*second.front(), Directions::Right),
        std::make_shared<Swipe>(*second.front(), Directions::Up),
        std::make_shared<Swipe>(*second.front(), Directions::Down),
        std::make_shared<Twist>(first, RotationType::ClockWise),
        shake,
        std::make_shared<Twist>(first, RotationType::CounterClockWise),
        std::make_shared<Point>(first, Directions::Right),
        std::make_shared<Point>(first, Directions::Left),
        std::make_shared<Point>(first, Directions::Up),
        std::make_shared<Point>(first, Directions::Down),
        Looped(std::make_shared<Wipe>(first), 5),
        Looped(std::make_shared<DoubleTap>(first), -1),
    };
    finger = FingerTutorial::Create(std::move(steps));
    finger->SetLoops(tutorialLoops).OnUpdate({this, &Self::Check});
    // The shake follows its point, which needs the finger the tutorial gave it.
    if (auto* target = array.front().Get()) shake->SetParent(*target);
}

// The tutorial is a separate object that calls back into this component, so it is stopped when the
// component goes.
void Test::OnDestroy()
{
    if (finger) finger->Stop();
}

void Test::Check()
{
    if (!finger) return;
    bool touched = Engine::Input::TouchCount() > 0;
    if (Engine::Input::GetMouseButtonDown(0) || touched) {
        if (finger->IsPlaying())
            finger->Hide();
        else
            finger->Show();
    }
    if (Engine::Input::GetMouseButtonDown(1) || touched) finger->NextStep();
}

}  // namespace Qel::Tutorials
