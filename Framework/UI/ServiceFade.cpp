#include "Framework/UI/ServiceFade.h"

#include <list>

#include "Engine/World/RunStatic.h"
#include "Framework/Debug/CatchedException.h"
#include "Framework/UI/IFadeCallbackReceiver.h"

namespace Qel {

namespace {
Engine::RunStatic<std::list<IFadeCallbackReceiver*>> receivers;

bool Same(const IFadeCallbackReceiver* listed, const IFadeCallbackReceiver* r)
{
    try {
        return listed->Equals(*r);
    } catch (...) {
        CatchedException::LogCurrent("ServiceFade");
        return false;
    }
}

template <class Call>
void Raise(Call call)
{
    auto& list = *receivers;
    for (auto it = list.begin(); it != list.end();) {
        auto next = std::next(it);
        try {
            call(**it);
        } catch (...) {
            CatchedException::LogCurrent("ServiceFade");
        }
        it = next;
    }
}
}  // namespace

void ServiceFade::AddReceiver(IFadeCallbackReceiver* r)
{
    if (!r) return;
    for (auto* listed : *receivers)
        if (Same(listed, r)) return;
    receivers->push_back(r);
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* r)
{
    if (!r) return;
    for (auto it = receivers->begin(); it != receivers->end(); ++it) {
        if (*it == r || Same(*it, r)) {
            receivers->erase(it);
            return;
        }
    }
}

bool ServiceFade::HasReceiver(const IFadeCallbackReceiver* r)
{
    for (auto* listed : *receivers)
        if (listed == r) return true;
    return false;
}

void ServiceFade::OnScreenBeganToGetDark()
{
    Raise([](IFadeCallbackReceiver& r) { r.OnScreenBeganToGetDark(); });
}

void ServiceFade::OnScreenBecameFullyVisible()
{
    Raise([](IFadeCallbackReceiver& r) { r.OnScreenBecameFullyVisible(); });
}

}  // namespace Qel
