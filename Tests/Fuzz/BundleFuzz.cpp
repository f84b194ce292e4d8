// A bundle as downloaded: checked, kept in the cache, opened again and read entry by entry, the
// manifest entry included, the way the voice storage reads one.

#include <cstdint>
#include <span>
#include <string>

#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Network/BundleManifest.h"
#include "Tests/Fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Engine;
    Fuzz::Home();
    const std::span<const std::uint8_t> bytes(data, size);
    const bool sound = Bundle::Check(bytes).empty();
    const bool stored = BundleCache::Store("fuzz", "1", bytes);
    if (stored != sound) __builtin_trap();
    if (!stored) return 0;
    auto bundle = BundleCache::Open("fuzz", "1");
    if (!bundle) return 0;
    for (const auto& name : bundle->EntryNames()) {
        if (!Bundle::IsSafeEntryName(name)) __builtin_trap();
        (void)bundle->ReadBytes(name);
    }
    (void)BundleManifest::FromBundle(*bundle);
    return 0;
}
