#include "Engine/Network/CurlLibrary.h"

#include "Engine/Core/Log.h"

#include <dlfcn.h>

namespace Engine::NetworkDetail {
namespace {

template <typename Function>
bool Find(void* library, const char* name, Function*& function)
{
    function = reinterpret_cast<Function*>(dlsym(library, name));
    if (!function) Log::Error("The network library has no {}", name);
    return function != nullptr;
}

const CurlLibrary* Open()
{
    // The library's binary interface has kept this name since its fourth version.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Error("The network library cannot be opened: {}", dlerror());
        return nullptr;
    }
    static CurlLibrary curl;
    const bool found =
        Find(library, "curl_global_init", curl.globalInit) && Find(library, "curl_multi_init", curl.multiInit) &&
        Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
        Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
        Find(library, "curl_multi_perform", curl.multiPerform) &&
        Find(library, "curl_multi_info_read", curl.multiInfoRead) &&
        Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
        Find(library, "curl_multi_strerror", curl.multiStrerror) && Find(library, "curl_easy_init", curl.easyInit) &&
        Find(library, "curl_easy_setopt", curl.easySetopt) && Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
        Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
        Find(library, "curl_easy_strerror", curl.easyStrerror) &&
        Find(library, "curl_slist_append", curl.slistAppend) && Find(library, "curl_slist_free_all", curl.slistFreeAll);
    // The library stays open for the rest of the run: its handles may outlive any one request.
    if (!found) return nullptr;
    // Once per process, before any other thread could be using the library.
    if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("The network library could not start");
        return nullptr;
    }
    return &curl;
}

}  // namespace

const CurlLibrary* Curl()
{
    static const CurlLibrary* const library = Open();
    return library;
}

}  // namespace Engine::NetworkDetail
