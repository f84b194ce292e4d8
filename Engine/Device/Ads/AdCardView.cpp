/*
 * Shows the simulated adverts' card and banners as interface objects on a canvas of its own.
 * Install registers Sync, which compares what SimulatedAds reports with what is on screen, then
 * builds, moves or destroys objects to match. Presses go the other way: a button's listener finds
 * the live card through ShownCard and calls Click or Close on it, and a later Sync takes down a
 * card that is no longer open. All of it shares one static state.
 */
#include "Engine/Device/Ads/AdCardView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Ads/SimulatedAds.h"
#include "Engine/Device/Ads/TestAdCard.h"
#include "Engine/Device/Device.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Object.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Engine/World/World.h"

namespace Engine::AdCardView {

namespace {
const Color cardColor{0.96f, 0.96f, 0.97f, 1};
const Color inkColor{0.2f, 0.2f, 0.24f, 1};
const Color closeColor{0.3f, 0.3f, 0.36f, 1};
const Color bannerColor{0.78f, 0.84f, 0.92f, 1};

struct State {
    bool installed = false;
    Ref<GameObject> canvas;
    Ref<GameObject> card;
    Ref<GameObject> closeButton;
    Ref<UI::Text> label;
    std::vector<Ref<GameObject>> bars;
    // Only compared, never read through, so it may outlive the card it points to.
    const TestAdCard* shownCard = nullptr;
    std::shared_ptr<Sprite> disc;
};
State& S()
{
    static State s;
    return s;
}

// A round button's picture, drawn here: a filled disc with a soft edge.
std::shared_ptr<Sprite> Disc()
{
    State& s = S();
    if (s.disc) return s.disc;
    constexpr int size = 128;
    Engine::Image pixels(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - size / 2.f, dy = static_cast<float>(y) + 0.5f - size / 2.f;
            // Opaque up to 61 pixels from the centre and gone at 62: a distance of 61.25 gives 62
            // - 61.25 = 0.75. That leaves a clear margin inside the half width of 64.
            float edge = std::clamp(size / 2.f - 2 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            pixels.SetPixel(x, y, {1, 1, 1, edge});
        }
    s.disc = Sprite::Create(Texture::FromImage(std::move(pixels), "advert close button"));
    return s.disc;
}

// The card on screen now, if it is still the one this view shows: a press that comes after the
// phone has let the card go reaches nothing.
TestAdCard* ShownCard()
{
    // With another ad service, or none, the cast gives null and there is no card.
    auto* ads = dynamic_cast<SimulatedAds*>(Device::Ads());
    TestAdCard* card = ads ? ads->ActiveCard() : nullptr;
    return card && card == S().shownCard && card->IsOpen() ? card : nullptr;
}

UI::RectTransform& Element(const char* name, GameObject& parent)
{
    auto& go = GameObject::Create(name, &parent);
    return go.AddComponent<UI::RectTransform>();
}

UI::Text& Label(GameObject& parent, const std::string& text, int size)
{
    auto& rt = Element("Label", parent);
    rt.Stretch();
    auto& label = rt.gameObject().AddComponent<UI::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = inkColor;
    label.alignment = UI::TextAnchor::MiddleCenter;
    // The label covers its parent, so it stays out of raycasts and a press lands on the button
    // behind it.
    label.raycastTarget = false;
    return label;
}

GameObject& EnsureCanvas()
{
    State& s = S();
    if (GameObject* c = s.canvas.Get()) return *c;
    auto& go = GameObject::Create("Test Advert Canvas");
    // Adverts belong to no scene, so the canvas must survive a scene change.
    SceneManager::DontDestroyOnLoad(go);
    go.AddComponent<UI::Canvas>().sortingOrder = sortingOrder;
    go.AddComponent<UI::CanvasScaler>();
    go.AddComponent<UI::GraphicRaycaster>();
    s.canvas = Ref<GameObject>(&go);
    return go;
}

void BuildCard(TestAdCard& card)
{
    State& s = S();
    GameObject& canvas = EnsureCanvas();
    auto& rt = Element("Card", canvas);
    rt.Stretch();
    auto& body = rt.gameObject().AddComponent<UI::Image>();
    body.color = cardColor;
    // The listeners capture nothing and look the card up when pressed, as it may be gone by then.
    rt.gameObject().AddComponent<UI::Button>().onClick.AddListener([] {
        if (TestAdCard* c = ShownCard()) c->Click();
    });
    s.label = Ref<UI::Text>(&Label(rt.gameObject(), card.Label(), 48));

    auto& close = Element("Close", rt.gameObject());
    close.anchorMin = close.anchorMax = close.pivot = {1, 1};
    auto& disc = close.gameObject().AddComponent<UI::Image>();
    disc.sprite = Disc();
    disc.color = closeColor;
    close.gameObject().AddComponent<UI::Button>().onClick.AddListener([] {
        if (TestAdCard* c = ShownCard()) c->Close();
    });
    Label(close.gameObject(), "×", 56).color = cardColor;
    s.card = Ref<GameObject>(&rt.gameObject());
    s.closeButton = Ref<GameObject>(&close.gameObject());
    s.shownCard = &card;
}

// The close button where the card's own rectangle says, in canvas units.
void PlaceClose(float scale)
{
    GameObject* close = S().closeButton.Get();
    if (!close) return;
    Rect r = TestAdCard::CloseButton(Screen::Width(), Screen::Height());
    auto* rt = close->GetComponent<UI::RectTransform>();
    float right = static_cast<float>(Screen::Width()) - r.xMax();
    // The rectangle is in pixels with y counted down from the top; dividing by scale gives canvas
    // units. On a screen 1080 wide, a button ending at 1040 leaves 40, which at scale 2 is an x of
    // -20, and r.y = 60 becomes -30.
    rt->anchoredPosition = {-right / scale, -r.y / scale};
    rt->sizeDelta = {r.width / scale, r.height / scale};
}

// Reuses bars by index: only the difference in number is created or destroyed, then each bar is
// moved to its banner.
void PlaceBars(const std::vector<std::shared_ptr<BannerView>>& banners, float scale)
{
    State& s = S();
    // Bars whose object is gone are dropped first, or the counts could match while the loop below
    // met a null.
    std::erase_if(s.bars, [](const Ref<GameObject>& bar) { return !bar.Get(); });
    while (s.bars.size() > banners.size()) {
        Destroy(s.bars.back().Get());
        s.bars.pop_back();
    }
    while (s.bars.size() < banners.size()) {
        auto& rt = Element("Banner", EnsureCanvas());
        // Placed from the top left corner, so x goes right and y is negated to go down.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
        rt.gameObject().AddComponent<UI::Image>().color = bannerColor;
        Label(rt.gameObject(), "Test banner", 24);
        s.bars.emplace_back(&rt.gameObject());
    }
    for (std::size_t i = 0; i < banners.size(); ++i) {
        Rect r = banners[i]->PixelRect();
        auto* rt = s.bars[i]->GetComponent<UI::RectTransform>();
        rt->anchoredPosition = {r.x / scale, -r.y / scale};
        rt->sizeDelta = {r.width / scale, r.height / scale};
    }
}

void Sync()
{
    State& s = S();
    auto* ads = dynamic_cast<SimulatedAds*>(Device::Ads());
    TestAdCard* card = ads ? ads->ActiveCard() : nullptr;
    // A closed card counts as no card, which makes the next test take it down.
    if (card && !card->IsOpen()) card = nullptr;
    auto banners = ads ? ads->ShownBanners() : std::vector<std::shared_ptr<BannerView>>{};

    // Also true when one card directly replaces another, so the new one is built afresh with its
    // own label.
    if (s.card.Get() && s.shownCard != card) {
        Destroy(s.card.Get());
        s.card = {};
        s.closeButton = {};
        s.shownCard = nullptr;
    }
    // With nothing to show, the canvas goes too; the bars are its children, so here only their
    // references are cleared.
    if (!card && banners.empty()) {
        if (GameObject* c = s.canvas.Get()) Destroy(c);
        s.canvas = {};
        s.bars.clear();
        return;
    }
    GameObject& canvas = EnsureCanvas();
    if (card && !s.card.Get()) BuildCard(*card);
    auto* scaler = canvas.GetComponent<UI::CanvasScaler>();
    float scale = scaler->ScaleFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    PlaceClose(scale);
    PlaceBars(banners, scale);
    // The card stays above the banners.
    if (GameObject* c = s.card.Get()) c->SetSiblingIndex(canvas.Children().size() - 1);
}
}  // namespace

void Install()
{
    State& s = S();
    if (s.installed) return;
    // Keeps a second call from registering Sync twice.
    s.installed = true;
    // Before the interface lays out (order 1000), so a card shown this frame is drawn this frame.
    World::AddSystem(World::Phase::Late, "AdCardView", Sync, 900);
    World::AddShutdownHook([] {
        State& st = S();
        st.canvas = {};
        st.card = {};
        st.closeButton = {};
        st.label = {};
        st.bars.clear();
        st.shownCard = nullptr;
    });
}

// Null until Sync has something to show, and again once it has taken the canvas down.
GameObject* Canvas()
{
    return S().canvas.Get();
}

}  // namespace Engine::AdCardView
