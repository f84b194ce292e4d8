/*
 * Polls the watched keys once a frame and passes each press on through one shared event. The key
 * list and the event sit at file level, so the static methods can change them whether or not a
 * component exists. Each such change ends in Refresh, which works out anew whether an existing
 * component has to run.
 */
#include "Framework/Application/KeyListener.h"

#include <algorithm>
#include <array>

#include "Engine/Input/Input.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Scenes/SceneLoaderBase.h"

namespace Qel {
namespace {
SafeEvent<void(Engine::Key)> onKeyPressed;
Engine::RunStatic<std::list<Engine::Key>> keysToCheck{std::list<Engine::Key>{Engine::Key::Escape}};
}  // namespace

void KeyListener::OnKeyPressed(Listener listener)
{
    CheckAgent();
    onKeyPressed += std::move(listener);
    Refresh();
}

void KeyListener::RemoveListener(const Listener& listener)
{
    onKeyPressed -= listener;
    Refresh();
}

void KeyListener::AddKey(Engine::Key key, Listener onPressed)
{
    // A key listed twice would be found pressed twice in Update and reach the listeners two times.
    if (std::find(keysToCheck->begin(), keysToCheck->end(), key) == keysToCheck->end()) keysToCheck->push_back(key);
    if (onPressed) {
        OnKeyPressed(std::move(onPressed));
        return;
    }
    Refresh();
}

void KeyListener::RemoveKey(Engine::Key key)
{
    // Only the key goes; listeners stay subscribed and still hear the other keys.
    keysToCheck->remove(key);
    Refresh();
}

const std::list<Engine::Key>& KeyListener::WatchedKeys()
{
    return *keysToCheck;
}

// On only while there is a key to watch and somebody to tell.
void KeyListener::Refresh()
{
    if (auto* agent = Instance()) agent->SetEnabled(!keysToCheck->empty() && onKeyPressed);
}

void KeyListener::AgentAwake()
{
    SetEnabled(!keysToCheck->empty() && onKeyPressed);
}

void KeyListener::Update()
{
    if (SceneLoaderBase::IsLoadingLevel()) return;
    // A listener may change the list while it hears a key: take this frame's presses first.
    std::array<Engine::Key, 16> pressed{};
    std::size_t count = 0;
    // The buffer takes 16 presses a frame; a 17th, in list order, is passed over.
    for (auto key : *keysToCheck)
        if (count < pressed.size() && Engine::Input::GetKeyDown(key)) pressed[count++] = key;
    for (std::size_t i = 0; i < count; ++i) onKeyPressed.Invoke(pressed[i]);
}

}  // namespace Qel
