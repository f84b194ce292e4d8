// The content server's manifest document: every bundle it lists must be found again by name.

#include <cstdint>
#include <string_view>

#include "Engine/Network/BundleManifest.h"
#include "Tests/Fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Home();
    std::string error;
    const auto manifest =
        Engine::BundleManifest::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!manifest) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& name : manifest->GetAllAssetBundles())
        if (!manifest->GetAssetBundleHash(name)) __builtin_trap();
    return 0;
}
