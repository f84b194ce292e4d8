/*
 * Carries a cut piece from waiting to placed, with m_CurrentPosition as a switch that is only ever
 * turned on. A press starts a routine that eases the drag's offset, the drag's begin event lifts
 * and enlarges the piece, and its release event either locks the piece in or shrinks it again. The
 * target position, pivot, texture and start scale are set beforehand, because these steps build on
 * them.
 */
#include "Game/Scripts/Activities/Puzzle/PuzzlePart.h"

#include <utility>

#include <algorithm>

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/World/Time.h"
#include "Game/Scripts/DragDrop/DragNDrop2D.h"

namespace Game {

namespace {
// How fast the hold offset eases in: a share of the gap each second.
constexpr float offsetEasing = 7.5f;
// Both shares are of the reference width: a width of 1.75 gives an offset of 1.6 to the left and
// 0.875 up.
constexpr float heldLeftOfWidth = 1.6f / 1.75f;
constexpr float heldAboveOfWidth = 0.5f;
}  // namespace

void PuzzlePart::Reflect(Engine::Schema<PuzzlePart>& s)
{
    s.Field("m_spriteRenderer", &Self::m_spriteRenderer)
        .Field("SortingLayer", &Self::SortingLayer)
        .Method("ChangeLayer", &Self::ChangeLayer)
        .Method("Scaling", &Self::Scaling)
        .Method("UnScaling", &Self::UnScaling)
        .Method("CheckRightPosition", &Self::CheckRightPosition)
        .Method("SetInteractable", &Self::SetInteractable)
        .Method("KillShakeTween", &Self::KillShakeTween)
        .Method("Shake", &Self::Shake);
}

void PuzzlePart::Awake()
{
    // Only x is read, and it later goes to all three axes, so the scale is taken to be uniform. It
    // has to be read before SetStartScale shrinks the object, or the small scale would count as
    // the normal one.
    m_normalScale = gameObject().LocalScale().x;
    m_defaultSortingOrder = SortingLayer;
    if (m_spriteRenderer) m_spriteRenderer->sortingOrder = SortingLayer;
    // Every piece plays the same way, so the piece wires itself rather than each copy in a file.
    if (auto* drag = DragAndDrop()) {
        // The listeners hold a Ref instead of a bare this, so an event raised after the piece is
        // gone does nothing.
        Engine::Ref<PuzzlePart> self(this);
        drag->OnBeginDrag.AddListener([self](DragNDrop2D*) {
            if (!self) return;
            self->ChangeLayer();
            self->Scaling();
        });
        drag->OnPointerUpEvent.AddListener([self](DragNDrop2D*) {
            if (self) self->CheckRightPosition();
        });
    }
}

void PuzzlePart::OnDisable()
{
    KillShakeTween();
    if (offsetRoutine) StopRoutine(offsetRoutine);
    offsetRoutine = {};
}

// ---- Cutting.

void PuzzlePart::InitPuzzlePart(PuzzleMask mask)
{
    m_mask = std::move(mask);
}

Engine::Rect PuzzlePart::PixelsOffset() const
{
    // The Rect only carries four numbers here and is no area: x is left, y top, width right and
    // height bottom.
    return {static_cast<float>(m_mask.leftMargin), static_cast<float>(m_mask.topMargin),
            static_cast<float>(m_mask.rightMargin), static_cast<float>(m_mask.bottomMargin)};
}

// Takes wherever the object stands now as its place, so it must run before the piece is moved off
// the board.
void PuzzlePart::SetPuzzleRightPosition()
{
    m_needPosition = gameObject().Position();
}

void PuzzlePart::SetTexture(std::shared_ptr<Engine::Texture> texture, bool helper)
{
    if (!helper) {
        // Uses the stored m_texture, not the argument, so the one-argument SetTexture and Pivot
        // come first.
        if (m_spriteRenderer) m_spriteRenderer->sprite = Engine::Sprite::Create(m_texture, Pivot);
        return;
    }
    if (Helper) Helper->sprite = Engine::Sprite::Create(std::move(texture), Pivot);
    if (auto* drag = DragAndDrop())
        drag->OnEndDrag.AddListener([self = Engine::Ref<PuzzlePart>(this)](DragNDrop2D* item) {
            if (self) self->OnReturnedHome(item);
        });
}

void PuzzlePart::SetDefaultPartSize(const PuzzlePart& part)
{
    // Copies the other piece's size as drawn at this moment, scale included. From then on the hold
    // offset follows that size instead of this piece's own, which varies with its tabs.
    m_defaultSize = part.RendererSize();
}

Engine::Vec2 PuzzlePart::RendererSize() const
{
    if (!m_spriteRenderer) return {};
    auto bounds = m_spriteRenderer->Bounds();
    return {bounds.width, bounds.height};
}

Engine::Vec3 PuzzlePart::Centre() const
{
    // The pivot need not lie in the middle, so the centre comes from the drawn bounds; without a
    // renderer the object's position stands in.
    if (!m_spriteRenderer) return gameObject().Position();
    auto bounds = m_spriteRenderer->Bounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, gameObject().Position().z};
}

// ---- Play.

DragNDrop2D* PuzzlePart::DragAndDrop() const
{
    return gameObject().GetComponent<DragNDrop2D>();
}

void PuzzlePart::SetStartScale(float scale)
{
    m_startScale = scale;
    gameObject().SetLocalScale({scale, scale, scale});
}

bool PuzzlePart::IsDragging() const
{
    auto* drag = DragAndDrop();
    return drag && drag->IsDragged();
}

void PuzzlePart::SetInteractable()
{
    if (auto* drag = DragAndDrop()) drag->SetInteractable(true);
}

void PuzzlePart::SetDefaultPosition(Engine::GameObject& home)
{
    if (auto* drag = DragAndDrop()) drag->DefaultPosition = home;
}

void PuzzlePart::SetDragOffset(float x, float y)
{
    if (auto* drag = DragAndDrop()) drag->Offset = {x, y};
}

Engine::Tween PuzzlePart::HidePart(float duration)
{
    if (!m_spriteRenderer) return {};
    return Engine::Tween::Fade(*m_spriteRenderer, 0, duration).SetLink(gameObject());
}

void PuzzlePart::OnPointerDown(Engine::PointerEventData&)
{
    auto* drag = DragAndDrop();
    // A piece in its place, or one not yet offered, is not for taking.
    if (m_CurrentPosition || !drag || !drag->Interactable()) return;
    OnPointerDownEvent.Raise();
    // A zero size means not measured yet, so the size of the first press is kept for later ones.
    if (m_partSize == Engine::Vec2{}) m_partSize = RendererSize();
    CalculateNewOffset();
    // An easing left from an earlier press is stopped first, or two routines would write the same
    // offset.
    if (offsetRoutine) StopRoutine(offsetRoutine);
    offsetRoutine = StartRoutine(EaseOffset());
}

void PuzzlePart::CalculateNewOffset()
{
    if (m_defaultSize == Engine::Vec2{}) m_defaultSize = m_partSize;
    m_DragOffset = OffsetFor(m_defaultSize);
}

Engine::Vec2 PuzzlePart::OffsetFor(Engine::Vec2 size)
{
    float w = std::max(0.f, size.x);
    return {-heldLeftOfWidth * w, heldAboveOfWidth * w};
}

Engine::Vec2 PuzzlePart::ExpectedDragOffset() const
{
    // Follows the same order of choice as a press (default size, then first-press size, then
    // current size) but stores nothing, so asking for a hint doesn't change the next press.
    if (m_defaultSize != Engine::Vec2{}) return OffsetFor(m_defaultSize);
    return OffsetFor(m_partSize != Engine::Vec2{} ? m_partSize : RendererSize());
}

Engine::Routine PuzzlePart::EaseOffset()
{
    while (true) {
        auto* drag = DragAndDrop();
        if (!drag || (drag->Offset - m_DragOffset).SqrLength() < 1e-10f) break;
        // At 60 frames a second the share is 7.5 / 60 = 0.125 of the remaining gap. The clamp
        // makes a long frame, from about 0.13 seconds, land on the target instead of overshooting
        // it.
        float share = std::clamp(offsetEasing * Engine::Time::DeltaTime(), 0.f, 1.f);
        drag->Offset = drag->Offset + (m_DragOffset - drag->Offset) * share;
        co_await Engine::NextFrame();
    }
    // Clears the handle of the finished routine, so a later press or OnDisable finds nothing to
    // stop.
    offsetRoutine = {};
}

void PuzzlePart::ChangeLayer()
{
    if (m_spriteRenderer) {
        // Asked twice in one drag, it still remembers the order from before the drag.
        if (m_spriteRenderer->sortingOrder != draggedSortingOrder)
            m_defaultSortingOrder = m_spriteRenderer->sortingOrder;
        m_spriteRenderer->sortingOrder = draggedSortingOrder;
    }
    if (Helper) Helper->color = {0, 1, 0, silhouetteAlpha};
}

void PuzzlePart::Scaling()
{
    Engine::Tween::Scale(gameObject(), m_normalScale, scaleSeconds);
}

void PuzzlePart::UnScaling()
{
    Engine::Tween::Scale(gameObject(), m_startScale, scaleSeconds);
}

void PuzzlePart::CheckRightPosition()
{
    auto* drag = DragAndDrop();
    if (!drag || m_CurrentPosition) return;
    // The target is moved onto the place before the distance check, so that MoveToTarget below has
    // the right destination.
    if (drag->TargetPosition) drag->TargetPosition->SetPosition(m_needPosition);
    if (Helper) Helper->color = {1, 1, 1, 0};
    // Carried or not, the piece goes back to its own order: on top only while it is in the hand.
    if (m_spriteRenderer) m_spriteRenderer->sortingOrder = m_defaultSortingOrder;
    if (Engine::Vec3::Distance(gameObject().Position(), m_needPosition) <= snapDistance) {
        // Set before OnRightPosition is raised, so its listeners already see the piece as placed.
        m_CurrentPosition = true;
        KillShakeTween();
        // The enlarging tween lasts half a second and may still be running after a quick drop. It
        // is killed before the full scale is set, or it would overwrite that scale on the next
        // frames.
        Engine::Tweens::Kill(gameObject());
        gameObject().SetLocalScale({m_normalScale, m_normalScale, m_normalScale});
        drag->MoveToTarget();
        drag->SetInteractable(false);
        OnRightPosition.Raise(this);
        // Dropping the listeners, together with the early return for a placed piece, keeps a piece
        // from being counted twice.
        OnRightPosition.Clear();
        return;
    }
    UnScaling();
}

void PuzzlePart::OnReturnedHome(DragNDrop2D*)
{
    // The drag can also end without the piece being placed; such a piece stays active so it can be
    // taken again.
    if (!m_CurrentPosition) return;
    if (Helper) Helper->color = {1, 1, 1, 0};
    gameObject().SetActive(false);
}

void PuzzlePart::KillShakeTween()
{
    m_ShakeTween.Kill();
    m_ShakeTween = {};
}

void PuzzlePart::Shake()
{
    // Only a free piece waits in its holder to be noticed.
    if (m_CurrentPosition || IsDragging() || m_ShakeTween.IsActive()) return;
    float x = gameObject().Position().x;
    m_ShakeTween = Engine::Tween::MoveX(gameObject(), x - shakeDistance, shakeSeconds)
                       .SetEase(Engine::Ease::InOutSine)
                       .SetLoops(-1, Engine::LoopType::Yoyo);
}

ENGINE_REGISTER_COMPONENT(PuzzlePart);

}  // namespace Game
