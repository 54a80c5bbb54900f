// CurlLibrary.cpp - the libcurl functions the platform calls, loaded by the first call.
//
// libcurl brings some thirty libraries of its own (LDAP, Kerberos, SSH, IDN...). Linked to the
// program, they were loaded and relocated before its first screen, which needs none of them; the
// first session that makes exchanges loads them instead. libcurl's OpenSSL is the program's own
// shared one, already loaded, so the pin check calls it directly; a libcurl built on another
// TLS library is not used. Without libcurl every call fails as libcurl itself reports a failure.
#define CURL_DISABLE_TYPECHECK
#include "platform/net/CurlLibrary.h"

#include "platform/crypto/Library.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace net {

void* loadCurlLibrary(char const* file)
{
    // Set up before libcurl first uses it, without the clean-up at exit that would pull it from
    // under the transfer threads.
    crypto::prepareLibrary();
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto* versionInfo = reinterpret_cast<decltype(curl_version_info)*>(dlsym(handle, "curl_version_info"));
    auto const* info = versionInfo ? versionInfo(CURLVERSION_NOW) : nullptr;
    std::string const ours = std::string("OpenSSL/") + OpenSSL_version(OPENSSL_VERSION_STRING);
    char const* theirs = info && info->ssl_version ? info->ssl_version : "no TLS";
    if (ours == theirs)
        return handle;
    std::fprintf(stderr, "%s runs its TLS on %s, not on this program's %s: it is not used\n", file, theirs, ours.c_str());
    dlclose(handle);
    return nullptr;
}

}

namespace {

void* library()
{
    static void* const handle = net::loadCurlLibrary("libcurl.so.4");
    return handle;
}

template <typename Function>
Function* real(char const* name)
{
    void* handle = library();
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

}

// Each forwards to libcurl's own, or answers as libcurl does when it fails.
extern "C" {

CURLcode(curl_global_init)(long flags)
{
    static auto* const function = real<decltype(curl_global_init)>("curl_global_init");
    return function ? function(flags) : CURLE_FAILED_INIT;
}

char const*(curl_easy_strerror)(CURLcode code)
{
    static auto* const function = real<decltype(curl_easy_strerror)>("curl_easy_strerror");
    return function ? function(code) : "libcurl could not be loaded";
}

void(curl_free)(void* pointer)
{
    static auto* const function = real<decltype(curl_free)>("curl_free");
    if (function)
        function(pointer);
}

CURL*(curl_easy_init)()
{
    static auto* const function = real<decltype(curl_easy_init)>("curl_easy_init");
    return function ? function() : nullptr;
}

void(curl_easy_cleanup)(CURL* easy)
{
    static auto* const function = real<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    if (function)
        function(easy);
}

void(curl_easy_reset)(CURL* easy)
{
    static auto* const function = real<decltype(curl_easy_reset)>("curl_easy_reset");
    if (function)
        function(easy);
}

CURLcode(curl_easy_setopt)(CURL* easy, CURLoption option, ...)
{
    static auto* const function = real<decltype(curl_easy_setopt)>("curl_easy_setopt");
    if (!function)
        return CURLE_FAILED_INIT;
    // The value's type follows from the option's number, as libcurl reads it.
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = function(easy, option, va_arg(values, long));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        result = function(easy, option, va_arg(values, curl_off_t));
    else
        result = function(easy, option, va_arg(values, void*)); // objects, functions, blobs
    va_end(values);
    return result;
}

CURLcode(curl_easy_getinfo)(CURL* easy, CURLINFO info, ...)
{
    static auto* const function = real<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    if (!function)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, info);
    CURLcode result = function(easy, info, va_arg(values, void*)); // always where to write
    va_end(values);
    return result;
}

curl_slist*(curl_slist_append)(curl_slist* list, char const* text)
{
    static auto* const function = real<decltype(curl_slist_append)>("curl_slist_append");
    return function ? function(list, text) : nullptr;
}

void(curl_slist_free_all)(curl_slist* list)
{
    static auto* const function = real<decltype(curl_slist_free_all)>("curl_slist_free_all");
    if (function)
        function(list);
}

CURLM*(curl_multi_init)()
{
    static auto* const function = real<decltype(curl_multi_init)>("curl_multi_init");
    return function ? function() : nullptr;
}

CURLMcode(curl_multi_cleanup)(CURLM* multi)
{
    static auto* const function = real<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
    return function ? function(multi) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_add_handle)(CURLM* multi, CURL* easy)
{
    static auto* const function = real<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    return function ? function(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_remove_handle)(CURLM* multi, CURL* easy)
{
    static auto* const function = real<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    return function ? function(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_perform)(CURLM* multi, int* running)
{
    static auto* const function = real<decltype(curl_multi_perform)>("curl_multi_perform");
    return function ? function(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_poll)(CURLM* multi, curl_waitfd extra[], unsigned int extraCount, int milliseconds, int* ready)
{
    static auto* const function = real<decltype(curl_multi_poll)>("curl_multi_poll");
    return function ? function(multi, extra, extraCount, milliseconds, ready) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_wakeup)(CURLM* multi)
{
    static auto* const function = real<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
    return function ? function(multi) : CURLM_BAD_HANDLE;
}

CURLMsg*(curl_multi_info_read)(CURLM* multi, int* left)
{
    static auto* const function = real<decltype(curl_multi_info_read)>("curl_multi_info_read");
    return function ? function(multi, left) : nullptr;
}

CURLU*(curl_url)()
{
    static auto* const function = real<decltype(curl_url)>("curl_url");
    return function ? function() : nullptr;
}

void(curl_url_cleanup)(CURLU* url)
{
    static auto* const function = real<decltype(curl_url_cleanup)>("curl_url_cleanup");
    if (function)
        function(url);
}

CURLUcode(curl_url_set)(CURLU* url, CURLUPart part, char const* text, unsigned int flags)
{
    static auto* const function = real<decltype(curl_url_set)>("curl_url_set");
    return function ? function(url, part, text, flags) : CURLUE_BAD_HANDLE;
}

CURLUcode(curl_url_get)(CURLU* url, CURLUPart part, char** text, unsigned int flags)
{
    static auto* const function = real<decltype(curl_url_get)>("curl_url_get");
    return function ? function(url, part, text, flags) : CURLUE_BAD_HANDLE;
}

}
