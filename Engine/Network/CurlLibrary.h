#pragma once
// The transfer library, opened when the first request is sent rather than linked: with it come
// TLS, Kerberos, LDAP and the databases behind them, which a game that never goes on line need not
// map. Only the network area's own sources include this.

#include <curl/curl.h>

namespace Engine::NetworkDetail {

struct CurlLibrary {
    CURLcode (*globalInit)(long flags);
    CURLM* (*multiInit)();
    CURLMcode (*multiAddHandle)(CURLM* multi, CURL* easy);
    CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* easy);
    CURLMcode (*multiPerform)(CURLM* multi, int* running);
    CURLMsg* (*multiInfoRead)(CURLM* multi, int* left);
    CURLMcode (*multiCleanup)(CURLM* multi);
    const char* (*multiStrerror)(CURLMcode code);
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easyGetinfo)(CURL* easy, CURLINFO info, ...);
    void (*easyCleanup)(CURL* easy);
    const char* (*easyStrerror)(CURLcode code);
    curl_slist* (*slistAppend)(curl_slist* list, const char* text);
    void (*slistFreeAll)(curl_slist* list);
};

// The library with its global set-up done, opened on the first call; null (with the reason logged
// once) when it cannot be opened or lacks a function.
const CurlLibrary* Curl();

}  // namespace Engine::NetworkDetail
