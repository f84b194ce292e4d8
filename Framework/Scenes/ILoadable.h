#pragma once
// A piece of work that the next scene transition waits for before it loads its target: a
// download, a text table, an engine operation. Its routine is what the transition runs; disposing
// it abandons the work.

#include <optional>
#include <string>

#include "Engine/World/Routine.h"

namespace Qel {

class ILoadable {
public:
    virtual ~ILoadable() = default;

    // The item's identity (an address or a name); queued items are removed by it.
    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    // A byte count such as "1.5/3.25 Mb"; empty or none when the item counts no bytes.
    virtual std::optional<std::string> GetProgressBytesString() const = 0;
    // The loading routine a transition runs; an invalid routine when there is nothing to run.
    virtual Engine::Routine GetEnumerator() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Qel
