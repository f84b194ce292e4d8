// acorn-ui-sheet: lays out the interface kit's sheet scenes with the engine, as the game would,
// and draws each at 1280x720 and 1024x768 into PNG pictures, so the pieces can be looked at
// beside the game's reference pictures without a display.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Interface/InterfaceSystem.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Engine/World/World.h"
#include "Tools/UiSheet/InterfaceRasterizer.h"

// Returns 0 only if every picture was written and nothing above or below Info level was logged; a
// warning alone gives 1, though the pictures are still there.
int main(int argc, char** argv)
{
    CLI::App cli{"Draws the interface kit's sheets to PNG pictures."};
    std::filesystem::path out = "ui-sheets";
    // These are defaults: naming scenes with --scene replaces the list rather than adding to it.
    std::vector<std::string> scenes{"UiKitSheet",  "UiKitLarge",   "UiKitLogos",
                                    "UiKitPanels", "UiKitLoading", "UiKitQuit"};
    cli.add_option("--out", out, "Folder for the pictures");
    cli.add_option("--scene", scenes, "Sheet scenes to draw");
    // The macro returns from main by itself on a bad option or on --help, before the engine is
    // touched.
    CLI11_PARSE(cli, argc, argv);

    Engine::Graphics::RegisterResources();
    Engine::Resources::SetRoots({ACORN_SHEET_CONTENT, ACORN_BAKED_CONTENT, ACORN_SOURCE_CONTENT});
    int problems = 0;
    // Counts from here on, so messages logged by the two calls above do not affect the exit code.
    Engine::Log::AddSink([&problems](Engine::LogLevel level, std::string_view) {
        if (level != Engine::LogLevel::Info) ++problems;
    });
    // An existing folder is fine; missing parents are made too.
    std::filesystem::create_directories(out);
    struct Size {
        int width, height;
    };
    for (const std::string& scene : scenes)
        for (Size size : {Size{1280, 720}, Size{1024, 768}}) {
            // The size is set before the load, so loading, stepping and layout all run with this
            // picture's size.
            Engine::Screen::SetSize(size.width, size.height);
            Engine::SceneManager::LoadScene(scene);
            // Three steps of 1/60 s, 0.05 s in all, give components such as SheetShow their first
            // frame before layout.
            for (int i = 0; i < 3; ++i) Engine::World::Step(1.f / 60, false);
            Engine::UI::InterfaceSystem::LayoutAll();
            InterfaceRasterizer picture(size.width, size.height, {0.835f, 0.941f, 0.902f, 1});
            picture.Draw(Engine::UI::InterfaceSystem::BuildDrawList());
            // For example, ui-sheets/UiKitQuit-1024x768.png; a second run overwrites it.
            auto file = out / (scene + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
            if (!picture.SavePng(file)) {
                std::fprintf(stderr, "acorn-ui-sheet: cannot write %s\n", file.c_str());
                return 1;
            }
            std::printf("%s\n", file.c_str());
        }
    Engine::World::Shutdown();
    return problems == 0 ? 0 : 1;
}
