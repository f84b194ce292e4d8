// The vision test's small pieces: the wall charts, the ring, the answer buttons and the charts.

#include <algorithm>
#include <cmath>

#include "Engine/Input/Gestures.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/TestingVision/ButtonSymbol.h"
#include "Game/Scripts/Examinations/TestingVision/CircleRotation.h"
#include "Game/Scripts/Examinations/TestingVision/SoundSymbol.h"
#include "Game/Scripts/Examinations/TestingVision/Table.h"
#include "Game/Scripts/Examinations/TestingVision/TableOnWall.h"
#include "Game/Scripts/Examinations/TestingVision/TestingVisionController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void TableOnWall::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
}

// A touch anywhere reaches every chart, so each one answers only when it was itself picked.
void TableOnWall::OnTouchStart(const Engine::Gesture& gesture)
{
    if (gesture.picked.Get() != &gameObject()) return;
    tapOn.Raise(gameObject().Name());
}

// Takes x and y from the target but keeps the ring's own z, so its depth in the scene does not
// change.
void CircleRotation::SetPos(const Engine::GameObject& target)
{
    auto at = target.Position();
    gameObject().SetPosition({at.x, at.y, gameObject().Position().z});
}

float CircleRotation::ScaleOf(int row)
{
    // Row 2 reads scales[1], which is 0.15; rows 3 and 4 share 0.1.
    static constexpr float scales[] = {0.2f, 0.15f, 0.1f, 0.1f, 0.08f};
    if (row < 1 || row > 5) return 0;
    return scales[row - 1];
}

void CircleRotation::SetScale(int row)
{
    float s = ScaleOf(row);
    // 0 is ScaleOf's answer for a row outside 1 to 5, so it is never applied as a scale.
    if (s > 0) gameObject().SetLocalScale({s, s, 0});
}

void CircleRotation::Update()
{
    auto euler = gameObject().EulerAngles();
    // Scaling by the frame's time keeps the speed the same at any frame rate, and the remainder
    // keeps the angle under a full turn: 350 degrees plus 40 a second for half a second is 370,
    // stored as 10.
    euler.z = std::fmod(euler.z + speed * Engine::Time::DeltaTime(), 360.f);
    gameObject().SetEulerAngles(euler);
}

void ButtonSymbol::Reflect(Engine::Schema<ButtonSymbol>& s)
{
    s.Field("nameSymbol", &Self::nameSymbol).Field("picture", &Self::picture).Method("Action", &Self::Action);
}

void ButtonSymbol::Awake()
{
    button = GetComponent<Engine::UI::Button>();
}

void ButtonSymbol::OnEnable()
{
    ListenWhileEnabled(TestingVisionController::symbolSet, &Self::OnSymbolSet);
}

void ButtonSymbol::Action()
{
    AudioController::PlaySound("btn", StreamGroup::FX);
    tapOn.Raise(nameSymbol);
}

void ButtonSymbol::SetPicture(std::shared_ptr<Engine::Sprite> sprite)
{
    if (auto* image = picture.Get()) {
        image->sprite = std::move(sprite);
        // Tests the image's sprite, since the parameter has just been moved from. Without a sprite
        // the image is switched off.
        image->SetEnabled(image->sprite != nullptr);
    }
}

void ButtonSymbol::SetInteractable(bool interactable)
{
    // A button hidden since the scene loaded has not woken yet.
    if (!button) button = GetComponent<Engine::UI::Button>();
    if (auto* b = button.Get()) b->SetInteractable(interactable);
}

// Also false while the button component has not been looked up yet.
bool ButtonSymbol::Interactable() const
{
    auto* b = button.Get();
    return b && b->interactable;
}

void ButtonSymbol::OnSymbolSet(const std::string& name)
{
    // The test clears the name of each button the row does not use, so an empty name must never
    // match. Two buttons with the same name would both answer.
    if (!name.empty() && name == nameSymbol) isTarget.Raise(&gameObject());
}

void Table::Reflect(Engine::Schema<Table>& s)
{
    s.Field("row1", &Self::row1)
        .Field("row2", &Self::row2)
        .Field("row3", &Self::row3)
        .Field("row4", &Self::row4)
        .Field("row5", &Self::row5);
}

const std::vector<Engine::Ref<Engine::GameObject>>& Table::Row(int row) const
{
    // The result is a reference, so the empty row must outlive the call; hence the static.
    static const std::vector<Engine::Ref<Engine::GameObject>> none;
    switch (row) {
    case 1: return row1;
    case 2: return row2;
    case 3: return row3;
    case 4: return row4;
    case 5: return row5;
    default: return none;
    }
}

// Each call draws afresh, even for the same row, so a row asked for again may have another target.
// An empty row gets index 0, which Target turns into null.
void Table::RowPointSet(int row)
{
    if (row < 1 || row > rows) return;
    rowTmp = Row(row);
    rndSymbol = rowTmp.empty() ? 0 : Engine::Random::Range(0, static_cast<int>(rowTmp.size()));
}

Engine::GameObject* Table::Target() const
{
    if (rndSymbol < 0 || rndSymbol >= static_cast<int>(rowTmp.size())) return nullptr;
    return rowTmp[static_cast<std::size_t>(rndSymbol)].Get();
}

ENGINE_REGISTER_COMPONENT(SoundSymbol);
ENGINE_REGISTER_COMPONENT(TableOnWall);
ENGINE_REGISTER_COMPONENT(CircleRotation);
ENGINE_REGISTER_COMPONENT(ButtonSymbol);
ENGINE_REGISTER_COMPONENT(Table);

}  // namespace Game
