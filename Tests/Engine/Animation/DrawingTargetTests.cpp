// What the animation area drives in the other areas: fades and tints of everything that draws,
// particles on the draw list, and figures started by timelines.

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/PlayableDirector.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TimelineAsset.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/SceneManager.h"
#include "SkeletonFixture.h"
#include "Tests/Engine/World/WorldFixture.h"

using namespace Engine;

namespace {
void Play(float seconds)
{
    for (float t = 0; t < seconds - 1e-4f; t += 1.f / 60) World::Step(1.f / 60, false);
}

template <class T>
T& Add(const char* name)
{
    return GameObject::Create(name).AddComponent<T>();
}
}  // namespace

// Every drawing component fades through the same interface: half way at half time (out-quad:
// 0.75 of the way), gone at the end, and a colour tween leaves the alpha to the fade.
TEST_F(WorldTest, EveryDrawingComponentFadesAndTints)
{
    struct Case {
        const char* kind;
        std::function<IAlphaTarget&()> make;
    } cases[] = {
        {"SpriteRenderer", []() -> IAlphaTarget& { return Add<SpriteRenderer>("Sprite"); }},
        {"LineRenderer", []() -> IAlphaTarget& { return Add<LineRenderer>("Line"); }},
        {"Image", []() -> IAlphaTarget& { return Add<UI::Image>("Image"); }},
        {"Text", []() -> IAlphaTarget& { return Add<UI::Text>("Text"); }},
        {"CanvasGroup", []() -> IAlphaTarget& { return Add<UI::CanvasGroup>("Group"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.kind);
        IAlphaTarget& target = c.make();
        ASSERT_FLOAT_EQ(target.GetAlpha(), 1);
        Tween::Fade(target, 0, 1);
        Play(0.5f);
        EXPECT_NEAR(target.GetAlpha(), 0.25f, 0.03f);
        Play(0.55f);
        EXPECT_FLOAT_EQ(target.GetAlpha(), 0);
        if (auto* coloured = dynamic_cast<IColorTarget*>(&target)) {
            Tween::Color(*coloured, {0.2f, 0.4f, 0.6f, 1}, 0.2f);
            Play(0.3f);
            Color got = coloured->GetColor();
            EXPECT_NEAR(got.r, 0.2f, 1e-4f);
            EXPECT_NEAR(got.b, 0.6f, 1e-4f);
        }
    }
    // The interface's own tint (a pressed button) is not what fades.
    auto& image = Add<UI::Image>("Tinted");
    image.tint = {0.5f, 0.5f, 0.5f, 1};
    Tween::Fade(image, 0.5f, 0);
    Play(1.f / 60);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
    EXPECT_FLOAT_EQ(image.tint.a, 1);
}

// Particles are drawn like any renderer: one quad each, at the system's layer and order, with
// the sprite's picture (or a plain square), and not at all when disabled.
TEST_F(WorldTest, ParticlesGoOnTheDrawListAtTheirLayerAndOrder)
{
    SortingLayers::Set({"Background", "Default", "Front"});
    Graphics::RegisterResources();
    Write("Scenes/Sparks.xml", R"(<scene><object name="Sparks" position="1 2 0">
        <ParticleSystem playOnAwake="false" rateOverTime="0" startSpeed="0 0" startSize="0.5 0.5"
                        sortingLayer="Front" sortingOrder="7" startLifetime="5 5"/>
      </object></scene>)");
    SceneManager::LoadScene("Sparks");
    Play(3.f / 60);
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_NE(GameObject::FindByName("Sparks"), nullptr);
    auto* sparks = GameObject::FindByName("Sparks")->GetComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->Key().layer, 2);
    EXPECT_EQ(sparks->Key().order, 7);

    DrawList list;
    Graphics::Collect(list);
    EXPECT_TRUE(list.Empty());
    sparks->Emit(3);
    Graphics::Collect(list);
    EXPECT_EQ(list.ItemCount(), 3u);

    Image picture(8, 4);
    sparks->sprite = Sprite::Create(Texture::FromImage(picture));
    list.Clear();
    Graphics::Collect(list);
    EXPECT_EQ(list.ItemCount(), 3u);

    sparks->SetEnabled(false);
    list.Clear();
    Graphics::Collect(list);
    EXPECT_TRUE(list.Empty());
}

// A timeline's animation track starts the figure's own animation on the bound object.
TEST_F(WorldTest, TimelineStartsAnimationsOnARealFigure)
{
    auto& doctor = GameObject::Create("Doctor");
    auto& figure = doctor.AddComponent<SkeletonAnimation>();
    figure.SetData(Testing::LoadFigure());
    std::string error;
    auto asset = TimelineAsset::Parse(R"({"tracks": [{"type": "animation", "name": "Doctor", "clips": [
        {"start": 0, "duration": 0.5, "animation": "wave", "loop": true, "track": 0},
        {"start": 0.5, "duration": 1, "animation": "joy", "track": 0}]}]})",
                                      "doctor.json", error);
    ASSERT_TRUE(asset) << error;
    auto& director = GameObject::Create("Director").AddComponent<PlayableDirector>();
    director.asset = asset;
    director.SetBinding("Doctor", &doctor);
    director.Play();
    Play(0.2f);
    EXPECT_EQ(figure.CurrentName(0), "wave");
    Play(0.5f);
    EXPECT_EQ(figure.CurrentName(0), "joy");
}
