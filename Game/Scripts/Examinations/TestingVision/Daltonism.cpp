// The colour plates and their figures.

#include "Engine/Animation/Animator.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismElement.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismTable.h"

namespace Engine {

// Takes one or two words: "CIRCLE" alone gives the kind with an empty voice line, and "CIRCLE
// 6wj-124" gives both. No words, or three and more, report an error and leave `out` as it was.
void FieldCodec<Game::DaltonismItem>::Parse(std::string_view text, Game::DaltonismItem& out, LoadContext& ctx)
{
    auto words = SplitWords(text);
    if (words.empty() || words.size() > 2) {
        ctx.Error("a plate's figure is its kind and its voice line, as \"TRIANGLE 6wj-124\"");
        return;
    }
    FieldCodec<Game::DaltonismElementsTypes>::Parse(words[0], out.type, ctx);
    out.audio = words.size() > 1 ? std::string(words[1]) : std::string();
}

}  // namespace Engine

namespace Game {

namespace {
// The constant's value matters to nobody: it exists so that its initialiser runs and registers the
// names that scene files use for the kinds. A kind added to the enum needs its name added here
// too.
const bool registered = [] {
    using T = DaltonismElementsTypes;
    Engine::RegisterEnum<T>({{"TRIANGLE", T::TRIANGLE},
                             {"CIRCLE", T::CIRCLE},
                             {"SQUARE", T::SQUARE},
                             {"FOUR", T::FOUR},
                             {"ONE", T::ONE},
                             {"TWO", T::TWO},
                             {"THREE", T::THREE},
                             {"NINE", T::NINE},
                             {"FIVE", T::FIVE}});
    return true;
}();
}  // namespace

void DaltonismElement::Awake()
{
    animator = GetComponent<Engine::Animator>();
    collider = GetComponent<Engine::Collider2D>();
}

void DaltonismElement::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
}

// Every enabled figure hears every touch, so each one checks whether the picked object is its own;
// only the touched figure clicks and reports its kind.
void DaltonismElement::OnTouchStart(const Engine::Gesture& gesture)
{
    if (gesture.picked.Get() != &gameObject()) return;
    Qel::AudioController::PlaySound("btn", Qel::StreamGroup::FX);
    tapOn.Raise(itemData.type);
}

void DaltonismElement::Activate(bool active)
{
    if (auto* c = collider.Get()) c->SetEnabled(active);
}

bool DaltonismElement::Active() const
{
    auto* c = collider.Get();
    return c && c->Enabled();
}

// The swing is the animator being switched on; nothing in this class switches it off again.
void DaltonismElement::ActivateAnimation()
{
    if (auto* a = animator.Get()) a->SetEnabled(true);
}

bool DaltonismElement::Animating() const
{
    auto* a = animator.Get();
    return a && a->Enabled();
}

// Empty references are skipped, so an index into the result need not match one into `elements`. A
// kind listed twice appears twice.
std::vector<DaltonismElementsTypes> DaltonismTable::GetElementsTypes() const
{
    std::vector<DaltonismElementsTypes> types;
    for (auto& element : elements)
        if (auto* e = element.Get()) types.push_back(e->GetElementType());
    return types;
}

// With figures CIRCLE, ONE, CIRCLE, asking for CIRCLE gives the first of them.
DaltonismElement* DaltonismTable::GetTargetElement(DaltonismElementsTypes type) const
{
    for (auto& element : elements)
        if (auto* e = element.Get(); e && e->GetElementType() == type) return e;
    return nullptr;
}

Engine::GameObject* DaltonismTable::GetTargetObject(DaltonismElementsTypes type) const
{
    auto* e = GetTargetElement(type);
    return e ? &e->gameObject() : nullptr;
}

// Swings every figure of the kind, not just the one that GetTargetElement returns.
void DaltonismTable::ActivateAnimation(DaltonismElementsTypes type)
{
    for (auto& element : elements)
        if (auto* e = element.Get(); e && e->GetElementType() == type) e->ActivateAnimation();
}

void DaltonismTable::ActivateElements(bool active)
{
    for (auto& element : elements)
        if (auto* e = element.Get()) e->Activate(active);
}

ENGINE_REGISTER_COMPONENT(DaltonismElement);
ENGINE_REGISTER_COMPONENT(DaltonismTable);

}  // namespace Game
