/*
 * Fills a table of libcurl functions at run time and does the library's global set-up, both on the
 * first call of Curl(). Later calls return the same pointer, so whoever uses the table needs no
 * set-up of its own, only a null check before the first use.
 */
#include "Engine/Network/CurlLibrary.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SharedLibrary.h"

namespace Engine::NetworkDetail {
namespace {

const CurlLibrary* Open()
{
    // The library's binary interface has kept this name since its fourth version.
    auto* library = OpenFunctionTable<CurlLibrary>("libcurl.so.4", "network library", [](CurlLibrary& curl, auto find) {
        // The chain stops at the first name that is not found and yields false, so one missing
        // function refuses the library.
        return find("curl_global_init", curl.globalInit) && find("curl_multi_init", curl.multiInit) &&
               find("curl_multi_add_handle", curl.multiAddHandle) &&
               find("curl_multi_remove_handle", curl.multiRemoveHandle) &&
               find("curl_multi_perform", curl.multiPerform) && find("curl_multi_info_read", curl.multiInfoRead) &&
               find("curl_multi_cleanup", curl.multiCleanup) && find("curl_multi_strerror", curl.multiStrerror) &&
               find("curl_easy_init", curl.easyInit) && find("curl_easy_setopt", curl.easySetopt) &&
               find("curl_easy_getinfo", curl.easyGetinfo) && find("curl_easy_cleanup", curl.easyCleanup) &&
               find("curl_easy_strerror", curl.easyStrerror) && find("curl_slist_append", curl.slistAppend) &&
               find("curl_slist_free_all", curl.slistFreeAll);
    });
    if (!library) return nullptr;
    // Once per process, before any other thread could be using the library.
    if (library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("The network library could not start");
        return nullptr;
    }
    return library;
}

}  // namespace

const CurlLibrary* Curl()
{
    // A local static is initialized once, even with several threads calling. A null result is kept
    // as well: a failed opening is not tried again.
    static const CurlLibrary* const library = Open();
    return library;
}

}  // namespace Engine::NetworkDetail
