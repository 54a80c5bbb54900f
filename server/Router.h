// Router.h - the stand-in server's table of endpoints: each feature adds its own.
#pragma once

#include "platform/json/Dict.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// One uploaded part of a multipart form.
struct FilePart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

/// What a handler gets of a received request.
struct Request {
    std::string method;
    /// The path without the query string, as sent (not decoded beyond what HTTP requires).
    std::string path;
    /// The part of `path` after a prefix route's prefix ("" for exact routes).
    std::string pathRemainder;
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The parameters: form fields (a form body, or the query of a GET or DELETE) or the JSON body,
    /// as an object; null when there are none or the body is neither.
    Dict params;
    std::vector<FilePart> files;

    /// A header's value by case-insensitive name, or nothing.
    std::optional<std::string> header(std::string_view name) const;
    /// A query item's value, or nothing.
    std::optional<std::string> queryItem(std::string_view name) const;
    /// A text parameter (form field or JSON member), or nothing.
    std::optional<std::string> param(std::string_view name) const;
};

/// What a handler answers.
struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Held back this long before it is sent, outside the router's lock.
    std::chrono::milliseconds delay { 0 };

    static Response json(int status, Dict const& body);
    static Response text(int status, std::string body, std::string contentType = "text/plain");
    /// 401 with an OAuth-style error body.
    static Response unauthorized(std::string const& description = "Full authentication is required");
    /// 404 for a path or method nobody serves.
    static Response notFound();
};

using Handler = std::function<Response(Request const&)>;

/// Maps method and path to a handler. A path ending in "/*" matches every path under that
/// prefix (the rest is in `Request::pathRemainder`), or only those whose rest `serves` accepts;
/// exact paths win over prefixes, longer prefixes over shorter ones.
///
/// Handlers run one at a time under the router's lock, so a feature's state needs no lock of
/// its own. Never sleep in a handler: set `Response::delay` instead.
class Router {
public:
    /// Which rests of a path a prefix route serves.
    using Rest = std::function<bool(std::string_view rest)>;

    /// Adds or replaces the handler of a method and path; `serves` narrows a prefix route.
    void add(std::string method, std::string path, Handler handler, Rest serves = {});
    /// Whether some route serves this method and path.
    bool contains(std::string_view method, std::string_view path) const;
    /// Runs the matching handler; nothing when no route serves the request.
    std::optional<Response> dispatch(Request request) const;

private:
    struct Route {
        std::string method;
        std::string path;
        bool isPrefix = false;
        Handler handler;
        Rest serves;
    };
    Route const* find(std::string_view method, std::string_view path) const;

    mutable std::recursive_mutex mutex_;
    std::vector<Route> routes_;
};

}
