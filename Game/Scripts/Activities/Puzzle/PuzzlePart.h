#pragma once
// One jigsaw piece: its edges and mask, its own picture cut from the board's, the white silhouette
// that lights up its place on the board while it is carried, and how it is played with. It is
// dragged by the DragNDrop2D on its object, whose start of a drag calls ChangeLayer and Scaling and
// whose release calls CheckRightPosition. Released near its place it snaps in and can no longer be
// taken; elsewhere it shrinks back to its holder.

#include <memory>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleMask.h"

namespace Engine {
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace Game {

class DragNDrop2D;

class PuzzlePart : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_COMPONENT(PuzzlePart, Engine::Component)
public:
    // A release this close to the place, in world units, snaps the piece in.
    static constexpr float snapDistance = 1.5f;
    static constexpr float scaleSeconds = 0.5f;
    static constexpr int draggedSortingOrder = 100;
    static constexpr float silhouetteAlpha = 0.75f;
    static constexpr float shakeDistance = 0.15f;
    static constexpr float shakeSeconds = 0.1f;

    // Raised once, when the piece snaps into its place.
    Engine::Event<PuzzlePart*> OnRightPosition;
    // A finger went down on the piece.
    Engine::Event<> OnPointerDownEvent;

    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
    // The piece's sorting order while it is not carried.
    int SortingLayer = 10;

    static void Reflect(Engine::Schema<PuzzlePart>& s);

    // ---- Cutting: called by the puzzle controller while it cuts.
    // The piece's mask, built from its edges (see PuzzleMask::Build).
    void InitPuzzlePart(PuzzleMask mask);
    void SetPuzzleRightPosition();
    // The piece's own picture (no texture: the one already set) or, with `helper`, the silhouette's.
    void SetTexture(std::shared_ptr<Engine::Texture> texture, bool helper);
    void SetDefaultPartSize(const PuzzlePart& part);

    int Top() const { return m_mask.edges.top; }
    int Bottom() const { return m_mask.edges.bottom; }
    int Left() const { return m_mask.edges.left; }
    int Right() const { return m_mask.edges.right; }
    int MaskWidth() const { return m_mask.width; }
    int MaskHeight() const { return m_mask.height; }
    const PuzzleMask& Mask() const { return m_mask; }
    // Left, top, right and bottom margins in mask pixels.
    Engine::Rect PixelsOffset() const;
    const std::shared_ptr<Engine::Texture>& Texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Engine::Texture> texture) { m_texture = std::move(texture); }

    Engine::Vec2 Pivot;
    Engine::Ref<Engine::SpriteRenderer> Helper;
    Engine::Vec3 NeedPosition() const { return m_needPosition; }

    // ---- Play.
    DragNDrop2D* DragAndDrop() const;
    float StartScale() const { return m_startScale; }
    void SetStartScale(float scale);
    bool IsPlaced() const { return m_CurrentPosition; }
    bool IsDragging() const;
    // The offset at which the finger holds the piece: left of and above the finger.
    Engine::Vec2 DragOffset() const { return m_DragOffset; }
    // The offset the next press will hold the piece at, so a hint can aim the finger.
    Engine::Vec2 ExpectedDragOffset() const;
    // The middle of the piece as drawn now, where a finger takes it.
    Engine::Vec3 Centre() const;

    void SetInteractable();
    void SetDefaultPosition(Engine::GameObject& home);
    void SetDragOffset(float x, float y);
    Engine::Tween HidePart(float duration);
    void ChangeLayer();
    void Scaling();
    void UnScaling();
    void CheckRightPosition();
    void KillShakeTween();
    void Shake();
    bool IsShaking() const { return m_ShakeTween.IsActive(); }

    void OnPointerDown(Engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void CalculateNewOffset();
    static Engine::Vec2 OffsetFor(Engine::Vec2 size);
    Engine::Routine EaseOffset();
    void OnReturnedHome(DragNDrop2D* item);
    Engine::Vec2 RendererSize() const;

    PuzzleMask m_mask;
    std::shared_ptr<Engine::Texture> m_texture;
    Engine::Vec3 m_needPosition;
    float m_normalScale = 1;
    float m_startScale = 1;
    bool m_CurrentPosition = false;
    int m_defaultSortingOrder = 10;
    Engine::Vec2 m_DragOffset, m_partSize, m_defaultSize;
    Engine::Tween m_ShakeTween;
    Engine::RoutineHandle offsetRoutine;
};

}  // namespace Game
