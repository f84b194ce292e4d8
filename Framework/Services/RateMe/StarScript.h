#pragma once
// One star of the rate-me dialog. A press announces the star's flag and its horizontal place to
// every star and to the service; each star then lights when it stands at or left of the pressed one.

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Image;
}

namespace Qel::RateMePlugin {

class StarScript : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_COMPONENT(StarScript, Engine::Component)
public:
    static constexpr float unlitAlpha = 100.f / 255.f;
    // The star's flag and its world x.
    static inline Engine::Event<bool, float> OnStarClicked;

    bool positive = false;

    static void Reflect(Engine::Schema<StarScript>& s) { s.Field("positive", &Self::positive); }

    void OnPointerDown(Engine::PointerEventData& e) override;
    virtual void SetActive(bool lit);

protected:
    void Awake() override;
    void OnEnable() override;
    Engine::UI::Image* StarImage() const;

private:
    void Check(bool positive, float x);
    Engine::Ref<Engine::UI::Image> image;
};

}  // namespace Qel::RateMePlugin
