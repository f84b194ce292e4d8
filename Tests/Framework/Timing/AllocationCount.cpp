/*
 * Replaces the global operator new and delete with malloc and free, and counts the allocations of
 * every thread while the flag that Start sets and Stop clears is on.
 */
#include "Tests/Framework/Timing/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps operator new for itself.
bool AllocationCount::Available()
{
    return false;
}
#else
bool AllocationCount::Available()
{
    return true;
}
#endif

void AllocationCount::Start()
{
    allocations = 0;
    counting = true;
}

long AllocationCount::Stop()
{
    counting = false;
    return allocations;
}

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size)
{
    if (counting) ++allocations;
    // malloc may return null for a size of zero, which would look like running out of memory, so
    // at least one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif
