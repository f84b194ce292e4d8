// 500 moving sprites of one atlas page drawn offscreen at 720p: building the list, and building,
// sorting, submitting and finishing the frame. Draw calls per frame are reported as a counter.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "Engine/Graphics/CameraView.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"

namespace {

using namespace Engine;

// Members are destroyed in reverse order: the sprites go first, then the renderer, and last the
// display it was created on.
struct Scene {
    std::unique_ptr<Display> display;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Sprite> sprites[4];

    Scene()
    {
        std::string error;
        display = Display::Open({.title = "bench", .width = 1280, .height = 720, .offscreen = true}, &error);
        if (display) renderer = Renderer::Create(*display, &error);
        // A failed display leaves renderer null as well, so this one check covers both failures.
        if (!renderer) throw std::runtime_error(error);
        Image page(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) page.SetPixel(x, y, {x / 255.f, y / 255.f, 0.5f, (x % 128 > 2) ? 1.f : 0.f});
        auto texture = Texture::FromImage(page);
        for (int i = 0; i < 4; ++i) {
            // Cuts the page into four quarters of 128 by 128: i = 3 gives column 1, row 1 and a
            // rectangle starting at (128, 128).
            const int column = i % 2, row = i / 2;
            sprites[i] = Sprite::Create(
                texture, Rect{static_cast<float>(column) * 128.f, static_cast<float>(row) * 128.f, 128, 128},
                {0.5f, 0.5f});
        }
    }

    void Fill(DrawList& list, int frame)
    {
        list.Clear();
        for (int i = 0; i < 500; ++i) {
            // Positions depend on the frame number and the index alone, so every run draws the
            // same sequence. The 0.37 between neighbours spreads them along the path: frame 10,
            // sprite 2 gives 0.16 + 0.74 = 0.9.
            float t = frame * 0.016f + i * 0.37f;
            Affine m = Affine::FromTRS({std::sin(t) * 8, std::cos(t * 1.3f) * 4.5f, 0}, {0, 0, t * 40}, {1, 1, 1});
            // The two remainders repeat together after 51 sprites, so 500 items share 51 different
            // keys, added out of order: sprites 0 and 51 both get {0, 0, 0}. Sorting has to deal
            // with real moves and with many ties.
            list.AddSprite(*sprites[i % 4], m, {.key = {i % 3, i % 17, 0}, .color = {1, 1, 1, 0.9f}});
        }
    }
};

Scene& TheScene()
{
    // Built by whichever benchmark asks first and shared by both, so the display is opened once
    // and stays open until the program exits.
    static Scene scene;
    return scene;
}

void BuildList(benchmark::State& state)
{
    Scene& scene = TheScene();
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        scene.Fill(list, frame++);
        benchmark::DoNotOptimize(list.ItemCount());
    }
}
BENCHMARK(BuildList)->Unit(benchmark::kMicrosecond);

void DrawFrame(benchmark::State& state)
{
    Scene& scene = TheScene();
    DrawList list;
    CameraView view;
    view.orthographicSize = 5.4f;
    int frame = 0;
    for (auto _ : state) {
        scene.Fill(list, frame++);
        scene.renderer->BeginFrame({0.9f, 0.9f, 0.8f, 1});
        scene.renderer->Draw(list, view);
        // Waits for the GPU, so the time is the frame's and not only its submission.
        scene.renderer->Finish();
    }
    // Read once after the loop, so the counters describe the last frame drawn and are not sums
    // over the iterations.
    state.counters["drawCalls"] = scene.renderer->Stats().drawCalls;
    state.counters["triangles"] = scene.renderer->Stats().triangles;
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
