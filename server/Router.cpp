// Router.cpp - route lookup and the reply helpers.
#include "server/Router.h"

#include <algorithm>
#include <cctype>
#include <thread>

namespace server {

// The sizes are compared first because `std::equal` reads as many characters of `b` as `a` has.
// The characters go in as unsigned, since `tolower` is undefined for negative values.
static bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The first match in order of arrival wins when a header is repeated; `queryItem` does the same,
// but minds the case.
std::optional<std::string> Request::header(std::string_view name) const
{
    for (auto const& [key, value] : headers) {
        if (equalsIgnoringCase(key, name))
            return value;
    }
    return std::nullopt;
}

std::optional<std::string> Request::queryItem(std::string_view name) const
{
    for (auto const& [key, value] : query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

std::optional<std::string> Request::param(std::string_view name) const
{
    return dict::string(params, name);
}

Response Response::json(int status, Dict const& body)
{
    Response response;
    response.status = status;
    response.body = body.dump();
    return response;
}

Response Response::text(int status, std::string body, std::string contentType)
{
    Response response;
    response.status = status;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

Response Response::unauthorized(std::string const& description)
{
    auto response = json(401, Dict { { "error", "unauthorized" }, { "error_description", description } });
    response.headers.emplace_back("WWW-Authenticate", "Bearer");
    return response;
}

Response Response::notFound()
{
    return json(404, Dict { { "status", false }, { "message", "Not found" } });
}

void Router::add(std::string method, std::string path, Handler handler, Rest serves)
{
    std::lock_guard lock(mutex_);
    bool isPrefix = path.size() >= 2 && path.ends_with("/*");
    if (isPrefix)
        path.resize(path.size() - 1); // keep the slash: "/delete/*" serves "/delete/42"
    for (auto& route : routes_) {
        if (route.method == method && route.path == path && route.isPrefix == isPrefix) {
            route.handler = std::move(handler);
            route.serves = std::move(serves);
            return;
        }
    }
    routes_.push_back({ std::move(method), std::move(path), isPrefix, std::move(handler), std::move(serves) });
}

// The caller must hold the mutex for as long as it uses the result, which points into `routes_`:
// an `add` may move the routes.
Router::Route const* Router::find(std::string_view method, std::string_view path) const
{
    Route const* best = nullptr;
    for (auto const& route : routes_) {
        if (route.method != method)
            continue;
        if (!route.isPrefix) {
            if (route.path == path)
                return &route;
            continue;
        }
        // A prefix no longer than the best so far is passed over: for "/delete/42", "/delete/" (8
        // characters) beats "/" (1), whichever was added first.
        if (!path.starts_with(route.path) || (best && route.path.size() <= best->path.size()))
            continue;
        // A longer prefix whose `serves` declines leaves `best` as it was, so a shorter one can
        // still take the path.
        if (!route.serves || route.serves(path.substr(route.path.size())))
            best = &route;
    }
    return best;
}

bool Router::contains(std::string_view method, std::string_view path) const
{
    std::lock_guard lock(mutex_);
    return find(method, path) != nullptr;
}

std::optional<Response> Router::dispatch(Request request) const
{
    std::optional<Response> response;
    {
        // Held while the handler runs; being recursive, the mutex lets a handler call `contains`
        // or `dispatch` of this router on its own thread.
        std::lock_guard lock(mutex_);
        auto const* route = find(request.method, request.path);
        if (!route)
            return std::nullopt;
        if (route->isPrefix)
            request.pathRemainder = request.path.substr(route->path.size());
        response = route->handler(request);
    }
    // The lock is gone by now, so a delayed reply holds up its own thread and no other request.
    if (response->delay.count() > 0)
        std::this_thread::sleep_for(response->delay);
    return response;
}

}
