/*
 * Adapts an engine operation to the loadable interface by polling IsDone once a frame. The
 * disposed flag ends that wait early and also stands for a missing operation, which keeps the null
 * pointer from being used. Items must be owned by a shared_ptr, since waiting and queueing both
 * call shared_from_this.
 */
#include "Framework/Scenes/LoadableAsyncOperation.h"

#include <stdexcept>

#include "Framework/Scenes/SceneLoaderBase.h"

namespace Qel {

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<Engine::AsyncOperation> op) : operation(std::move(op))
{
    // Made from the operation's address, so two items around the same operation share an
    // identifier.
    if (operation)
        hashCode = std::to_string(std::hash<const void*>{}(operation.get()));
    else
        disposed = true;
}

Engine::Routine LoadableAsyncOperation::GetEnumerator()
{
    // Starting again undoes an earlier Dispose when there is an operation.
    disposed = !operation;
    return [](std::shared_ptr<LoadableAsyncOperation> self) -> Engine::Routine {
        while (!self->disposed && !self->operation->IsDone()) co_await Engine::NextFrame{};
    }(shared_from_this());
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(std::function<void(Engine::AsyncOperation*)> onComplete)
{
    if (!onComplete) throw std::invalid_argument("onComplete");
    if (disposed) {
        // The pointer is null when the item was made without an operation.
        onComplete(operation.get());
        return *this;
    }
    operation->OnCompleted([onComplete = std::move(onComplete)](Engine::AsyncOperation& op) { onComplete(&op); });
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene()
{
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    std::shared_ptr<Engine::AsyncOperation> operation, std::function<void(Engine::AsyncOperation*)> callback)
{
    auto item = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    item->OnComplete(std::move(callback));
    return item;
}

}  // namespace Qel
