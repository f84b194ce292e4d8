/*
 * Queues one store update check per run with the scene loader and carries the plug-in's answers to
 * it. A startup hook calls Init before the first scene loads, and on a phone that wraps a listener
 * in a loadable item. When the item asks for the check, the listener notes the item and passes
 * itself to the bridge; the plug-in's later calls, told apart by method name, become calls on the
 * item.
 */
#include "Framework/Services/Review/InAppUpdate.h"

#include "Engine/Device/Device.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Device/NativeProxy.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Startup.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Services/Review/InAppUpdateLoadable.h"

namespace Qel::Services {

namespace {

// The listener the update plug-in answers from its own thread; it writes only into the item,
// whose fields are safe for that.
class InAppUpdateAndroid final : public Engine::NativeProxy,
                                 public InAppUpdateLoadable::IPlatform,
                                 public std::enable_shared_from_this<InAppUpdateAndroid> {
public:
    InAppUpdateAndroid() : NativeProxy(InAppUpdate::listenerInterface) {}

    void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> item) override
    {
        {
            // Noted before the bridge call, since an answer may come from the other thread before
            // that call returns and would find no item.
            std::lock_guard lock(mutex_);
            loadable = item;
        }
        Engine::NativeBridge::CallStatic(InAppUpdate::bridgeClass, "check",
                                         std::static_pointer_cast<Engine::NativeProxy>(shared_from_this()));
    }

    void Invoke(std::string_view method, std::span<const Engine::NativeValue> args) override
    {
        std::shared_ptr<InAppUpdateLoadable> item;
        {
            std::lock_guard lock(mutex_);
            // The strong pointer keeps the item alive through the calls below, which run with the
            // mutex released.
            item = loadable.lock();
        }
        if (!item) return;
        // Takes the first argument as a 64-bit or a plain integer; no argument or another type
        // counts as 0.
        auto bytes = [&]() -> std::int64_t {
            if (args.empty()) return 0;
            if (auto* l = std::get_if<std::int64_t>(&args[0])) return *l;
            if (auto* i = std::get_if<int>(&args[0])) return *i;
            return 0;
        };
        if (method == "onSkippedAppUpdate") item->OnSkipped();
        if (method == "onBeginLoadAppUpdate") item->OnBeginLoad(bytes());
        if (method == "onLoadProgressAppUpdated") item->OnLoadProgress(bytes());
    }

private:
    std::mutex mutex_;
    // Weak: the item holds the platform until it finishes, not the other way round.
    std::weak_ptr<InAppUpdateLoadable> loadable;
};

// Stays set after the check has ended, so Current still returns the item and a second Init queues
// nothing.
Engine::RunStatic<std::shared_ptr<InAppUpdateLoadable>> current;

void StartUp()
{
    InAppUpdate::Init();
}

}  // namespace

void InAppUpdate::Init()
{
    if (!Engine::Device::IsMobile() || *current) return;
    *current = std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>());
    SceneLoaderBase::AddLoadable(*current);
}

std::shared_ptr<InAppUpdateLoadable> InAppUpdate::Current()
{
    return *current;
}

ENGINE_STARTUP_HOOK(BeforeSceneLoad, StartUp);

}  // namespace Qel::Services
