// The scene loader and its transitions, driven frame by frame over scene files of the test.

#include <gtest/gtest.h>

#include "../FrameworkFixture.h"
#include "Engine/World/Probe.h"
#include "Engine/World/Scene.h"
#include "Framework/Scenes/LoadableEnumerator.h"
#include "Framework/Scenes/LoadableObject.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/SceneLoaderLinks.h"
#include "Framework/Scenes/SceneOfferBase.h"
#include "Framework/Scenes/TransitionHandler.h"
#include "Framework/Startup/QelSettings.h"

using namespace Qel;

namespace {

// An offer that answers what the test says and records each question.
class ScriptedOffer : public ISceneOffer {
public:
    // The vector is borrowed and shared by the offers of a test, so it shows the order across all
    // of them. It has to outlive the last question.
    ScriptedOffer(int p, OfferReply r, std::vector<int>* asked, bool competing = false)
        : priority_(p), reply_(r), asked_(asked), competing_(competing)
    {
    }
    bool IsEmpty() override { return false; }
    bool IsValid() override { return valid; }
    std::int32_t priority() override { return priority_; }
    OfferReply TryShow(const std::string&, const std::string&) override
    {
        // The question is recorded before the throw, so an offer that breaks still appears among
        // those asked.
        asked_->push_back(priority_);
        if (throws) throw std::runtime_error("offer broke");
        // Changing the target in the middle of a transition is what turns the answer into a
        // redirect: the loader goes to "Offer" and keeps the requested scene as the suspended one.
        if (reply_ == OfferReply::ShownNoAds) SceneLoaderBase::SetTargetScene("Offer");
        return reply_;
    }
    bool CanBeShown(const std::string&, const std::string&) override { return canShow; }
    const std::set<std::string>* ScenesList() override { return nullptr; }
    std::optional<std::string> OfferScene() override { return "Offer"; }
    bool type() override { return competing_; }

    bool valid = true, canShow = true, throws = false;

private:
    int priority_;
    OfferReply reply_;
    std::vector<int>* asked_;
    bool competing_;
};

// Gives each test a small world of four scenes with A active, and replaces the loader's links with
// recorders. A request then runs through a simulated cover, the offers, the queued loadables and
// the scene load, while the fades, progress values, obscured events and warnings collect in the
// members below. Tests advance it by hand with Frames or RunUntilFree, because nothing moves
// between frames on its own.
class SceneLoaderTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        for (auto name : {"A", "B", "MainMenu", "Offer"})
            WriteContent(std::string("Scenes/") + name + ".xml",
                         "<scene><object name=\"In" + std::string(name) + "\"/></scene>");
        // The names "Nowhere" and "Missing" used by the fallback tests have neither a scene file
        // nor an entry here.
        WriteContent("Scenes/BuildList.txt", "InitScene\nA\nB\nMainMenu\nOffer\n");
        // Both settings are expected later: MainMenu is where an unknown target ends up, and 0.5
        // is the duration of the darkening fade.
        WriteContent("ProjectSettings.json", R"({"first_scene_name": "MainMenu", "transition_duration": 0.5})");
        Engine::SceneManager::LoadScene("A");
        Frames(1);
        auto& links = SceneLoaderLinks::Current();
        // A cover that takes the given time and records what it was asked.
        links.fade = [this](FadeType, float target, float duration, Action done, bool, Engine::Color) {
            fades.push_back({target, duration});
            // A cover without duration finishes inside the call. Starting a routine for it would
            // add a delay and break the test that expects the offers to be asked one frame after
            // the request.
            if (duration <= 0)
                done();
            else
                Engine::Routines::Start([](float d, Action* cb) -> Engine::Routine {
                    // The duration and the pointer are parameters, so they are copied into the
                    // coroutine's own frame. Captures would live in the temporary lambda, which is
                    // gone by the time the wait ends. The action behind the pointer stays alive in
                    // kept.
                    co_await Engine::Seconds(d);
                    (*cb)();
                }(duration, Keep(std::move(done))));
        };
        links.showNoConnection = [this] { ++noConnection; };
        // Removal works by equality, so the loader has to hand back a delegate equal to the one it
        // added. An empty adListeners therefore proves that it unsubscribed.
        links.listenAdVisibility = [this](const Delegate<void(bool)>& l, bool add) {
            if (add)
                adListeners.push_back(l);
            else
                std::erase(adListeners, l);
        };
        // The flag is read at the time of the call, so a test can open or close the advert halfway
        // through a transition.
        links.fullscreenAdVisible = [this] { return adVisible; };
        SceneLoaderBase::AddLoadProgressListener([this](float p) { progress.push_back(p); });
        SceneLoaderBase::OnScreenObscured() += [this] { ++obscured; };
    }
    Action* Keep(Action a)
    {
        // Each action gets its own allocation, so the returned pointer stays valid when the vector
        // grows and moves its elements. It lasts as long as the fixture.
        kept.push_back(std::make_unique<Action>(std::move(a)));
        return kept.back().get();
    }
    std::string Active() const { return Engine::SceneManager::GetActiveScene().Name(); }
    void RunUntilFree(int limit = 600)
    {
        // The limit keeps a stuck transition from hanging the test. Reaching it is not reported
        // here, so callers check the active scene or the loading flag afterwards.
        for (int i = 0; i < limit && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
    }

    struct Fade {
        float target, duration;
    };
    std::vector<Fade> fades;
    std::vector<float> progress;
    std::vector<std::unique_ptr<Action>> kept;
    std::vector<Delegate<void(bool)>> adListeners;
    bool adVisible = false;
    int obscured = 0, noConnection = 0;
};

TEST_F(SceneLoaderTest, SwitchDarkensReportsProgressLoadsAndClears)
{
    int fadedIn = 0;
    Engine::Probe::fadedIn.Add(nullptr, [&](const std::string& scene) {
        EXPECT_EQ(scene, "B");
        ++fadedIn;
    });
    // The request marks the loader busy at once, before any frame has run, which is why the second
    // request below already finds a transition in progress.
    auto handle = SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(handle);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    // A second request in the same frame joins the first and says so.
    EXPECT_EQ(SceneLoaderBase::SwitchToScene("A"), handle);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "There is still a transition to the scene"));
    RunUntilFree();
    EXPECT_EQ(Active(), "B");
    Frames(40);  // the screen clears
    // One transition makes two fades, to 1 before the load and to 0 after it. The refused request
    // for A adds none.
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_FLOAT_EQ(fades[0].target, 1);
    EXPECT_FLOAT_EQ(fades[0].duration, 0.5f);
    EXPECT_FLOAT_EQ(fades[1].target, 0);
    EXPECT_EQ(obscured, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.front(), 0.01f);
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    // Only the last report may reach 1; everything between the first and the last is capped at
    // 0.95, with a little slack for float rounding. For reports of 0.01, 0.5, 0.95 and 1 the loop
    // looks at 0.5 and 0.95. Writing i + 1 < size() also avoids subtracting from an unsigned size.
    for (std::size_t i = 1; i + 1 < progress.size(); ++i) EXPECT_LE(progress[i], 0.95f + 1e-6f);
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");
    EXPECT_EQ(fadedIn, 1);
}

TEST_F(SceneLoaderTest, RefusedRequestsGiveAnInertHandle)
{
    for (std::string target : {"", "None"}) {
        auto handle = SceneLoaderBase::SwitchToScene(target);
        // The handle tests false, yet its arrow operator still leads to an object that accepts
        // chained options. Callers can therefore configure a request without first checking
        // whether it was accepted.
        EXPECT_FALSE(handle);
        handle->FadeInDuration(0).AllowSceneActivation(false);  // harmless
    }
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    // One error for each of the two refused requests.
    EXPECT_EQ(LinesAt(Engine::LogLevel::Error).size(), 2u);
}

TEST_F(SceneLoaderTest, UnknownTargetFallsBackToTheFirstSceneAndAMissingFirstSceneEndsTheTransition)
{
    SceneLoaderBase::SwitchToScene("Nowhere");
    RunUntilFree();
    // The unknown name is replaced by first_scene_name, and since MainMenu loads, no warning is
    // due.
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(noConnection, 0);

    // Now the target and the fallback are the same absent scene, so the replacement has nowhere
    // left to go. The transition has to end by itself, leave MainMenu active and show one warning.
    QelSettings::Settings().first_scene_name = "Missing";
    SceneLoaderBase::SwitchToScene("Missing");
    RunUntilFree();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel()) << "the loader takes requests again";
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(noConnection, 1);
    int errors = 0;
    for (auto& l : LinesAt(Engine::LogLevel::Error))
        errors += l.find("First scene Missing are not found.") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(SceneLoaderTest, ActivationWaitsUntilAllowed)
{
    auto handle = SceneLoaderBase::SwitchToScene("B");
    // Permission is withdrawn right after the request, before a frame can activate anything. While
    // it is held back the loader stays busy and A stays active; calling the same method without an
    // argument gives the permission again.
    handle->AllowSceneActivation(false);
    Frames(120);
    EXPECT_EQ(Active(), "A");
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    handle->AllowSceneActivation();
    RunUntilFree();
    EXPECT_EQ(Active(), "B");
}

TEST_F(SceneLoaderTest, ZeroFadeAsksTheOffersInTheFrameAfterTheRequest)
{
    std::vector<int> asked;
    SceneLoaderBase::AddOffer(std::make_shared<ScriptedOffer>(10, OfferReply::Skipped, &asked));
    SceneLoaderBase::SwitchToScene("B", TransitionMethod::None);
    // The offers are not asked inside SwitchToScene, so a caller can still adjust the handle
    // before the transition proceeds.
    EXPECT_TRUE(asked.empty());
    Frames(1);
    EXPECT_EQ(asked.size(), 1u);
    // The obscured event is raised for a transition without a fade as well, so listeners need no
    // special case for it.
    EXPECT_EQ(obscured, 1);
}

TEST_F(SceneLoaderTest, OffersAreAskedHighestFirstAndARedirectSuspendsTheTarget)
{
    std::vector<int> asked;
    // The offers are added in the order 40, 500, 50, 90, 80, so only sorting by priority can
    // produce the order expected below.
    auto broken = std::make_shared<ScriptedOffer>(500, OfferReply::Skipped, &asked);
    broken->throws = true;
    auto invalid = std::make_shared<ScriptedOffer>(90, OfferReply::Skipped, &asked);
    invalid->valid = false;
    SceneLoaderBase::AddOffer(std::make_shared<ScriptedOffer>(40, OfferReply::Skipped, &asked));
    SceneLoaderBase::AddOffer(broken);
    SceneLoaderBase::AddOffer(std::make_shared<ScriptedOffer>(50, OfferReply::ShownNoAds, &asked, true));
    SceneLoaderBase::AddOffer(invalid);
    SceneLoaderBase::AddOffer(std::make_shared<ScriptedOffer>(80, OfferReply::Skipped, &asked));
    SceneLoaderBase::SwitchToScene("B");
    RunUntilFree();
    // 500 is asked first and throws, which counts as a skip. 90 is invalid and is passed over
    // without a question, 80 skips, and 50 redirects. The redirect ends the round, so 40 is never
    // asked.
    EXPECT_EQ(asked, (std::vector<int>{500, 80, 50}));
    EXPECT_EQ(Active(), "Offer");
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "B");
    // Five were added and only the invalid one goes. The offer that threw stays in the list.
    EXPECT_EQ(SceneLoaderBase::OffersList()->size(), 4u) << "the invalid offer is dropped";
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "offer broke"));
}

TEST_F(SceneLoaderTest, AnAdvertOfferHoldsTheLoadUntilItCloses)
{
    std::vector<int> asked;
    SceneLoaderBase::AddOffer(std::make_shared<ScriptedOffer>(-300, OfferReply::ShowWithAds, &asked, true));
    // The advert counts as visible before the request, so the transition finds it open and has a
    // closing to wait for.
    adVisible = true;
    SceneLoaderBase::SwitchToScene("B");
    Frames(90);
    EXPECT_EQ(Active(), "A");
    ASSERT_EQ(adListeners.size(), 1u);
    // The flag drops before the listener is told, so the loader sees a closed advert whether it
    // uses the argument or asks the link.
    adVisible = false;
    adListeners[0](false);
    RunUntilFree();
    EXPECT_EQ(Active(), "B");
    EXPECT_TRUE(adListeners.empty());

    // An advert that failed before the transition listened holds nothing.
    SceneLoaderBase::SwitchToScene("A");
    // The advert flag is still down, so no closing will ever be announced. A loader that waited
    // for one would use up the 200 frames and leave B active.
    RunUntilFree(200);
    EXPECT_EQ(Active(), "A");
}

TEST_F(SceneLoaderTest, StopEndsATransitionThatHasNotBegunToLoad)
{
    SceneLoaderBase::SwitchToScene("B");
    // Two frames lie well inside the half-second fade, so the screen is not yet covered and
    // loading has not begun.
    Frames(2);  // darkening
    TransitionHandler::Stop();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    // These frames leave time for the cover to run out. A late finish must not revive the stopped
    // transition, so A stays active and the obscured event is never raised.
    Frames(90);
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(obscured, 0);
}

// An item that takes a given number of frames, or throws.
class FrameItem : public LoadableObject {
public:
    FrameItem(std::string id, int frames, bool throws = false)
        : LoadableObject(std::move(id)), frames_(frames), throws_(throws)
    {
    }
    // An item of zero frames reports itself complete, which also avoids dividing by zero.
    float progress() const override { return frames_ ? static_cast<float>(ran) / static_cast<float>(frames_) : 1.f; }
    int ran = 0, started = 0;

protected:
    Engine::Routine GetInstruction() override
    {
        // Counted in the call itself and not in the coroutine body, so it tells how often the
        // loader asked for a routine, whatever became of that routine.
        ++started;
        return [](FrameItem* self) -> Engine::Routine {
            for (; self->ran < self->frames_; ++self->ran) {
                // The throw comes in the first pass, before ran is increased, so a throwing item
                // never gets past zero progress.
                if (self->throws_) throw std::runtime_error("download broke");
                co_await Engine::NextFrame{};
            }
        }(this);
    }

private:
    int frames_;
    bool throws_;
};

TEST_F(SceneLoaderTest, LoadablesAreWaitedForOnceEachAndAFailureCountsAsPassed)
{
    auto slow = std::make_shared<FrameItem>("slow", 30);
    auto broken = std::make_shared<FrameItem>("broken", 5, true);
    // Both items are queued before the request, and the transition to B then takes them from the
    // loader's list.
    slow->LoadForNextScene();
    broken->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("B");
    RunUntilFree();
    EXPECT_EQ(Active(), "B");
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(slow->started, 1);
    // A failed item is neither retried nor allowed to block the load: its exception is logged and
    // the loader moves on.
    EXPECT_EQ(broken->started, 1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "download broke"));
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
    EXPECT_TRUE(slow->isDone());
    // The load waited for the item: the scene appeared only after its 30 frames.
    EXPECT_GE(slow->ran, 30);
}

TEST_F(SceneLoaderTest, AnItemForSomeScenesQueuesItselfOnlyOnTheWayIntoThem)
{
    auto item = std::make_shared<FrameItem>("for-b", 3);
    // The item is never queued by the test. Naming B is enough for it to join the transition when
    // B is the target, and started stays 0 on the way to A and to MainMenu.
    item->SetNecessaryFor({"B"});
    SceneLoaderBase::SwitchToScene("A");  // A to A: not for it
    RunUntilFree();
    EXPECT_EQ(item->started, 0);
    SceneLoaderBase::SwitchToScene("MainMenu");
    RunUntilFree();
    EXPECT_EQ(item->started, 0);
    SceneLoaderBase::SwitchToScene("B");
    RunUntilFree();
    EXPECT_EQ(item->started, 1);
    EXPECT_TRUE(item->isDone());
}

TEST(LoadableObjectTest, BytesReadInTheUnitOfTheTotal)
{
    // The total alone picks the unit, and both numbers are divided by it. 800 is below 1024 and
    // stays in bytes. 1048575 is one short of a megabyte, so it stays in Kb and 1023.999 rounds to
    // 1024. 3407872 / 1048576 gives 3.25, with 1572864 giving 1.5 beside it.
    struct Case {
        std::int64_t current, total;
        const char* text;
    } cases[] = {
        {0, 0, "0/0 b"},
        {500, 800, "500/800 b"},
        {512, 1024, "0.5/1 Kb"},
        {1048575, 1048575, "1024/1024 Kb"},
        {1572864, 3407872, "1.5/3.25 Mb"},
    };
    for (auto& c : cases) EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text);
}

TEST(LoadableObjectTest, OnlyWellFormedHttpsAddressesAreValid)
{
    struct Item : LoadableObject {
        using LoadableObject::LoadableObject;
        float progress() const override { return 0; }
        Engine::Routine GetInstruction() override { return {}; }
    };
    EXPECT_TRUE(Item("https://example.org/bundles/a.bin?v=2").IsValidURL());
    // Among the refused forms are plain http, a relative path, a scheme with no host and a host
    // containing a space.
    for (auto bad : {"http://example.org/a", "bundles/a.bin", "", "https://", "https://exa mple.org/"})
        EXPECT_FALSE(Item(bad).IsValidURL()) << bad;
}

// An offer with a scene of its own.
class DialogOffer : public SceneOfferBase {
public:
    // The pointer leads into the offer itself, so it is valid only while the offer lives.
    const std::set<std::string>* ScenesListSet() override { return &scenes; }
    std::int32_t priority() override { return 50; }
    bool type() override { return true; }
    std::optional<std::string> OfferScene() override { return "Offer"; }
    std::set<std::string> scenes{"A"};
};

TEST_F(SceneLoaderTest, SceneOfferShowsOncePerIntervalAndResumesToTheSuspendedScene)
{
    auto offer = std::make_shared<DialogOffer>();
    SceneLoaderBase::AddOffer(offer);
    SceneLoaderBase::SwitchToScene("B");
    RunUntilFree();
    EXPECT_EQ(Active(), "Offer");
    // Completing the offer starts the next transition by itself, towards the suspended B, so the
    // test makes no request of its own here.
    offer->OnComplete();
    RunUntilFree();
    EXPECT_EQ(Active(), "B");

    // Going back to A makes the next switch the same A to B that showed the offer before. Only the
    // time since that showing differs.
    SceneLoaderBase::SwitchToScene("A");
    RunUntilFree();
    SceneLoaderBase::SwitchToScene("B");
    RunUntilFree();
    EXPECT_EQ(Active(), "B") << "within 65 s of its last showing";

    // Switching straight into the offer's scene is refused by the offer.
    EXPECT_EQ(offer->TryShow("A", "Offer"), OfferReply::Skipped);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "You can't call transition to Offer!"));
}

}  // namespace
