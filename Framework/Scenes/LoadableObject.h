#pragma once
// The base of a loadable item with a routine of its own (a bundle or text-table download). It can
// run on its own, be queued for the next transition, or register itself as an offer for a set of
// scenes, so that every transition heading for one of them waits for it. Made with make_shared.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Framework/Scenes/ILoadable.h"
#include "Framework/Scenes/ISceneOffer.h"

namespace Qel {

class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    static constexpr std::uint8_t modeNotLoad = 0;
    static constexpr std::uint8_t modeLoadAsync = 1;
    static constexpr std::uint8_t modeLoadForNextScene = 2;

    explicit LoadableObject(std::string identifier);

    LoadableObject& LoadAsync();
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    // On the zero scene it only queues, so the first transition starts it.
    LoadableObject& LoadOnZeroScene();
    // An empty set means every scene.
    LoadableObject& SetNecessaryFor(std::set<std::string> scenes);
    LoadableObject& ClearNecessaryAll();

    std::string identifier() const override { return identifierValue; }
    bool isDone() const override { return done; }
    std::optional<std::string> GetProgressBytesString() const override;
    Engine::Routine GetEnumerator() override;
    void Dispose() override { done = true; }
    bool IsValidURL() const { return IsValidURL(identifierValue); }
    // An absolute, well-formed https address.
    static bool IsValidURL(const std::string& address);

    // "1.5/3.25 Mb": both counts in the unit of the total.
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    // As an offer: queues itself for a transition to one of its scenes, and never shows anything.
    bool IsEmpty() override { return false; }
    bool IsValid() override { return !done && dependentScenes.has_value(); }
    std::int32_t priority() override { return 40; }
    OfferReply TryShow(const std::string& current, const std::string& target) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    const std::set<std::string>* ScenesList() override { return dependentScenes ? &*dependentScenes : nullptr; }
    std::optional<std::string> OfferScene() override { return std::nullopt; }
    bool type() override { return false; }

    std::string identifierValue;
    bool done = false;
    std::uint8_t loadMode = modeNotLoad;
    // The default loader has started the routine; a subclass clears it when it abandons a load,
    // so that the item does not count as done.
    bool loadPrepared = false;
    std::optional<std::set<std::string>> dependentScenes;
    std::int64_t contentLength = 0;

protected:
    // The subclass's loading routine.
    virtual Engine::Routine GetInstruction() = 0;

private:
    Engine::Routine DefaultLoader();
};

}  // namespace Qel
