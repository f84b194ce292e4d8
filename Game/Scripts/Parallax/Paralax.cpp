/*
 * Scrolls rows of tiles past a still camera. Go initialises each plan and allows movement; from
 * then on Update calls MovePlans, which turns speed and frame time into a shift and hands it to
 * each plan. A plan moves its group, then checks its one active tile and sends it to the row's
 * right end once it is past the left bound. ParalaxPlan hooks into these steps to measure the
 * spacing and to choose pictures.
 */
#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/Random.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"
#include "Game/Scripts/Parallax/ParalaxBackground.h"
#include "Game/Scripts/Parallax/ParalaxPlan.h"

namespace Game {

namespace {
// Each Awake overwrites this, so Instance returns the background that woke last.
Engine::RunStatic<Engine::Ref<ParalaxBackground>> background;
}

// Plan.

void ParalaxPlanBase::Init(Engine::Vec2 camPos, float screenHalfWidth)
{
    ScreenHalfWidth = screenHalfWidth;
    ActiveBackground = 0;
    // Must run before the tiles are placed: ParalaxPlan measures BackShift here, and the loop
    // below spaces the tiles by it.
    ExtraInit();
    if (auto* group = BackgroundGroup.Get()) {
        float z = group->Position().z;
        group->SetPosition({camPos.x + Offset.x, camPos.y + Offset.y, z});
    }
    for (std::size_t i = 0; i < BacksT.size(); ++i) {
        if (auto* tile = BacksT[i].Get()) tile->SetLocalPosition({BackShift * static_cast<float>(i), 0, 0});
        ExtraElementInit(static_cast<int>(i));
    }
}

void ParalaxPlanBase::MoveBackground(Engine::Vec2 shift, Engine::Vec2 camPos, float maxParalax)
{
    if (auto* group = BackgroundGroup.Get()) {
        auto p = group->Position();
        if (shift.x > 0) p.x -= shift.x * secondPlanParalax + Offset.x;
        // Height is set outright on each call, not accumulated. A plan with factor 2 against a
        // reference of 8 gets 1 - 2/8 = 0.75 of y_max_shift, and a plan whose factor equals the
        // reference gets none. A zero reference gives the full shift instead of a division by
        // zero.
        float share = maxParalax != 0 ? 1 - secondPlanParalax / maxParalax : 1;
        p.y = camPos.y + Offset.y + y_max_shift * share;
        group->SetPosition(p);
    }
    RepositionBackground(camPos.x);
    ExtraProcess(camPos);
}

void ParalaxPlanBase::RepositionBackground(float camX)
{
    if (BacksT.empty()) return;
    // With a half width of 10, a spacing of 8, OffsetX 0.5 and the camera at 0, the bound is -10 -
    // 4 = -14. The extra half tile lets a picture centred on its tile leave the view before it
    // jumps.
    LeftBound = camX - ScreenHalfWidth - BackShift * OffsetX;
    auto index = static_cast<std::size_t>(ActiveBackground) % BacksT.size();
    auto* tile = BacksT[index].Get();
    if (!tile || tile->Position().x >= LeftBound) return;
    auto local = tile->LocalPosition();
    // The jump is a whole row in local space: of three tiles spaced 10 apart, the one at 0 goes to
    // 30, one step right of the tile at 20. The group's own scrolling does not affect this.
    local.x += BackShift * static_cast<float>(BacksT.size());
    tile->SetLocalPosition(local);
    OnBackChange();
    ActiveBackground = static_cast<int>((index + 1) % BacksT.size());
}

void ParalaxPlan::ExtraInit()
{
    GetBackShift();
}

void ParalaxPlan::GetBackShift()
{
    if (BacksSR.empty()) return;
    // A negative Overlap draws the tiles together: a width of 10 with -0.1 gives a spacing of 9.9,
    // which hides seams.
    if (auto* first = BacksSR[0].Get()) BackShift = first->Bounds().width + Overlap;
}

// Tiles are laid out left to right in list order, so tile i's left neighbour is tile i - 1.
void ParalaxPlan::ExtraElementInit(int i)
{
    auto index = static_cast<std::size_t>(i);
    auto* left = index > 0 && index - 1 < BacksSR.size() ? BacksSR[index - 1].Get() : nullptr;
    DressTile(index, left);
}

// Called before ActiveBackground moves on: the recycled tile now stands right of the one before it.
void ParalaxPlan::OnBackChange()
{
    if (BacksSR.empty()) return;
    auto index = static_cast<std::size_t>(ActiveBackground) % BacksSR.size();
    // The size is added before 1 is taken away because the index is unsigned. Tile 0 of three gets
    // (0 + 3 - 1) % 3 = 2, the tile at the row's right end until now.
    DressTile(index, BacksSR[(index + BacksSR.size() - 1) % BacksSR.size()].Get());
}

void ParalaxPlan::DressTile(std::size_t index, const Engine::SpriteRenderer* left)
{
    if (index >= BacksSR.size() || Sprites.empty()) return;
    auto* tile = BacksSR[index].Get();
    if (!tile) return;
    const auto* avoid = left ? left->sprite.get() : nullptr;
    auto count = static_cast<int>(Sprites.size());
    // The neighbour's picture is avoided only if it is in the list; otherwise the shortened draw
    // would leave out the last picture for no reason.
    bool canAvoid = avoid && count > 1 &&
                    std::any_of(Sprites.begin(), Sprites.end(), [&](const auto& s) { return s.get() == avoid; });
    // With the neighbour's picture left out of the draw, two alike never stand side by side.
    auto pick = static_cast<std::size_t>(Engine::Random::Range(0, canAvoid ? count - 1 : count));
    // Of four pictures with number 1 to avoid, the draw gives 0 to 2 and a 1 is swapped for 3, so
    // 0, 2 and 3 are equally likely without drawing again.
    if (canAvoid && Sprites[pick].get() == avoid) pick = Sprites.size() - 1;
    tile->sprite = Sprites[pick];
}

// Background.

ParalaxBackground* ParalaxBackground::Instance()
{
    return background->Get();
}

void ParalaxBackground::Awake()
{
    *background = Engine::Ref<ParalaxBackground>(this);
    Cam = Engine::Camera::Main();
}

Engine::Vec2 ParalaxBackground::CameraPosition() const
{
    auto* camera = Cam.Get();
    if (!camera) return {};
    auto p = camera->gameObject().Position();
    return {p.x, p.y};
}

void ParalaxBackground::Go(float speed)
{
    Movespeed = speed;
    auto* camera = Cam.Get() ? Cam.Get() : Engine::Camera::Main();
    float aspect = camera ? camera->View().Aspect() : Engine::Screen::Aspect();
    // At an aspect of 16:9 this is about 1.778 * 12.9 * 0.5 = 11.47 units.
    float halfWidth = aspect * ViewHeight * 0.5f;
    for (auto& plan : Paralaxers)
        if (auto* p = plan.Get()) p->Init(CameraPosition(), halfWidth);
    ResetPlans();
    MovePlans();
    canMoove = true;
}

void ParalaxBackground::ResetPlans()
{
    gameObject().SetPosition({0, CameraPosition().y, 0});
}

void ParalaxBackground::MovePlans()
{
    CamPos += Engine::Time::DeltaTime() * Movespeed;
    // Plans receive only the distance since the last call. CamPos is therefore not reset by Go,
    // and a restart continues without a jump.
    Shift = {CamPos - LastCamPos, 0};
    float reference = 0;
    // The last plan in the list supplies the reference factor for the height shares, so the list's
    // order matters.
    if (!Paralaxers.empty())
        if (auto* last = Paralaxers.back().Get()) reference = last->secondPlanParalax;
    for (auto& plan : Paralaxers)
        if (auto* p = plan.Get()) p->MoveBackground(Shift, CameraPosition(), reference);
    LastCamPos = CamPos;
}

void ParalaxBackground::Update()
{
    if (canMoove && !goBack) MovePlans();
}

void ParalaxBackground::Release()
{
    for (auto& plan : Paralaxers)
        if (auto* p = plan.Get()) p->Release();
}

void ParalaxPlan::Reflect(Engine::Schema<ParalaxPlan>& s)
{
    s.Field("Sprites", &Self::Sprites).Field("BacksSR", &Self::BacksSR);
}

ENGINE_REGISTER_COMPONENT(ParalaxPlanBase);
ENGINE_REGISTER_COMPONENT(ParalaxPlanHouse);
ENGINE_REGISTER_COMPONENT(ParalaxPlan);
ENGINE_REGISTER_COMPONENT(ParalaxBackground);
ENGINE_REGISTER_COMPONENT(ParalaxGroup);

}  // namespace Game
