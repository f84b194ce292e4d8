#pragma once
// An engine asynchronous operation (a scene load) as a loadable item, so that a transition can
// wait for it; `LoadableExtensions::OnComplete` wraps one and attaches a callback.

#include <functional>
#include <memory>

#include "Engine/World/AsyncOperation.h"
#include "Framework/Scenes/ILoadable.h"

namespace Qel {

class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    // Without an operation the item is done at once, with an empty identifier.
    explicit LoadableAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation);

    std::string identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || !operation || operation->IsDone(); }
    float progress() const override { return operation ? operation->Progress() : 1.f; }
    std::optional<std::string> GetProgressBytesString() const override { return std::nullopt; }
    Engine::Routine GetEnumerator() override;
    void Dispose() override { disposed = true; }

    // Throws std::invalid_argument naming "onComplete" for a missing callback; runs it at once
    // when the item is disposed.
    LoadableAsyncOperation& OnComplete(std::function<void(Engine::AsyncOperation*)> onComplete);
    LoadableAsyncOperation& LoadForNextScene();

    std::shared_ptr<Engine::AsyncOperation> operation;
    bool disposed = false;
    std::string hashCode;
};

namespace LoadableExtensions {
std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<Engine::AsyncOperation> operation,
                                                   std::function<void(Engine::AsyncOperation*)> callback);
}

}  // namespace Qel
