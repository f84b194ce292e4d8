#pragma once
// A button that opens the privacy policy or, with `openTermsOfUse`, the terms of use of the
// project settings, the iOS link on iOS. A button whose link is empty switches its object off.

#include <string>

#include "Engine/World/Schema.h"
#include "Framework/Controls/PointerClickBase.h"

namespace Qel {

class OpenPolicyURL : public PointerClickBase {
    ENGINE_COMPONENT(OpenPolicyURL, PointerClickBase)
public:
    bool openTermsOfUse = false;

    static void Reflect(Engine::Schema<OpenPolicyURL>& s) { s.Field("openTermsOfUse", &Self::openTermsOfUse); }

    std::string Link() const;

protected:
    void Start() override;
    void Click(Engine::PointerEventData&) override;
};

}  // namespace Qel
