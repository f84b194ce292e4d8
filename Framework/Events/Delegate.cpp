/*
 * Numbers capturing lambdas from 1, since 0 marks every other delegate.
 */
#include "Framework/Events/Delegate.h"

#include <atomic>

namespace Qel::detail {

std::uint64_t NextDelegateId()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace Qel::detail
