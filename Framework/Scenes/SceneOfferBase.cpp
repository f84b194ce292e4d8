/*
 * Applies the refusal rules of an offer that has its own scene and redirects the transition when
 * the offer shows. TryShow runs its refusals first and calls OnShow last, so a refused offer
 * leaves the loader's target alone. OnComplete closes the round by starting the interval that the
 * next TryShow measures and handing control back to the journey.
 */
#include "Framework/Scenes/SceneOfferBase.h"

#include "Engine/Device/Device.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/SceneOfferExtension.h"

namespace Qel {

using Utility::QelDebugExtensions;

bool SceneOfferBase::IsEmpty()
{
    return IsInvalidScenesList(ScenesListSet()) || IsInvalidOfferScene(OfferScene());
}

bool SceneOfferBase::CanBeShown(const std::string& current)
{
    // A missing list means no scene qualifies.
    auto* scenes = ScenesListSet();
    return Engine::Device::InternetReachability() != Engine::NetworkReachability::NotReachable && scenes &&
           scenes->count(current);
}

OfferReply SceneOfferBase::TryShow(const std::string& current, const std::string& target)
{
    auto offerScene = OfferScene().value_or("");
    if (target == offerScene) {
        QelDebugExtensions::Error(QelDebug::SceneLoader, "You can't call transition to " + offerScene +
                                                             "! You must configure offer handler in CustomSettings "
                                                             "scripts.");
        return OfferReply::Skipped;
    }
    if (current == offerScene) return OfferReply::Skipped;
    if (!allowOnSameScene && current == target) return OfferReply::Skipped;
    if (!IsDelayShowPassed(current)) return OfferReply::Skipped;
    // Opening the offer has effects, so it comes after all the refusals above; a Skipped reply
    // from it also leaves the target as it was.
    OfferReply reply = OnShow(current);
    if (reply == OfferReply::Skipped) return reply;
    SceneLoaderBase::SetTargetScene(offerScene);
    return reply;
}

void SceneOfferBase::OnComplete()
{
    // Stamped before the journey resumes, so offers asked during that journey already see the new
    // interval.
    lastShowTime = static_cast<float>(Engine::Time::TimeSinceStart());
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

std::string SceneOfferBase::target_scene() const
{
    return SceneLoaderBase::GetTargetSceneName();
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current)
{
    // Strictly greater: completed at 100 s with an interval of 65, the offer is refused up to and
    // including 165 s.
    return static_cast<float>(Engine::Time::TimeSinceStart()) > lastShowTime + Interval(current);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::optional<std::string>& scene)
{
    // The missing value is tested first, because the later tests dereference it.
    return !scene || scene->empty() || *scene == SceneLoaderBase::none_scene || !SceneExistInBuild(*scene);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& name)
{
    return Engine::SceneManager::SceneExists(name);
}

}  // namespace Qel
