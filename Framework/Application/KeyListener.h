#pragma once
// Watches a list of keys each frame (at start only Escape, the phone's back key) and hands every
// press to every listener, in the order they subscribed: nobody consumes a key, each listener
// checks it itself. Nothing is delivered while a scene transition runs. The component lives on
// the service object and is switched off while nobody listens, so it costs nothing then.
//
//     void OnEnable() override { KeyListener::AddKey(Engine::Key::Escape, {this, &Self::OnBack}); }
//     void OnDisable() override { KeyListener::RemoveListener({this, &Self::OnBack}); }

#include <list>

#include "Engine/Input/Key.h"
#include "Framework/Events/SafeEvent.h"
#include "Framework/Host/AgentObject.h"

namespace Qel {

class KeyListener : public AgentObject<KeyListener> {
    ENGINE_COMPONENT(KeyListener, AgentObject<KeyListener>)
public:
    using Listener = Delegate<void(Engine::Key)>;

    // Subscribing makes the component if needed and switches it on.
    static void OnKeyPressed(Listener listener);
    // Switches the component off when no listener is left.
    static void RemoveListener(const Listener& listener);
    // Watches `key` (once, however often it is added) and subscribes `onPressed` when given.
    static void AddKey(Engine::Key key, Listener onPressed = nullptr);
    static void RemoveKey(Engine::Key key);
    static const std::list<Engine::Key>& WatchedKeys();

protected:
    void AgentAwake() override;
    void Update() override;

private:
    static void Refresh();
};

}  // namespace Qel
