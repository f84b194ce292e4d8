#pragma once
// Keeps the two values of the game state that survive runs, the next patient and the cart skin,
// in the saved preferences. It sits on the game state's object: it loads when it comes to life,
// saves and loads again after every scene load, and saves and writes the file to disk whenever
// the application is paused, resumed or closed, because a phone may kill a paused game unasked.

#include <string>
#include <string_view>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Scene;
enum class LoadSceneMode;
}  // namespace Engine

namespace Game {

class PlayerPrefsSaver : public Engine::Component {
    ENGINE_COMPONENT(PlayerPrefsSaver, Engine::Component)
public:
    static constexpr const char* indexTelegaKey = "IndexTelega";
    static constexpr const char* indexPersKey = "IndexPers";
    // A stored value that means "nothing saved".
    static constexpr int unset = -1;

    static void Reflect(Engine::Schema<PlayerPrefsSaver>& s) { s.Method("Save", &Self::Save); }

    // A missing key or a stored -1 leaves the state's value as it is.
    void Load();
    // Into the preferences in memory; Flush writes them to disk.
    void Save();
    void Flush();

    static void SaveField(std::string_view key, std::string_view value);
    static void SaveField(std::string_view key, int value);
    // Empty when the key is missing.
    static std::string GetFieldString(std::string_view key);
    // -1 when the key is missing.
    static int GetFieldInt(std::string_view key);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    void OnPauseChanged(bool paused);
    void OnQuitRequested();
    // Only the saver beside the live game state acts; one on a late copy goes with that copy.
    bool ServesLiveState() const;
};

}  // namespace Game
