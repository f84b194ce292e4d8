#pragma once
// Counts the allocations made through operator new between Start and Stop, for tests that
// promise a path allocates nothing.

namespace AllocationCount {
void Start();
long Stop();
}  // namespace AllocationCount
