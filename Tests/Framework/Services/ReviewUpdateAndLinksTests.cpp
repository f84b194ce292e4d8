// The store's review and update through the phone's plug-ins, and the link buttons.

#include <gtest/gtest.h>

#include "Engine/Device/NativeBridge.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/GameObject.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Services/Links/ExternalLink.h"
#include "Framework/Services/Links/OpenPolicyURL.h"
#include "Framework/Services/Links/OpenURL.h"
#include "Framework/Services/Review/InAppReview.h"
#include "Framework/Services/Review/InAppUpdate.h"
#include "Framework/Services/Review/InAppUpdateLoadable.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Timing/RoutineHost.h"
#include "Tests/Framework/Services/PhoneFixture.h"

namespace Qel {
namespace {

using Services::ExternalLink;
using Services::InAppReview;
using Services::InAppUpdate;

class ReviewTest : public PhoneTest {
protected:
    // Each opened link is the first argument of a call to the opener class. std::get and at throw
    // when that argument is missing or is not a string, so a changed call fails the test instead
    // of passing unseen.
    std::vector<std::string> Opened(Engine::SimulatedPhone& phone)
    {
        std::vector<std::string> out;
        for (auto& c : CallsOf(phone, ExternalLink::phoneOpener)) out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }
};

TEST_F(ReviewTest, OnTheDesktopTheStoreLinkIsOnlyLoggedAndTheCallbackRunsAtOnce)
{
    int done = 0;
    InAppReview::Launch([&] { ++done; });
    // No frame has run yet, so the callback must have come from inside Launch.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Open URL: "));
}

TEST_F(ReviewTest, ACompletedReviewCallsBackOnTheNextFrame)
{
    auto& phone = Phone();
    int done = 0;
    InAppReview::Launch([&] { ++done; });
    // The plug-in has already been called at this point, yet the callback is held back, so code
    // after Launch runs before it.
    EXPECT_EQ(done, 0);
    ASSERT_EQ(CallsOf(phone, InAppReview::bridgeClass).size(), 1u);
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Opened(phone).empty());
}

TEST_F(ReviewTest, AFailedReviewOpensTheStorePageThenCallsBack)
{
    auto& phone = Phone();
    phone.Behaviour(Engine::PhoneService::Review).fail = true;
    // The list notes how many pages were open at the moment of the callback. One entry shows a
    // single callback, and its value of 1 shows that the page came first.
    std::vector<std::size_t> openedWhenCalledBack;
    InAppReview::Launch([&] { openedWhenCalledBack.push_back(Opened(phone).size()); });
    Frames(2);
    ASSERT_EQ(openedWhenCalledBack.size(), 1u);
    EXPECT_EQ(openedWhenCalledBack[0], 1u) << "the store page opens before the callback";
    // rfind with a start of 0 can match only at the beginning, so a result of 0 means that the
    // link has this prefix. The application id after it is left unchecked.
    EXPECT_EQ(Opened(phone).at(0).rfind("market://details?id=", 0), 0u);
}

TEST_F(ReviewTest, AMissingPlugInCountsAsAFailedReview)
{
    auto& phone = Phone();
    // Only the review class is taken away, after the phone is set up. Launch fails at the call
    // itself, while the opener is still there to record the store page.
    Engine::NativeBridge::Unregister(InAppReview::bridgeClass);
    int done = 0;
    InAppReview::Launch([&] { ++done; });
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "Launch In-App review failed"));
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Opened(phone).size(), 1u);
}

class UpdateTest : public PhoneTest {};

TEST_F(UpdateTest, OnTheDesktopNothingIsQueued)
{
    InAppUpdate::Init();
    EXPECT_EQ(InAppUpdate::Current(), nullptr);
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
}

TEST_F(UpdateTest, TheFirstTransitionWaitsUntilThePlugInLetsTheGameGoOn)
{
    Engine::DeviceSettings settings;
    // The download size gives the progress text something to report. Before any answer that text
    // is the placeholder \"...\", and the last check wants it replaced.
    settings.updateDownloadBytes = 4000;
    auto& phone = Phone(settings);
    phone.Behaviour(Engine::PhoneService::Update).timing = Engine::AnswerTiming::OtherThread;
    InAppUpdate::Init();
    auto item = InAppUpdate::Current();
    ASSERT_TRUE(item);
    ASSERT_EQ(SceneLoaderBase::Loadables().size(), 1u);
    EXPECT_EQ(item->identifier(), "Update application version");
    EXPECT_EQ(item->GetProgressBytesString(), "...");
    EXPECT_FALSE(item->isDone());

    // The item makes progress only while its enumerator runs as a routine. The answer comes from
    // another thread, so frames must follow Finish for the routine to notice it.
    RoutineHost::Start(item->GetEnumerator());
    phone.Answers().Finish();
    Frames(2);
    EXPECT_TRUE(item->isDone());
    EXPECT_FLOAT_EQ(item->progress(), 1.f);
    EXPECT_NE(item->GetProgressBytesString(), "...");
}

TEST_F(UpdateTest, ASilentPlugInIsGivenUpAfterTenSeconds)
{
    auto& phone = Phone();
    phone.Behaviour(Engine::PhoneService::Update).timing = Engine::AnswerTiming::Late;
    // The answer is put at 1000 seconds, far outside the test, so only the time limit can finish
    // the item.
    phone.Behaviour(Engine::PhoneService::Update).delaySeconds = 1000;
    InAppUpdate::Init();
    auto item = InAppUpdate::Current();
    RoutineHost::Start(item->GetEnumerator());
    // The checks fall at 9 and 10.5 seconds, on either side of the ten-second limit.
    RunFor(9);
    EXPECT_FALSE(item->isDone());
    RunFor(1.5f);
    EXPECT_TRUE(item->isDone());
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "update check gave no answer"));
}

TEST_F(UpdateTest, AFailingCheckLetsTheGameGoOn)
{
    auto& phone = Phone();
    phone.Behaviour(Engine::PhoneService::Update).fail = true;
    InAppUpdate::Init();
    auto item = InAppUpdate::Current();
    RoutineHost::Start(item->GetEnumerator());
    // One frame is enough, which shows that a failed check ends the wait at once instead of
    // running into the ten-second limit.
    Frames(1);
    EXPECT_TRUE(item->isDone());
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "Check app version"));
}

class LinkButtonTest : public PhoneTest {};

TEST_F(LinkButtonTest, AButtonWithoutALinkHidesItselfAndOneWithALinkOpensIt)
{
    auto& phone = Phone();
    // The buttons read their links on the first frame, not when they are added. The policy link
    // and the terms flag therefore have to be set before Frames(1).
    QelSettings::Settings().android_policy_url = "https://policy.test/privacy";
    auto& policy = Engine::GameObject::Create("Policy");
    policy.AddComponent<OpenPolicyURL>();
    auto& terms = Engine::GameObject::Create("Terms");
    terms.AddComponent<OpenPolicyURL>().openTermsOfUse = true;
    auto& page = Engine::GameObject::Create("Page");
    auto& open = page.AddComponent<OpenURL>();
    Frames(1);
    EXPECT_TRUE(policy.ActiveSelf());
    EXPECT_FALSE(terms.ActiveSelf()) << "the terms link is empty by default";
    EXPECT_FALSE(page.ActiveSelf());

    Engine::PointerEventData click;
    // The handler is called directly, so the test does not depend on layout or hit testing.
    policy.GetComponent<OpenPolicyURL>()->OnPointerClick(click);
    auto calls = CallsOf(phone, ExternalLink::phoneOpener);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "https://policy.test/privacy");

    // The hidden page's object still exists, so the reference stays usable. Link() chooses anew on
    // each call: the general URL on the phone, the override once the platform is IPhonePlayer, and
    // the general URL again when that override is empty.
    open.URL = "https://a.test/";
    open.overrideForIOS = "https://i.test/";
    EXPECT_EQ(open.Link(), "https://a.test/");
    Engine::Device::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(open.Link(), "https://i.test/");
    open.overrideForIOS.clear();
    EXPECT_EQ(open.Link(), "https://a.test/");
}

}  // namespace
}  // namespace Qel
