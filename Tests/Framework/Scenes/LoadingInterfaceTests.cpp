// The loading interface's pieces follow the scene loader's progress while they are enabled.

#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/GameObject.h"
#include "Framework/Scenes/LoadingIndicator.h"
#include "Framework/Scenes/LoadingPercent.h"
#include "Framework/Scenes/LoadingProgressRect.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using namespace Qel;

// Checks the percent text on its own, then hangs a fill image, a text and a bar under one inactive
// parent and moves them through SceneLoaderBase::ChangeLoadProgress. Activating the parent empties
// all three, a progress change then reaches each of them, and deactivating it cuts the fill off
// until the next activation empties it again.
TEST(LoadingPercentFormat, OneDecimalAndThePercentSign)
{
    EXPECT_EQ(LoadingPercent::Format(0.01f), "1.0%");
    EXPECT_EQ(LoadingPercent::Format(0.456f), "45.6%");
    EXPECT_EQ(LoadingPercent::Format(1), "100.0%");
    // NaN is treated as no progress, so a bad ratio never prints as "nan%".
    EXPECT_EQ(LoadingPercent::Format(std::numeric_limits<float>::quiet_NaN()), "0.0%");
}

TEST_F(FrameworkTest, TheLoadingPiecesStartEmptyFollowTheProgressAndStopWhenDisabled)
{
    auto& loading = Engine::GameObject::Create("Loading");
    loading.AddComponent<Engine::UI::RectTransform>();
    // The parent goes inactive before the pieces are added, so adding them does not enable them
    // and the authored values survive until the first showing.
    loading.SetActive(false);
    auto& fillObject = Engine::GameObject::Create("Acorn", &loading);
    auto& fill = fillObject.AddComponent<Engine::UI::Image>();
    fillObject.AddComponent<LoadingIndicator>();
    auto& textObject = Engine::GameObject::Create("Percent", &loading);
    auto& text = textObject.AddComponent<Engine::UI::Text>();
    text.text = "authored";
    textObject.AddComponent<LoadingPercent>();
    auto& barObject = Engine::GameObject::Create("Bar", &loading);
    auto& bar = barObject.AddComponent<Engine::UI::RectTransform>();
    bar.anchorMax = {1, 1};
    barObject.AddComponent<LoadingProgressRect>();
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);  // untouched until shown

    loading.SetActive(true);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0);
    EXPECT_EQ(text.text, "");
    // The bar is driven by anchorMax.x alone: it goes from 1 to 0 and later to 0.4, while y keeps
    // the authored 1.
    EXPECT_EQ(bar.anchorMax, (Engine::Vec2{0, 1}));

    SceneLoaderBase::ChangeLoadProgress(0.4f);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.4f);
    EXPECT_EQ(text.text, "40.0%");
    EXPECT_EQ(bar.anchorMax, (Engine::Vec2{0.4f, 1}));

    loading.SetActive(false);
    // This report comes while the pieces are disabled, so the fill keeps 0.4.
    SceneLoaderBase::ChangeLoadProgress(0.9f);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.4f);
    // Shown again for the next load: empty again.
    loading.SetActive(true);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0);
}

}  // namespace
