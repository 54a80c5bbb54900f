// ControlRoutes.cpp - the control endpoint ("/__control/..."), through which tests and the demo
// steer a running server.
#include "server/routes/ServerRoutes.h"
#include "server/TokenStore.h"

#include "platform/json/Dict.h"
#include "server/Control.h"
#include "server/Router.h"

#include <cstdlib>
#include <optional>

namespace server {

namespace {

// A flag read as a boolean decides alone; otherwise the text does. Case counts, so "True" is
// false, as are "on" and a missing parameter.
bool truthy(Dict const& params, std::string_view key)
{
    if (auto flag = dict::boolean(params, key))
        return *flag;
    auto text = dict::string(params, key).value_or("");
    return text == "true" || text == "1" || text == "yes";
}

// An unknown or empty name gives nothing, which the "fail" route answers with a 400. A name added
// here belongs in that answer's text as well.
std::optional<Fault> faultNamed(std::string const& name)
{
    if (name == "401" || name == "unauthorized")
        return Fault::Unauthorized;
    if (name == "503" || name == "unavailable")
        return Fault::Unavailable;
    if (name == "503json")
        return Fault::UnavailableEnvelope;
    if (name == "malformed")
        return Fault::Malformed;
    if (name == "slow")
        return Fault::Slow;
    if (name == "held")
        return Fault::Held;
    return std::nullopt;
}

Response done()
{
    return Response::json(200, Dict { { "status", true }, { "message", "ok" } });
}

}

// The handlers hold `control` and `tokens` by reference, so both must outlive the router.
void addControlRoutes(Router& router, Control& control, TokenStore const& tokens)
{
    auto path = [](char const* rest) { return std::string(controlPrefix) + rest; };
    router.add("POST", path("maintenance"), [&control](Request const& request) {
        // Either name switches maintenance on. A request with neither switches it off, so there is
        // no separate route for ending it.
        auto on = truthy(request.params, "is_under_maintenance_iOS") || truthy(request.params, "on");
        control.setMaintenance(on, request.param("title").value_or(""), request.param("message").value_or(""));
        return done();
    });
    router.add("PUT", path("realtime"), [&control](Request const& request) {
        // The whole root is replaced, not merged, and only once the body has parsed: a bad body
        // leaves the earlier root in place.
        auto root = dict::parse(request.body);
        if (!root)
            return Response::json(400, Dict { { "status", false }, { "message", "The body is no JSON" } });
        control.setRealtimeRoot(*root);
        return done();
    });
    router.add("GET", path("realtime"), [&control](Request const&) {
        return Response::json(200, control.realtimeRoot());
    });
    router.add("POST", path("fail"), [&control](Request const& request) {
        auto fault = faultNamed(request.param("fault").value_or(""));
        if (!fault)
            return Response::json(400, Dict { { "status", false }, { "message", "fault: 401, 503, 503json, malformed, slow or held" } });
        // The count may come as an integer or as text: when the first reading gives 0 or nothing,
        // the text is read, so "3" gives 3 and no count at all gives 1.
        auto count = dict::integer(request.params, "count").value_or(0);
        if (count == 0)
            count = std::atoll(request.param("count").value_or("1").c_str());
        // Read in the same two steps, in milliseconds, with 0 when absent.
        auto delay = dict::integer(request.params, "delayMs").value_or(0);
        if (delay == 0)
            delay = std::atoll(request.param("delayMs").value_or("0").c_str());
        // Without a "path" the fault is passed on with an empty one.
        control.failNext(*fault, static_cast<int>(count), request.param("path").value_or(""), std::chrono::milliseconds(delay));
        return done();
    });
    router.add("POST", path("faults/clear"), [&control](Request const&) {
        control.clearFaults();
        return done();
    });
    router.add("POST", path("tokens/expire"), [&control](Request const& request) {
        // Without "which" only access tokens expire. The two tests are independent so that "all"
        // passes both; any other word expires nothing and is still answered with ok.
        auto which = request.param("which").value_or("access");
        if (which == "access" || which == "all")
            control.expireAccessTokens();
        if (which == "refresh" || which == "all")
            control.expireRefreshTokens();
        return done();
    });
    router.add("GET", path("tokens/grants"), [&tokens](Request const&) {
        return Response::json(200, Dict { { "refreshGrants", tokens.refreshGrantCount() } });
    });
    router.add("GET", path("requests"), [&control](Request const&) {
        // Made an array from the start, so an empty log is sent as an empty list and not as null.
        auto list = Dict::array();
        for (auto const& entry : control.requests())
            list.push_back(entry.toDict());
        return Response::json(200, Dict { { "requests", list } });
    });
    router.add("DELETE", path("requests"), [&control](Request const&) {
        control.clearRequests();
        return done();
    });
    router.add("POST", path("version"), [&control](Request const& request) {
        auto version = request.param("currentVersion");
        // The version is required, and without it nothing changes. A missing "forceUpdate" is
        // passed on as false.
        if (!version)
            return Response::json(400, Dict { { "status", false }, { "message", "currentVersion: the store's version" } });
        control.setAppVersion(*version, truthy(request.params, "forceUpdate"));
        return done();
    });
    router.add("GET", path("otp"), [&control](Request const&) {
        // The same value the server prints at start-up, so a test can fetch it without reading the
        // output.
        return Response::json(200, Dict { { "otp", control.demoOtp() } });
    });
}

}
