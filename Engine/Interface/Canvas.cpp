/*
 * Keeps the list of enabled canvases, fits root canvases to the screen and lays out the tree below
 * a canvas. UpdateLayout fits the canvas first, then LayoutTree goes down through the active
 * objects, so a parent is settled before its children are placed. DrawOrder takes from the list
 * the canvases that draw on their own and sorts them back to front, while SortingCanvas climbs
 * from a canvas to the one whose sorting order it uses.
 */
#include "Engine/Interface/Canvas.h"

#include <algorithm>

#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Interface/ContentSizeFitter.h"
#include "Engine/Interface/InterfaceSystem.h"
#include "Engine/Interface/LayoutGroup.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/Screen.h"

namespace Engine::UI {

namespace {
std::vector<Canvas*>& ActiveList()
{
    static std::vector<Canvas*> list;
    return list;
}
std::uint64_t nextSequence = 0;
}  // namespace

void Canvas::Reflect(Schema<Canvas>& s)
{
    RegisterEnum<RenderMode>(
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
    s.Field("renderMode", &Self::renderMode)
        .Field("sortingOrder", &Self::sortingOrder)
        .Field("overrideSorting", &Self::overrideSorting);
}
ENGINE_REGISTER_COMPONENT(Canvas);

void Canvas::Awake()
{
    InterfaceSystem::Install();
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    // Enabling a canvas again gives it a new number, so it then draws in front of others with the
    // same sorting order.
    sequence_ = ++nextSequence;
    ActiveList().push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(ActiveList(), this);
}

const std::vector<Canvas*>& Canvas::Active()
{
    return ActiveList();
}

bool Canvas::IsRootCanvas() const
{
    GameObject* parent = gameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::RootCanvas()
{
    Canvas* root = this;
    // The climb does not stop at the first canvas found: each one higher up replaces it, so the
    // topmost remains.
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

Canvas& Canvas::SortingCanvas()
{
    // The search starts at this canvas's own object, so a root or overriding canvas finds itself
    // before any parent is looked at.
    for (GameObject* o = &gameObject(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && (c->overrideSorting || c->IsRootCanvas())) return *c;
    return *this;
}

RectTransform& Canvas::Rect()
{
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? *rt : gameObject().AddComponent<RectTransform>();
}

std::vector<Canvas*> Canvas::DrawOrder()
{
    std::vector<Canvas*> out;
    for (Canvas* c : ActiveList())
        if (c->IsRootCanvas() || c->overrideSorting) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->sequence_ < b->sequence_;
    });
    return out;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen)
{
    // Flips y about the screen height: on a screen 720 high, y 100 from the top becomes 620 from
    // the bottom. CanvasToScreen is the same flip, which undoes itself.
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

Vec2 Canvas::CanvasToScreen(Vec2 p)
{
    return {p.x, static_cast<float>(Screen::Height()) - p.y};
}

void Canvas::UpdateLayout()
{
    FitToScreen();
    LayoutTree(gameObject());
}

void Canvas::FitToScreen()
{
    RectTransform& rect = Rect();
    // A nested canvas keeps its own rectangle, place and scaleFactor; this call changes none of
    // them.
    if (IsRootCanvas()) {
        Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        auto* scaler = gameObject().GetComponent<CanvasScaler>();
        scaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1.f;
        rect.drivenByCanvas_ = true;
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
        // Size times scale must give the screen back: 1920 by 1080 at scale 1.5 makes a rectangle
        // of 1280 by 720.
        rect.sizeDelta = screen / scaleFactor;
        rect.anchoredPosition = {};
        Vec3 position{screen.x / 2, screen.y / 2, 0};
        if (gameObject().Position() != position) gameObject().SetPosition(position);
        Vec3 scale{scaleFactor, scaleFactor, 1};
        if (gameObject().LocalScale() != scale) gameObject().SetLocalScale(scale);
    }
}

void Canvas::LayoutTree(GameObject& node)
{
    if (auto* rt = node.GetComponent<RectTransform>()) {
        // Fitters come before Apply so that the size they choose is the one applied, and groups
        // come after it because they place children inside the finished rectangle.
        for (auto* fitter : node.GetComponents<ContentSizeFitter>())
            if (fitter->Enabled()) fitter->Fit();
        rt->Apply();
        for (auto* group : node.GetComponents<LayoutGroup>())
            if (group->Enabled()) group->Arrange();
    }
    // An inactive child is skipped with its whole branch. A node without a RectTransform is not
    // laid out itself, but its children still are.
    for (auto& child : node.Children())
        if (child->ActiveInHierarchy()) LayoutTree(*child);
}

}  // namespace Engine::UI
