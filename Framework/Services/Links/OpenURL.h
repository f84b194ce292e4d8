#pragma once
// A button that opens a configurable page, another one on iOS when `overrideForIOS` is set. The
// links are scene data and empty by default; a button with no link to open switches its object off.

#include <string>

#include "Engine/World/Schema.h"
#include "Framework/Controls/PointerClickBase.h"

namespace Qel {

class OpenURL : public PointerClickBase {
    ENGINE_COMPONENT(OpenURL, PointerClickBase)
public:
    std::string URL;
    std::string overrideForIOS;

    static void Reflect(Engine::Schema<OpenURL>& s)
    {
        s.Field("URL", &Self::URL);
        s.Field("overrideForIOS", &Self::overrideForIOS);
    }

    std::string Link() const;

protected:
    void Start() override;
    void Click(Engine::PointerEventData&) override;
};

}  // namespace Qel
