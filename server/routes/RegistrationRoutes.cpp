// RegistrationRoutes.cpp - self-registration: the carousel's pictures and the PAN check.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"

#include <algorithm>
#include <cctype>

namespace server {

namespace {

constexpr std::string_view slidesPath = "/carousel/slides/";

// Signed out the app sends the client credential; signed in (the PIN screen after a restart
// has reset it) a bearer token.
bool isTheApp(StandInServer& server, Request const& request)
{
    return server.tokens().hasClientCredential(request) || server.tokens().bearerUser(request).has_value();
}

// Where the client reached us ("https://localhost:8443"), so that the picture addresses are on
// the host the app is configured for. A Host header with anything but host characters is not
// echoed.
std::string ownOrigin(StandInServer& server, Request const& request)
{
    auto base = server.baseUrl();
    auto scheme = base.substr(0, base.find("://"));
    auto host = request.header("Host").value_or("");
    bool usable = !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
    return usable ? scheme + "://" + host : base;
}

std::vector<std::string> slideNames(StandInServer& server)
{
    std::vector<std::string> names;
    for (auto const& slide : dict::array(server.fixture("carousel.json"), "slides")) {
        if (slide.is_string())
            names.push_back(slide.get<std::string>());
    }
    return names;
}

bool isPanShaped(std::string const& pan)
{
    if (pan.size() != 10)
        return false;
    for (size_t i = 0; i < pan.size(); ++i) {
        bool digit = i >= 5 && i < 9;
        if (digit ? !std::isdigit(static_cast<unsigned char>(pan[i])) : !std::isalpha(static_cast<unsigned char>(pan[i])))
            return false;
    }
    return true;
}

}

void addRegistrationRoutes(StandInServer& server)
{
    auto const& paths = server.paths();

    server.router().add("GET", paths.data("/carousel/images"), [&server](Request const& request) {
        if (!isTheApp(server, request))
            return Response::unauthorized();
        auto origin = ownOrigin(server, request) + server.paths().data(slidesPath);
        Dict urls = Dict::array();
        for (auto const& name : slideNames(server))
            urls.push_back(origin + name);
        auto message = dict::string(server.fixture("carousel.json"), "message").value_or("Success");
        return success(Dict { { "imageUrls", urls } }, message);
    });

    // The pictures themselves are public, as any web image would be; only listed names are served.
    server.router().add("GET", paths.data(std::string(slidesPath) + "*"), [&server](Request const& request) {
        auto names = slideNames(server);
        if (std::find(names.begin(), names.end(), request.pathRemainder) == names.end())
            return Response::notFound();
        auto bytes = server.fixtureBytes("carousel/" + request.pathRemainder);
        if (!bytes)
            return Response::notFound();
        auto type = request.pathRemainder.ends_with(".png") ? "image/png" : "image/jpeg";
        return Response::text(200, std::move(*bytes), type);
    });

    // A PAN is verified when the registry (the fixture) knows it, in any letter case.
    server.router().add("POST", paths.data("/registration/verifyPan"), [&server](Request const& request) {
        if (!isTheApp(server, request))
            return Response::unauthorized();
        auto fixture = server.fixture("registration.json");
        auto pan = request.param("panNumber").value_or("");
        std::transform(pan.begin(), pan.end(), pan.begin(), [](unsigned char c) { return std::toupper(c); });
        if (!isPanShaped(pan))
            return failure(dict::string(fixture, "panInvalidMessage").value_or("Invalid PAN"));
        auto known = dict::array(fixture, "verifiedPans");
        bool verified = std::any_of(known.begin(), known.end(), [&](Dict const& entry) { return entry == pan; });
        auto message = dict::string(fixture, verified ? "panVerifiedMessage" : "panUnknownMessage").value_or("");
        return success(Dict { { "panVerifiedFlag", verified } }, message);
    });
}

}
