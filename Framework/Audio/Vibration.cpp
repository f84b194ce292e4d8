/*
 * Keeps one state for the run and lets a native call through only while that state is enabled. The
 * state starts unknown, is filled from the preferences when first needed, and drops to invalid
 * when a native call fails. SetEnabled changes it directly and then tells the listeners.
 */
#include "Framework/Audio/Vibration.h"

#include "Engine/Device/Device.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Utils/Utils.h"

namespace Qel {

namespace {

Engine::RunStatic<int> validState{Vibration::code_unknown};
Engine::RunStatic<bool> classFound{false};
Engine::RunStatic<std::vector<std::function<void(bool)>>> listeners;

void ReadState()
{
    // Only the unknown state is read from the preferences, so a value set during the run, or the
    // invalid mark, is not overwritten. With nothing saved the default 1 gives enabled.
    if (*validState == Vibration::code_unknown)
        *validState = Engine::Preferences::GetInt(Vibration::settings_enabled, 1) == 1 ? Vibration::code_enabled
                                                                                       : Vibration::code_disabled;
}

template <class... A>
void CallNative(std::string_view method, A&&... args)
{
    if (!Vibration::IsAllowPlatform()) return;
    ReadState();
    if (*validState != Vibration::code_enabled) return;
    try {
        // The class lookup is done once; after it succeeds, later calls go straight to the
        // plug-in.
        if (!*classFound) {
            if (!Engine::NativeBridge::HasClass(Vibration::native_android_class_name))
                throw Engine::NativeError(std::string("no class ") + Vibration::native_android_class_name);
            *classFound = true;
        }
        Engine::NativeBridge::CallStatic(Vibration::native_android_class_name, method, std::forward<A>(args)...);
    } catch (...) {
        Utils::LogException(std::current_exception(),
                            std::string("Vibration: ") + Vibration::native_android_class_name + " class not found!\n");
        *validState = Vibration::code_invalid;
    }
}

}  // namespace

bool Vibration::IsEnabled()
{
    ReadState();
    return *validState == code_enabled;
}

int Vibration::State()
{
    // Does not read the preferences, so it gives -1 until something else has settled the state.
    return *validState;
}

void Vibration::SetEnabled(bool enabled, bool saveSettings)
{
    if (saveSettings) {
        Engine::Preferences::SetInt(settings_enabled, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // Invalid is final for the run, yet the choice is still saved above and the listeners are
    // still told.
    if (*validState != code_invalid) *validState = enabled ? code_enabled : code_disabled;
    try {
        // Iterates over a copy, so a listener may add or clear listeners during the call. An
        // exception from one listener ends the round for those after it.
        for (auto& l : std::vector(*listeners)) l(enabled);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Vibration");
    }
}

void Vibration::Vibrate(std::int64_t milliseconds)
{
    CallNative("Vibrate", milliseconds);
}

void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern)
{
    CallNative("VibratePattern", pattern);
}

void Vibration::Cancel()
{
    CallNative("Stop");
}

bool Vibration::IsAllowPlatform()
{
    return Engine::Device::Platform() == Engine::RuntimePlatform::Android;
}

void Vibration::AddListener(std::function<void(bool)> listener)
{
    listeners->push_back(std::move(listener));
}

void Vibration::ClearListeners()
{
    listeners->clear();
}

}  // namespace Qel
