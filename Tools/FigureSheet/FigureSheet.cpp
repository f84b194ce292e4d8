// figure-sheet: draws figures offscreen to a PNG so that their look and motions can be judged.
//
//   figure-sheet --figure Bexo --animation walk --frames 8 --out walk.png   a strip of one motion
//   figure-sheet --figure all --animation joy --time 0.4 --out sheet.png    every figure in one pose
//   figure-sheet --figure Bexo,Doctor --animation sad --frames 6 --out s.png one strip per figure
//   figure-sheet --figure Tibbo,Hollin --animation sit --seat 0.35 --out s.png  sitters on a seat line
//
// A strip spreads its frames evenly over the motion's length (the last frame is the end of a
// one-shot). Each frame is a cell with the figure's origin on a floor line.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/CameraView.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/World.h"

namespace {

const char* CastNames[] = {"Blusette", "Wendle", "Tibbo",  "Doctor", "Hollin", "Postman", "Robin", "Tortoise",
                           "Mole",     "Bexo",   "Ulmish", "Tarvo",  "Mabble", "Fennow",  "Pirra", "Quordy"};

struct Options {
    std::vector<std::string> figures;
    std::string animation = "idel";
    std::string skin;
    int frames = 1;
    float time = -1;  // a single moment; otherwise frames spread over the motion
    float pixelsPerUnit = 50;
    int columns = 8;
    bool mirror = false;
    std::vector<std::pair<std::string, std::string>> attachments;  // slot and attachment, set after the pose
    float seat = 0;  // a seat line this high above the floor, to judge sitters by
    std::string out = "figure-sheet.png";
};

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: figure-sheet [--figure NAME[,NAME]|all] [--animation NAME] [--frames N] [--time T]\n"
                 "                    [--skin NAME] [--ppu PIXELS] [--columns N] [--seat HEIGHT] [--held NAME]\n"
                 "                    [--attach SLOT=NAME[,SLOT=NAME]] [--mirror] [--out FILE.png]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--figure") {
            std::string v = value();
            o.figures = v == "all" ? std::vector<std::string>(std::begin(CastNames), std::end(CastNames)) : Split(v);
        } else if (a == "--animation")
            o.animation = value();
        else if (a == "--skin")
            o.skin = value();
        else if (a == "--frames")
            o.frames = std::max(1, std::atoi(value().c_str()));
        else if (a == "--time")
            o.time = static_cast<float>(std::atof(value().c_str()));
        else if (a == "--ppu")
            o.pixelsPerUnit = static_cast<float>(std::atof(value().c_str()));
        else if (a == "--columns")
            o.columns = std::max(1, std::atoi(value().c_str()));
        else if (a == "--held")
            o.attachments.emplace_back("held", value());
        else if (a == "--attach") {
            for (const auto& pair : Split(value())) {
                size_t equals = pair.find('=');
                if (equals == std::string::npos) return Usage();
                o.attachments.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
            }
        } else if (a == "--seat")
            o.seat = static_cast<float>(std::atof(value().c_str()));
        else if (a == "--mirror")
            o.mirror = true;
        else if (a == "--out")
            o.out = value();
        else
            return Usage();
    }
    if (o.figures.empty()) o.figures.assign(std::begin(CastNames), std::end(CastNames));

    Engine::Resources::SetRoots({ACORN_ASSET_DIR, ACORN_CONTENT_DIR});

    // One cell a frame; a strip per figure, or rows of figures when there is one frame each.
    const float cellW = 6, cellH = 6.6f;
    int perFigure = o.time >= 0 ? 1 : o.frames;
    int cells = static_cast<int>(o.figures.size()) * perFigure;
    int columns = perFigure > 1 ? perFigure : std::min(o.columns, cells);
    int rows = (cells + columns - 1) / columns;
    int width = static_cast<int>(columns * cellW * o.pixelsPerUnit),
        height = static_cast<int>(rows * cellH * o.pixelsPerUnit);

    std::string error;
    auto display =
        Engine::Display::Open({.title = "figure-sheet", .width = width, .height = height, .offscreen = true}, &error);
    if (!display) {
        std::fprintf(stderr, "figure-sheet: %s\n", error.c_str());
        return 1;
    }
    auto renderer = Engine::Renderer::Create(*display, &error);
    if (!renderer) {
        std::fprintf(stderr, "figure-sheet: %s\n", error.c_str());
        return 1;
    }
    Engine::Graphics::RegisterResources();

    int problems = 0;
    int cell = 0;
    for (const std::string& name : o.figures) {
        auto data = Engine::Resources::Load<Engine::SkeletonData>("Figures/" + name);
        if (!data) {
            ++problems;
            cell += perFigure;
            continue;
        }
        for (int frame = 0; frame < perFigure; ++frame, ++cell) {
            auto& object = Engine::GameObject::Create(fmt::format("{}_{}", name, frame));
            const int column = cell % columns, line = cell / columns;
            auto col = static_cast<float>(column), row = static_cast<float>(line);
            object.SetLocalPosition({(col + 0.5f) * cellW, -(row + 1) * cellH + 0.5f, 0});
            if (o.mirror) object.SetLocalScale({-1, 1, 1});
            auto& figure = object.AddComponent<Engine::SkeletonAnimation>();
            figure.SetData(data);
            if (!o.skin.empty()) {
                figure.SetSkin(o.skin);
                figure.SetSlotsToSetupPose();
            }
            // Not looping, so that the last frame of a strip is the end of a one-shot.
            auto entry = figure.SetAnimation(0, o.animation, false);
            if (!entry) {
                ++problems;
                continue;
            }
            float duration = figure.Duration(o.animation);
            float t = o.time >= 0 ? o.time : (perFigure > 1 ? duration * frame / (perFigure - 1) : 0);
            // Stepped in small steps so that keyed attachments and events come as they would in play.
            auto& state = figure.GetState();
            state.Update(0);
            for (float done = 0; done < t;) {
                float step = std::min(1.f / 60, t - done);
                state.Update(step);
                done += step;
            }
            state.Apply(figure.GetSkeleton());
            for (const auto& [slot, attachment] : o.attachments)
                if (!figure.SetAttachment(slot, attachment)) ++problems;
            figure.GetSkeleton().UpdateWorldTransform();
        }
    }

    Engine::DrawList list;
    Engine::Graphics::Collect(list);
    Engine::DrawList floor;
    Engine::CameraView view;
    view.screenWidth = width;
    view.screenHeight = height;
    view.orthographicSize = height / o.pixelsPerUnit / 2;
    view.position = {width / o.pixelsPerUnit / 2, -height / o.pixelsPerUnit / 2};
    renderer->BeginFrame({1.0f, 0.965f, 0.898f, 1});
    for (int r = 0; r < rows; ++r) {
        float y = -(r + 1) * cellH + 0.5f;
        Engine::Vec2 line[2] = {{0, y}, {columns * cellW, y}};
        floor.AddLine(line, 0.03f, {0.29f, 0.2f, 0.25f, 0.12f}, {-1, 0, 0});
        if (o.seat > 0) {
            Engine::Vec2 seat[2] = {{0, y + o.seat}, {columns * cellW, y + o.seat}};
            floor.AddLine(seat, 0.03f, {0.95f, 0.41f, 0.36f, 0.7f}, {-1, 0, 0});
        }
    }
    renderer->Draw(floor, view);
    renderer->Draw(list, view);
    if (!renderer->SaveScreenshot(o.out)) {
        std::fprintf(stderr, "figure-sheet: cannot write %s\n", o.out.c_str());
        return 1;
    }
    std::printf("%s: %d x %d, %d cells, draw calls %d\n", o.out.c_str(), width, height, cells,
                renderer->Stats().drawCalls);
    Engine::World::Shutdown();
    return problems ? 1 : 0;
}
