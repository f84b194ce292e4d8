/*
 * Moves a component through its life by way of Activate, Deactivate, SetEnabled and Kill. They
 * meet in Enter and Leave, where live_ keeps OnEnable and OnDisable paired however often they are
 * called. Routines end with deactivation or death, but go on when only the enabled flag is
 * cleared.
 */
#include "Engine/World/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/World/Guard.h"
#include "Engine/World/WorldAccess.h"

namespace Engine {

Component::~Component() = default;

std::string Component::Describe() const
{
    return (owner_ ? owner_->Path() : std::string("?")) + " (" + TypeName() + ")";
}

bool Component::IsActiveAndEnabled() const
{
    return Alive() && enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled || !Alive()) return;
    enabled_ = enabled;
    // Before Awake only the flag changes; Activate reads it later and enters if it is set.
    if (!awoken_) return;
    if (enabled && owner_->ActiveInHierarchy())
        Enter();
    else if (!enabled)
        Leave();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!Alive() || !owner_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("{}: a routine cannot start on an inactive object", Describe());
        return {};
    }
    return Routines::Start(std::move(routine), this);
}

void Component::Update()
{
    wantsUpdate_ = false;
}
void Component::LateUpdate()
{
    wantsLateUpdate_ = false;
}

void Component::Activate()
{
    if (!Alive()) return;
    if (!awoken_) {
        awoken_ = true;
        Guarded([this] { return Describe() + " Awake"; }, [this] { Awake(); });
        // Awake may have destroyed this component, and a dead one must not be enabled.
        if (!Alive()) return;
    }
    if (enabled_) Enter();
}

void Component::Deactivate()
{
    Leave();
    Routines::StopOwnedBy(this);
}

void Component::Enter()
{
    if (live_ || !Alive()) return;
    // Set before OnEnable runs, so a SetEnabled(false) inside that hook finds live_ true and
    // leaves properly.
    live_ = true;
    WorldAccess::Enlist(*this);
    Guarded([this] { return Describe() + " OnEnable"; }, [this] { OnEnable(); });
}

void Component::Leave()
{
    if (!live_) return;
    live_ = false;
    WorldAccess::Discharge(*this);
    // Listeners go before OnDisable, so events raised by that hook no longer reach them.
    auto removers = std::move(whileEnabled_);
    whileEnabled_.clear();
    for (auto& remove : removers) remove();
    Guarded([this] { return Describe() + " OnDisable"; }, [this] { OnDisable(); });
}

void Component::Kill()
{
    if (!Alive()) return;
    Leave();
    Routines::StopOwnedBy(this);
    if (awoken_) Guarded([this] { return Describe() + " OnDestroy"; }, [this] { OnDestroy(); });
    MarkDead();
}

}  // namespace Engine
