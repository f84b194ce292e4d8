/*
 * Lays the cards out as a slanting stack and turns it by one card per accepted tap. SetCards
 * places them; a touch then passes the checks in OnTouchStart and reaches TapStack, which has
 * DoSort move the cards. The list itself is not reordered by taps: _counter marks which entry is
 * at the back. Lifting the patient's card switches the holder off until SetEnableDisable turns it
 * on again.
 */
#include "Game/Scripts/Examinations/FirstCabinetCard/CabinetMap_CardHolder.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/CabinetMap_Card.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<CabinetMap_CardHolder>> instance;
// The physics layers a tap on the stack looks at: the default one.
constexpr int cardLayers = 1;

// Depth first: a child is tested before its own descendants, and the root's name is not tested.
// Null when nothing matches.
Engine::GameObject* FindDescendant(Engine::GameObject& root, std::string_view name)
{
    for (auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (auto* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

CabinetMap_CardHolder* CabinetMap_CardHolder::instnace()
{
    return instance->Get();
}

void CabinetMap_CardHolder::Reflect(Engine::Schema<CabinetMap_CardHolder>& s)
{
    s.Field("_stepOrder", &Self::_stepOrder).Field("_stepPos", &Self::_stepPos);
}

void CabinetMap_CardHolder::Awake()
{
    *instance = this;
    activePos = FindDescendant(gameObject(), "ActivePos");
    otherPos = FindDescendant(gameObject(), "OtherPos");
    if (!otherPos) Engine::Log::Error("{} has no child \"OtherPos\" to lay the stack from", gameObject().Path());
}

void CabinetMap_CardHolder::OnDestroy()
{
    if (instance->Get() == this) *instance = nullptr;
}

CabinetMap_CardHolder& CabinetMap_CardHolder::SetEnableDisable(bool enable)
{
    isEnabled = enable;
    return *this;
}

Engine::Vec2 CabinetMap_CardHolder::Slot(int index) const
{
    auto anchor = otherPos ? otherPos->Position() : gameObject().Position();
    // Places run diagonally from the anchor: with _stepPos 0.1, index 2 lies 0.2 to the right and
    // 0.2 down.
    float step = _stepPos * static_cast<float>(index);
    return {anchor.x + step, anchor.y - step};
}

CabinetMap_CardHolder& CabinetMap_CardHolder::SetCards(const std::vector<Engine::Ref<CabinetMap_Card>>& cards)
{
    _list_Cards = cards;
    auto n = _list_Cards.size();
    // A stack of one cannot hide the patient's card anywhere.
    if (n >= 2) {
        // With three or more cards and one target, the target ends up neither first nor last: A,
        // B, T and T, A, B both become A, T, B. With two cards it ends up first.
        if (_list_Cards[n - 1] && _list_Cards[n - 1]->isTarget) std::swap(_list_Cards[n - 2], _list_Cards[n - 1]);
        if (_list_Cards[0] && _list_Cards[0]->isTarget) std::swap(_list_Cards[0], _list_Cards[n - 2]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto& card = _list_Cards[i];
        if (!card) continue;
        card->MoveTo(Slot(static_cast<int>(i)), CabinetMap_Card::slideSeconds);
        card->SetOrder(static_cast<int>(i) * _stepOrder);
    }
    return *this;
}

void CabinetMap_CardHolder::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
}

void CabinetMap_CardHolder::Update()
{
    // The pause runs down only while the holder is enabled.
    if (isEnabled && _delayTimer > 0) _delayTimer -= Engine::Time::DeltaTime();
}

void CabinetMap_CardHolder::OnTouchStart(const Engine::Gesture& gesture)
{
    // Only the first finger (or the mouse) is the child's tap; a second finger changes nothing.
    if (!isEnabled || _delayTimer > 0 || gesture.fingerId > 0) return;
    auto hits = Engine::Physics2D::OverlapPointAll(gesture.worldPosition, cardLayers);
    // Only the first hit counts, so a tap on something else there is ignored.
    if (hits.empty() || !hits.front()->gameObject().CompareTag(CabinetMap_Card::tag)) return;
    TapStack();
}

void CabinetMap_CardHolder::TapStack()
{
    if (_list_Cards.empty()) return;
    _delayTimer = tapDelay;
    DoSort();
    Qel::AudioController::PlaySound(sound, Qel::StreamGroup::FX, 1, false);
    // Advanced after DoSort, which reads it as the card to lift. Three cards are lifted as 0, 1, 2
    // and then 0 again.
    _counter = (_counter + 1) % static_cast<int>(_list_Cards.size());
}

void CabinetMap_CardHolder::DoSort()
{
    int n = static_cast<int>(_list_Cards.size());
    std::vector<Engine::Ref<CabinetMap_Card>> order;
    order.reserve(_list_Cards.size());
    // The stack from back to front: with three cards and _counter 2 the order is 2, 0, 1.
    for (int j = 0; j < n; ++j) order.push_back(_list_Cards[static_cast<std::size_t>((_counter + j) % n)]);

    auto& lifted = order.front();
    if (lifted && lifted->isTarget) {
        OnActiveElementSelected.Raise(lifted.Get());
        // Set after the event, so a listener that enables the holder during it is overruled.
        isEnabled = false;
    }
    for (int j = 0; j < n; ++j) {
        auto& card = order[static_cast<std::size_t>(j)];
        if (!card) continue;
        if (j == 0)
            card->MoveForvard(_stepOrder * n, Slot(n));
        else
            card->MoveTo(Slot(j - 1), CabinetMap_Card::slideSeconds);
        // The lifted card gets order 0 here and stays behind while rising; its tween later gives
        // it _stepOrder * n, above the others' highest, _stepOrder * (n - 1).
        card->SetOrder(j * _stepOrder);
    }
}

ENGINE_REGISTER_COMPONENT(CabinetMap_CardHolder);

}  // namespace Game
