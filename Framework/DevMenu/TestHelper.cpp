/*
 * Draws the test overlay and gathers what it shows. Log messages and advert events only change
 * counters and the error text as they arrive; Refresh, run about once a second from Update and at
 * once after a build or a toggle, copies that state into the labels and decides which pieces are
 * visible. The overlay exists between OnEnable and OnDisable, while the counts and the error text
 * are members that outlast it.
 */
#include "Framework/DevMenu/TestHelper.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/UI/CanvasConstructor.h"

namespace Qel {

namespace {
using Engine::UI::RectTransform;
// Counts only the non-blank lines kept after the message of each error.
constexpr int errorStackLines = 3;
}  // namespace

// The bounds are exclusive: 14 gives red, 15 and 49 orange, 50 an empty string, which Refresh also
// takes as the sign that no closing tag is needed.
std::string TestHelper::FpsColourTag(int fps)
{
    if (fps < 15) return "<color=red>";
    if (fps < 50) return "<color=orange>";
    return {};
}

void TestHelper::OnEnable()
{
    Build();
    // The sink's lambda holds a bare `this`, so the id must be kept for OnDisable to remove it
    // before the component goes.
    sink = Engine::Log::AddSink(
        [this](Engine::LogLevel level, std::string_view text) { OnLog(static_cast<int>(level), std::string(text)); });
    ADS::Core::AdsInterop::fullscreenAdVisibilityChanged += {this, &TestHelper::OnFullscreenAd};
}

void TestHelper::OnDisable()
{
    Engine::Log::RemoveSink(sink);
    // A freshly made delegate removes the one added in OnEnable because equality compares receiver
    // and method.
    ADS::Core::AdsInterop::fullscreenAdVisibilityChanged -= Delegate<void(bool)>{this, &TestHelper::OnFullscreenAd};
    if (overlay) Engine::Destroy(overlay);
    // Refresh takes a null overlay to mean there are no widgets to write to.
    overlay = nullptr;
}

void TestHelper::OnFullscreenAd(bool visible)
{
    // Only the change to visible counts, so show, hide, show adds two.
    if (visible) ++interShownCount;
}

// Keeps errors and anything ranked above them, and touches no widget: the labels catch up at the
// next Refresh. "A\n\nb\nc\nd\ne" is stored as "-- A", then " > b", " > c" and " > d"; the blank
// line uses up none of the three places and "e" is left out.
void TestHelper::OnLog(int level, const std::string& text)
{
    if (level < static_cast<int>(Engine::LogLevel::Error)) return;
    ++errorsCount;
    // The message first, then the first lines of what came with it, as a stack would.
    auto newline = text.find('\n');
    // Without a newline the position is npos, so substr takes the whole text and the loop below
    // never starts.
    errorsList += "-- " + text.substr(0, newline) + "\n";
    int extra = 0;
    for (std::size_t at = newline; at != std::string::npos && extra < errorStackLines;) {
        auto next = text.find('\n', at + 1);
        std::string line = text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        if (!line.empty()) {
            errorsList += " > " + line + "\n";
            ++extra;
        }
        at = next;
    }
    errorsList += "\n";
}

void TestHelper::Build()
{
    auto& canvas =
        CanvasConstructor::CreateCanvas("TestHelper", Engine::UI::RenderMode::ScreenSpaceOverlay, overlayOrder);
    overlay = &canvas.gameObject();
    // As a child of this object the overlay goes wherever the object goes, scene changes included.
    overlay->SetParent(&gameObject(), false);

    RectTransform* rect = nullptr;
    auto& main =
        CanvasConstructor::AddObject("Main", canvas, rect, {{0.01f, 0.5f}, {0.01f, 0.5f}}, {0, 0, 110, 50}, 0, 0.5f);
    main.AddComponent<Engine::UI::Image>().color = {1, 1, 1, 0.8f};
    auto& button = main.AddComponent<Engine::UI::Button>();
    button.onClick.AddListener([this] { ToggleOpen(); });
    mainLabel = &CanvasConstructor::AddText(*rect, {{0, 0}, {1, 1}}, {}, 0.5f, 0.5f);

    // A dark backing, so that the white lines read over any scene.
    RectTransform* infoRect = nullptr;
    infoPanel = &CanvasConstructor::AddObject("Info", canvas, infoRect, {{0, 0.78f}, {0.32f, 1}}, {5, 0, 0, 0}, 0, 1);
    infoPanel->AddComponent<Engine::UI::Image>().color = {0, 0, 0, 0.6f};
    info = &CanvasConstructor::AddText(*infoRect, {{0.03f, 0.05f}, {0.97f, 0.95f}}, {}, 0.5f, 0.5f);
    info->alignment = Engine::UI::TextAnchor::UpperLeft;
    info->color = {1, 1, 1, 1};
    info->resizeTextMaxSize = 24;

    RectTransform* errorsRect = nullptr;
    auto& errors = CanvasConstructor::AddObject("Errors", canvas, errorsRect, {{0.01f, 0.5f}, {0.01f, 0.5f}},
                                                {0, -56, 220, 50}, 0, 0.5f);
    errors.AddComponent<Engine::UI::Image>().color = {1, 0.6f, 0.6f, 0.9f};
    errorsButton = &errors.AddComponent<Engine::UI::Button>();
    errorsButton->onClick.AddListener([this] { ShowErrors(true); });
    errorsLabel = &CanvasConstructor::AddText(*errorsRect, {{0, 0}, {1, 1}}, {}, 0.5f, 0.5f);

    RectTransform* copyRect = nullptr;
    copyButton = &CanvasConstructor::AddObject("Copy", canvas, copyRect, {{0.01f, 0.5f}, {0.01f, 0.5f}},
                                               {0, -112, 220, 50}, 0, 0.5f);
    copyButton->AddComponent<Engine::UI::Image>().color = {1, 1, 1, 0.8f};
    copyButton->AddComponent<Engine::UI::Button>().onClick.AddListener(
        [this] { Engine::Clipboard::SetText(errorsList); });
    CanvasConstructor::AddText(*copyRect, {{0, 0}, {1, 1}}, {}, 0.5f, 0.5f).text = "Click to copy";

    RectTransform* viewRect = nullptr;
    // Created last, so it lies over the other pieces; it fills the canvas and is itself a button,
    // so a click anywhere on it closes it.
    errorView = &CanvasConstructor::AddObject("ErrorView", canvas, viewRect, {{0, 0}, {1, 1}}, {}, 0.5f, 0.5f);
    errorView->AddComponent<Engine::UI::Image>().color = {0, 0, 0, 0.85f};
    errorView->AddComponent<Engine::UI::Button>().onClick.AddListener([this] { ShowErrors(false); });
    errorText = &CanvasConstructor::AddText(*viewRect, {{0.02f, 0.02f}, {0.98f, 0.98f}}, {}, 0.5f, 0.5f);
    errorText->alignment = Engine::UI::TextAnchor::LowerLeft;
    errorText->color = {1, 1, 1, 1};
    errorText->resizeTextMaxSize = 20;
    errorView->SetActive(false);
    // Fills the labels and hides the error buttons if nothing was logged yet, without waiting for
    // the next timed update.
    Refresh();
}

void TestHelper::ToggleOpen()
{
    open = !open;
    Refresh();
}

// The text is copied when the view opens, so errors logged while it is open appear only after it
// is opened again.
void TestHelper::ShowErrors(bool show)
{
    if (!errorView) return;
    // The newest errors stay in view: the text is anchored to the bottom.
    errorText->text = show ? errorsList : std::string();
    errorView->SetActive(show);
}

// Real time drives the one-second step, so a paused or slowed game clock doesn't hold it up. The
// rate comes from the single frame at that moment, not from an average: 0.03 s gives 33, the
// fraction being cut off. A zero frame time gives 0 instead of a division by zero.
void TestHelper::Update()
{
    float now = Engine::Time::RealtimeSinceStartup();
    if (now < nextUpdateTime) return;
    nextUpdateTime = now + 1;
    float frame = Engine::Time::UnscaledDeltaTime();
    lastFPS = frame > 0 ? static_cast<int>(1 / frame) : 0;
    Refresh();
}

void TestHelper::Refresh()
{
    // Refresh and ToggleOpen are public and may be called while no overlay is built.
    if (!overlay) return;
    std::string scene = Engine::SceneManager::GetActiveScene().Name();
    // A scene change is noticed by name at the first refresh after it, so the seconds count from
    // then, and loading the same scene again doesn't restart them.
    if (scene != sceneName) {
        sceneName = scene;
        sceneSince = Engine::Time::TimeSinceStart();
    }
    int inScene = static_cast<int>(Engine::Time::TimeSinceStart() - sceneSince);
    int seconds = static_cast<int>(Engine::Time::RealtimeSinceStartup());
    std::string tag = FpsColourTag(lastFPS);
    // Minutes aren't wrapped into hours: 3725 seconds read 62:05. Unlike the label below, this
    // string carries the colour markup.
    totalSystemInfo =
        fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{} FPS: {}{}", scene, inScene,
                    interShownCount, seconds / 60, seconds % 60, tag, lastFPS, tag.empty() ? "" : "</color>");
    mainLabel->text = open ? "Hide" : std::to_string(lastFPS);
    infoPanel->SetActive(open);
    // The interface draws no markup: the colour is told by the label instead.
    info->text = fmt::format("Scene: {} : {} sec\nInter count {}\nFPS: {}", scene, inScene, interShownCount, lastFPS);
    // Repeats the bounds of FpsColourTag; change both together.
    info->color = lastFPS < 15   ? Engine::Color{1, 0.3f, 0.3f, 1}
                  : lastFPS < 50 ? Engine::Color{1, 0.65f, 0.2f, 1}
                                 : Engine::Color{1, 1, 1, 1};
    bool errors = errorsCount > 0;
    errorsButton->gameObject().SetActive(errors);
    copyButton->SetActive(errors);
    errorsLabel->text = "ERRORS: " + std::to_string(errorsCount);
}

ENGINE_REGISTER_COMPONENT(TestHelper);

}  // namespace Qel
