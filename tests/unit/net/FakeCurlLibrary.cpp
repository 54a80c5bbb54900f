// A stand-in for a libcurl built on another TLS library: it reports the TLS it is told to.
#include <curl/curl.h>

namespace {

curl_version_info_data info {};

}

extern "C" {

__attribute__((visibility("default"))) void fakeCurlReports(char const* ssl)
{
    info.ssl_version = ssl;
}

__attribute__((visibility("default"))) curl_version_info_data* curl_version_info(CURLversion)
{
    return &info;
}

}
