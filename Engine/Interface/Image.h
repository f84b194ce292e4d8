#pragma once
// A picture on the interface: a sprite (or a plain colour) stretched over the rectangle, nine-sliced
// so its corners keep their size, or filled part way (a progress bar, a curtain, a clock face):
// horizontally, vertically or round the centre, from a chosen origin, by fillAmount 0 to 1.
// Scene files name the picture as a sprite resource (`sprite="Art/Interface/panel_side"`); code may
// also hand it a frame of its own.

#include <memory>
#include <vector>

#include "Engine/Interface/Graphic.h"

namespace Engine {
class Texture;
struct Sprite;
}  // namespace Engine

namespace Engine::UI {

// What an image needs of its sprite: where it lies on its texture and its nine-slice borders.
struct SpriteFrame {
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};             // from the texture's top left, 0 to 1
    Vec2 pixelSize;                  // the sprite's size in pixels
    float border[4] = {0, 0, 0, 0};  // left, top, right, bottom, in pixels
    float pixelsPerUnit = 100;       // 100 draws one pixel per canvas unit
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
    ENGINE_COMPONENT(Image, Graphic)
public:
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    // The picture; its frame is taken from it whenever it changes.
    std::shared_ptr<Sprite> sprite;
    // Shown instead of `sprite` while set: a button's sprite swap sets it. Not saved.
    std::shared_ptr<Sprite> overrideSprite;

    static void Reflect(Schema<Image>& s);

    // A frame set here stays until `sprite` is changed.
    void SetFrame(const SpriteFrame& frame);
    const SpriteFrame& Frame() const;
    bool HasSprite() const;
    // The frame that shows the whole of `sprite` (an empty frame for none).
    static SpriteFrame FrameOf(const Sprite* sprite);
    // Sets the rectangle to the sprite's own size.
    void SetNativeSize();

    void Populate(InterfaceDrawList& list, float alpha) override;

    // The filled part of `rect` as a triangle fan or quads: positions, matching texture
    // coordinates (`uv` spans the whole rectangle) and triangle indices.
    struct Mesh {
        std::vector<Vec2> positions, uvs;
        std::vector<int> indices;
    };
    static void FillMesh(Rect rect, Rect uv, FillMethod method, int origin, float amount, bool clockwise, Mesh& out);
    static void SlicedMesh(Rect rect, const SpriteFrame& frame, Mesh& out);
    // The part of `rect` a picture of `aspect` (width / height) takes when it keeps its proportions.
    static Rect FitAspect(Rect rect, float aspect, Vec2 pivot);

private:
    void SyncFrame() const;

    mutable SpriteFrame frame_;
    mutable const Sprite* frameSprite_ = nullptr;  // the sprite frame_ was taken from
};

}  // namespace Engine::UI
