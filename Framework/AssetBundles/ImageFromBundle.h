#pragma once
// An interface image whose picture comes from a content bundle, by name; for a bundle of one
// language per file it follows the language as its voices arrive. Without the picture the image
// keeps what the scene gave it.

#include <string>

#include "Engine/World/Schema.h"
#include "Framework/AssetBundles/BundleBehaviour.h"
#include "Framework/Startup/Language.h"

namespace Qel::AssetBundles {

class ImageFromBundle : public BundleBehaviour {
    ENGINE_COMPONENT(ImageFromBundle, BundleBehaviour)
public:
    std::string sprite_name;
    int bundle = 0;

    static void Reflect(Engine::Schema<ImageFromBundle>& s)
    {
        s.Field("sprite_name", &Self::sprite_name).Field("bundle", &Self::bundle);
    }

    void Init() override {}
    void Refresh(Languages::Language lang);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool following = false;
};

}  // namespace Qel::AssetBundles
