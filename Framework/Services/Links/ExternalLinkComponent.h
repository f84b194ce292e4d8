#pragma once
// The older form of an external-link view kept for scene files that still carry it: it joins the
// ordered views while enabled, under everything when static (order -100) or above everything, and
// raises its show or hide event whenever its visibility changes. New scenes use OrderedSceneObject.

#include "Engine/World/Component.h"
#include "Engine/World/SceneEvent.h"
#include "Engine/World/Schema.h"
#include "Framework/UI/IOrderedView.h"

namespace Qel {

// The even older interfaces; nothing implements them any more.
class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    virtual bool IsStatic() = 0;
    virtual void Show(bool visible) = 0;
};
class IExternalLink : public IExternalLinkView {};

// Registration now goes through the ordered views; these stay for old callers and do nothing.
struct ExternalLinksManager {
    static void AddLink(IExternalLinkView*) {}
    static void DeleteLink(IExternalLinkView*) {}
};

class ExternalLinkComponent : public Engine::Component, public IOrderedView {
    ENGINE_COMPONENT(ExternalLinkComponent, Engine::Component)
public:
    static constexpr int staticOrder = -100;

    bool is_static = false;
    Engine::SceneEvent<> OnExternalLinkShow;
    Engine::SceneEvent<> OnExternalLinkHide;

    static void Reflect(Engine::Schema<ExternalLinkComponent>& s)
    {
        s.Field("is_static", &Self::is_static)
            .Field("OnExternalLinkShow", &Self::OnExternalLinkShow)
            .Field("OnExternalLinkHide", &Self::OnExternalLinkHide);
    }

    bool IsStatic() const { return is_static; }
    void Show(bool visible) { OnVisibilityChanged(visible); }
    void OnVisibilityChanged(bool visible) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Qel
