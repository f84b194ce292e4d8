// What the store code reads from outside: the store's app page (Android), its lookup answer (iOS),
// the record cached from either and the developer's page, chosen by the first byte. Every answer is
// a record or nothing.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Framework/Store/AccountInfo.h"
#include "Framework/Store/ApplicationInfo.h"
#include "Framework/Store/ApplicationInfoLoader.h"
#include "Tests/Fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Qel::AppStore;
    Fuzz::Home();
    if (size == 0) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0: {
        ApplicationInfoLoader loader(Engine::RuntimePlatform::Android);
        if (auto info = loader.ParseAndroidPage(body)) (void)ApplicationInfo::FromJson(info->ToJson());
        break;
    }
    case 1:
        if (auto info = ApplicationInfoLoader::ParseiOSLookup(body))
            if (ApplicationInfo::FromJson(info->ToJson()) != *info) __builtin_trap();
        break;
    case 2: (void)AccountInfo::ParseAndroidPage(std::span<const std::uint8_t>(data + 1, size - 1)); break;
    default:
        // The cache file: the reader throws on malformed text, and its caller logs that.
        try {
            const ApplicationInfo info = ApplicationInfo::FromJson(std::string(body));
            if (ApplicationInfo::FromJson(info.ToJson()) != info) __builtin_trap();
        } catch (const std::exception&) {
        }
        break;
    }
    return 0;
}
