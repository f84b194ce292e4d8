#include "Engine/Graphics/GraphicsSystem.h"

#include <vector>

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/TextRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/SceneReadAhead.h"
#include "Engine/World/Screen.h"
#include "Engine/World/World.h"

namespace Engine::Graphics {

namespace {
int systemToken = -1;
Renderer* installed = nullptr;
int overlayToken = -1;
DrawList frameList;
// The overlay's drawing of this frame, collected by the world pass so that its textures are marked
// as drawn before the world's pages are uploaded. Objects are freed only between frames, so what
// it points at holds until the overlay pass.
DrawList overlayList;

// The pages the scenes before drew may now make room for the new one's.
void OnSceneLoaded(Scene&, LoadSceneMode)
{
    Texture::NoteSceneLoaded();
}
}  // namespace

void RegisterResources()
{
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEnum<SpriteDrawMode>({{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});
    RegisterEnum<MaskInteraction>({{"None", MaskInteraction::None},
                                   {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
                                   {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}});
    Resources::RegisterLoader<Texture>("texture", [](std::string_view path) -> std::shared_ptr<Texture> {
        auto file = Resources::FindFile(path, {".png"});
        return file ? Texture::Load(*file) : nullptr;
    });
    Resources::RegisterLoader<Atlas>("atlas", [](std::string_view path) -> std::shared_ptr<Atlas> {
        auto file = Resources::FindFile(path, {".json"});
        return file ? Atlas::Load(*file) : nullptr;
    });
    Resources::RegisterLoader<Sprite>("sprite", [](std::string_view path) -> std::shared_ptr<Sprite> {
        auto slash = path.rfind('/');
        if (slash != std::string_view::npos)
            if (auto atlas = Resources::TryLoad<Atlas>(path.substr(0, slash)))
                return atlas->Find(path.substr(slash + 1));
        if (auto texture = Resources::TryLoad<Texture>(path)) return Sprite::Create(texture);
        return nullptr;
    });
    // A sprite or picture that a coming scene shows has its page read ahead.
    SceneReadAhead::AddFinder([](std::string_view value) {
        if (auto sprite = Resources::TryLoad<Sprite>(value); sprite && sprite->texture) sprite->texture->ReadAhead();
    });
}

Renderer* CurrentRenderer()
{
    return installed;
}

void Collect(DrawList& list)
{
    for (const Renderer2D* r : Renderer2D::All()) r->Collect(list);
}

void Install(Renderer& renderer)
{
    RegisterResources();
    Uninstall();
    installed = &renderer;
    SceneManager::sceneLoaded.Add(&OnSceneLoaded);
    systemToken = World::AddSystem(
        World::Phase::Render, "graphics",
        [&renderer] {
            Screen::SetSize(renderer.OutputWidth(), renderer.OutputHeight());
            Camera* camera = Camera::Main();
            renderer.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
            overlayList.Clear();
            if (camera) {
                frameList.Clear();
                const int overlayFrom = SortingLayers::OverlayIndex();
                for (const Renderer2D* r : Renderer2D::All())
                    r->Collect(SortingLayers::IndexOf(r->sortingLayerName) >= overlayFrom ? overlayList : frameList);
                std::vector<const Texture*> later;
                overlayList.CollectTextures(later);
                Texture::Reserve(later);
                renderer.Draw(frameList, camera->View());
                // The list points at this frame's textures; it is not kept.
                frameList.Clear();
            }
            TextRenderer::TrimCache();
        },
        worldPassOrder);
    overlayToken = World::AddSystem(
        World::Phase::Render, "graphics overlay",
        [&renderer] {
            Camera* camera = Camera::Main();
            if (!camera || overlayList.Empty()) return;
            renderer.Draw(overlayList, camera->View());
            // The list points at this frame's textures; it is not kept.
            overlayList.Clear();
        },
        overlayPassOrder);
}

void Uninstall()
{
    if (systemToken >= 0) World::RemoveSystem(systemToken);
    if (overlayToken >= 0) World::RemoveSystem(overlayToken);
    systemToken = overlayToken = -1;
    SceneManager::sceneLoaded.Remove(&OnSceneLoaded);
    overlayList.Clear();
    installed = nullptr;
}

}  // namespace Engine::Graphics
