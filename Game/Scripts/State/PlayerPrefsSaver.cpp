/*
 * Moves two integers between the live MainGameController and the preferences. Awake loads them and
 * subscribes to the scene, pause and quit events; from then on the handlers go through Save, which
 * copies the state into the preferences, or Flush, which also has them written out. The
 * ServesLiveState check in Awake keeps a saver on any other object from subscribing, so the
 * handlers carry no check of their own.
 */
#include "Game/Scripts/State/PlayerPrefsSaver.h"

#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

bool PlayerPrefsSaver::ServesLiveState() const
{
    auto* state = MainGameController::Instance();
    return state && &state->gameObject() == &gameObject();
}

void PlayerPrefsSaver::Awake()
{
    if (!ServesLiveState()) return;
    Load();
    Listen(Engine::SceneManager::sceneLoaded, &Self::OnSceneLoaded);
    Listen(Engine::Device::pauseChanged, &Self::OnPauseChanged);
    Listen(Engine::Device::quitRequested, &Self::OnQuitRequested);
}

void PlayerPrefsSaver::OnDisable()
{
    // A run can end with its objects destroyed and no quit asked for; every object is disabled
    // before any is destroyed, so the state can still be read here.
    if (ServesLiveState()) Flush();
}

void PlayerPrefsSaver::OnSceneLoaded(Engine::Scene&, Engine::LoadSceneMode)
{
    // Saving first makes the stored values equal to the state's, so the Load that follows can't
    // bring back older ones.
    Save();
    Load();
}

void PlayerPrefsSaver::OnPauseChanged(bool)
{
    Flush();
}

void PlayerPrefsSaver::OnQuitRequested()
{
    Flush();
}

void PlayerPrefsSaver::Load()
{
    auto* state = MainGameController::Instance();
    if (!state) return;
    // unset serves both as the answer for a missing key and as a storable number: a state value of
    // -1 is saved like any other but ignored here.
    if (int v = GetFieldInt(indexTelegaKey); v != unset) state->indexTelega = v;
    if (int v = GetFieldInt(indexPersKey); v != unset) state->indexPers = v;
}

void PlayerPrefsSaver::Save()
{
    auto* state = MainGameController::Instance();
    if (!state) return;
    SaveField(indexTelegaKey, state->indexTelega);
    SaveField(indexPersKey, state->indexPers);
}

void PlayerPrefsSaver::Flush()
{
    Save();
    Engine::Preferences::Save();
}

void PlayerPrefsSaver::SaveField(std::string_view key, std::string_view value)
{
    Engine::Preferences::SetString(key, value);
}

void PlayerPrefsSaver::SaveField(std::string_view key, int value)
{
    Engine::Preferences::SetInt(key, value);
}

std::string PlayerPrefsSaver::GetFieldString(std::string_view key)
{
    return Engine::Preferences::GetString(key);
}

int PlayerPrefsSaver::GetFieldInt(std::string_view key)
{
    return Engine::Preferences::HasKey(key) ? Engine::Preferences::GetInt(key, unset) : unset;
}

ENGINE_REGISTER_COMPONENT(PlayerPrefsSaver);

}  // namespace Game
