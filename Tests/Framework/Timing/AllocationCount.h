#pragma once
// Counts the allocations made through operator new between Start and Stop, for tests that
// promise a path allocates nothing.

namespace AllocationCount {
// False where operator new cannot be replaced (under the address sanitizer).
bool Available();
void Start();
long Stop();
}  // namespace AllocationCount
