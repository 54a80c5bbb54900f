// URLRequest.h - an HTTP request as a web view loads it.
#pragma once

#include <map>
#include <string>

namespace ui {

enum class URLRequestCachePolicy { UseProtocolCachePolicy, ReloadIgnoringLocalCacheData, ReturnCacheDataElseLoad, ReturnCacheDataDontLoad };

/// Stands in for the platform URL request where the UI needs one (web views). Header names keep
/// the case they were given.
struct URLRequest {
    std::string url;
    std::string httpMethod = "GET";
    std::map<std::string, std::string> allHTTPHeaderFields;
    std::string httpBody;
    double timeoutInterval = 60;
    URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::UseProtocolCachePolicy;

    URLRequest() = default;
    explicit URLRequest(std::string url, URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::UseProtocolCachePolicy, double timeoutInterval = 60)
        : url(std::move(url))
        , timeoutInterval(timeoutInterval)
        , cachePolicy(cachePolicy)
    {
    }
    void setValue(std::string value, std::string const& forHTTPHeaderField) { allHTTPHeaderFields[forHTTPHeaderField] = std::move(value); }
    bool isFileURL() const { return url.rfind("file://", 0) == 0; }
    bool operator==(URLRequest const&) const = default;
};

}
