#include "Engine/Interface/InterfacePresenter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ColorByte.h"
#include "Engine/Graphics/CameraView.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextRenderer.h"
#include "Engine/Interface/InterfaceDrawList.h"
#include "Engine/Interface/InterfaceSystem.h"
#include "Engine/Interface/Text.h"

namespace Engine::UI::InterfacePresenter {

namespace {
// How many pixels one unit of the text's box is: texts are rendered at their drawn size in
// pixels, not stretched from their size in canvas units.
float PixelScale(const Affine& boxToCanvas)
{
    float k = std::sqrt(std::abs(boxToCanvas.Determinant()));
    return k > 1e-4f ? k : 1.f;
}

TextStyle StyleOf(const TextRun& run, float scale)
{
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.fontSize) * scale)));
    int column = static_cast<int>(run.alignment) % 3, row = static_cast<int>(run.alignment) / 3;
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    style.verticalAlign = row == 0   ? TextVerticalAlign::Top
                          : row == 1 ? TextVerticalAlign::Middle
                                     : TextVerticalAlign::Bottom;
    style.wrapWidth = run.wrap ? run.boxSize.x * scale : 0;
    style.lineSpacing = run.lineSpacing;
    return style;
}

Vec2 Measure(const TextRun& run)
{
    float scale = PixelScale(run.boxToCanvas);
    TextBlock block = TextRenderer::Layout(run.text, StyleOf(run, scale));
    return block.size / scale;
}

// The canvas's space is the screen in pixels with y up: a camera on the screen's centre that
// shows one unit a pixel draws it unchanged.
CameraView ScreenView(const Renderer& renderer)
{
    CameraView view;
    view.screenWidth = renderer.OutputWidth();
    view.screenHeight = renderer.OutputHeight();
    view.orthographicSize = static_cast<float>(view.screenHeight) / 2;
    view.position = {static_cast<float>(view.screenWidth) / 2, static_cast<float>(view.screenHeight) / 2};
    return view;
}

DrawList& FrameList()
{
    static DrawList list;
    return list;
}
}  // namespace

void InstallTextMeasurer()
{
    Text::SetMeasurer(Measure);
}

void Install(Renderer& renderer)
{
    InterfaceSystem::Install();
    InstallTextMeasurer();
    InterfaceSystem::SetPresenter([&renderer](const InterfaceDrawList& list) { Draw(renderer, list); });
}

void Uninstall()
{
    InterfaceSystem::SetPresenter(nullptr);
}

void Draw(Renderer& renderer, const InterfaceDrawList& list)
{
    const auto& items = list.Items();
    if (items.empty()) return;
    CameraView view = ScreenView(renderer);
    DrawList& out = FrameList();
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    // The list is already back to front; one key keeps the order of adding. Each run of one clip
    // rectangle is drawn on its own, since the clip is the renderer's state between calls.
    const SortKey key{};
    for (std::size_t i = 0; i < items.size();) {
        int clip = items[i].clip;
        out.Clear();
        for (; i < items.size() && items[i].clip == clip; ++i) {
            const UiDrawItem& item = items[i];
            if (item.text >= 0) {
                const TextRun& run = list.Texts()[static_cast<std::size_t>(item.text)];
                float scale = PixelScale(run.boxToCanvas);
                TextStyle style = StyleOf(run, scale);
                TextBlock block = TextRenderer::Layout(run.text, style, run.boxSize * scale);
                Affine pixelsToBox{1 / scale, 0, 0, 1 / scale, 0, 0, 0};
                TextRenderer::Draw(out, block, run.boxToCanvas * pixelsToBox, run.color, style, key);
                continue;
            }
            vertices.clear();
            indices.clear();
            // Indices point into the whole list's vertices: take the span they use.
            int lo = 1 << 30, hi = -1;
            for (std::uint32_t k = 0; k < item.indexCount; ++k) {
                int v = list.Indices()[item.firstIndex + k];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            if (hi < lo) continue;
            for (int v = lo; v <= hi; ++v) {
                const UiVertex& u = list.Vertices()[static_cast<std::size_t>(v)];
                vertices.push_back({u.position.x, u.position.y, ColorByte(u.color.r), ColorByte(u.color.g),
                                    ColorByte(u.color.b), ColorByte(u.color.a), u.uv.x, u.uv.y});
            }
            for (std::uint32_t k = 0; k < item.indexCount; ++k)
                indices.push_back(list.Indices()[item.firstIndex + k] - lo);
            out.AddTriangles(item.texture, vertices, indices, key);
        }
        if (out.Empty()) continue;
        renderer.SetClip(clip >= 0 ? std::optional<Rect>(list.Clips()[static_cast<std::size_t>(clip)]) : std::nullopt);
        renderer.Draw(out, view);
    }
    renderer.SetClip(std::nullopt);
    out.Clear();
}

}  // namespace Engine::UI::InterfacePresenter
