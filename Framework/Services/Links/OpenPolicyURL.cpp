/*
 * Implements both link buttons on one pattern: Link() chooses the address by platform, Start()
 * switches the object off when there is none, and Click() asks Link() again before handing the
 * result to ExternalLink.
 */
#include "Framework/Services/Links/OpenPolicyURL.h"

#include "Engine/Device/Device.h"
#include "Engine/World/GameObject.h"
#include "Framework/Services/Links/ExternalLink.h"
#include "Framework/Services/Links/OpenURL.h"
#include "Framework/Startup/QelSettings.h"

namespace Qel {

namespace {

bool OnIPhone()
{
    return Engine::Device::Platform() == Engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace

std::string OpenPolicyURL::Link() const
{
    const QelSettingsData& settings = QelSettings::Settings();
    if (OnIPhone()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Start()
{
    if (Link().empty()) gameObject().SetActive(false);
}

void OpenPolicyURL::Click(Engine::PointerEventData&)
{
    Services::ExternalLink::Open(Link());
}

std::string OpenURL::Link() const
{
    // An empty override falls back to URL even on iOS, so a scene that needs one page for all
    // platforms fills in URL alone.
    return !overrideForIOS.empty() && OnIPhone() ? overrideForIOS : URL;
}

void OpenURL::Start()
{
    if (Link().empty()) gameObject().SetActive(false);
}

void OpenURL::Click(Engine::PointerEventData&)
{
    Services::ExternalLink::Open(Link());
}

ENGINE_REGISTER_COMPONENT(OpenPolicyURL);
ENGINE_REGISTER_COMPONENT(OpenURL);

}  // namespace Qel
