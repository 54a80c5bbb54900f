// TransactionRoutes.cpp - the investor's transactions: favourites, and the exit-load report.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Pdf.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>

namespace server {

namespace {

// Answers the signed-in investor's favourite and exit-load requests, and two public pages that
// need no token. The bearer wrapper supplies the user ID the private handlers act on, while the
// public ones go straight to the router. An exit-load request is sorted by its destination first:
// email is handed on, download is checked for folio and scheme and rendered as a one-page PDF.
// Handlers hold the server by reference, so it must outlive the routes, and they read fixtures
// anew per request.
std::string text(StandInServer const& server, char const* key)
{
    return server.message("reports.json", key);
}

// The report knows the schemes the fixtures list, with their codes.
bool isKnownScheme(StandInServer const& server, std::string const& schemeCode)
{
    // A request without a schemeCode arrives here as empty text, which must not match a fixture
    // entry whose own code is empty.
    if (schemeCode.empty())
        return false;
    for (auto const& scheme : dict::array(server.fixture("investor.json"), "schemes")) {
        if (dict::string(scheme, "schemeCode") == schemeCode)
            return true;
    }
    // The report's own list holds bare codes rather than objects, so each entry is compared with
    // the text directly; one that is not text matches nothing.
    auto listed = dict::array(dict::object(server.fixture("reports.json"), "exitLoad"), "schemes");
    return std::ranges::any_of(listed, [&schemeCode](Dict const& code) { return code == schemeCode; });
}

// The message goes into the markup as it stands, so a caller must pass text that is already fit
// for HTML.
Response errorPage(int status, std::string const& message)
{
    return Response::text(status,
        "<!DOCTYPE html><html><head><title>Error</title></head><body><h1>Report unavailable</h1><p>" + message
            + "</p></body></html>",
        "text/html;charset=UTF-8");
}

}

void addTransactionRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    server.router().add("GET", paths.data("/makeFavouriteTransaction/*"),
        server.requireBearer([&server](Request const& request, std::string const& userId) {
            if (!server.transactions().markFavourite(userId, request.pathRemainder))
                return failure(text(server, "favouriteUnknown"));
            return success(nullptr, text(server, "favouriteMarked"));
        }));
    server.router().add("POST", paths.data("/statement/exitLoad"),
        server.requireBearer([&server](Request const& request, std::string const& userId) {
            auto folio = request.param("folioNumber").value_or("");
            auto scheme = request.param("schemeCode").value_or("");
            if (dict::string(dict::object(request.params, "commonReportCO"), "docDestination") == "email")
                return mailStatement(server, request, userId, true);
            // A missing destination compares unequal to "download" as well, so it ends here too.
            if (dict::string(dict::object(request.params, "commonReportCO"), "docDestination") != "download")
                return errorPage(200, "The report request is incomplete.");
            if (!ownsFolio(server, userId, folio) || !isKnownScheme(server, scheme))
                return errorPage(200, "No exit load could be estimated for this folio and scheme.");
            auto report = dict::object(server.fixture("reports.json"), "exitLoad");
            // A line the fixture lacks becomes empty text, so the others keep their places on the
            // page.
            auto line = [&report](char const* key) { return dict::string(report, key).value_or(""); };
            Response response;
            response.contentType = "application/pdf";
            response.body = onePagePdf({ line("title"), "Folio: " + folio, "Scheme: " + scheme, line("rule"),
                line("estimate"), line("note") });
            return response;
        }));
}

void addPublicPageRoutes(StandInServer& server)
{
    server.router().add("GET", "/information/terms-and-conditions/308", [&server](Request const&) {
        return Response::text(200, text(server, "termsPage"), "text/html;charset=UTF-8");
    });
    server.router().add("GET", "/s3fs-public/addenda-reports/*", [&server](Request const&) {
        std::vector<std::string> lines;
        // An entry that is not text becomes an empty line instead of being dropped.
        for (auto const& line : dict::array(server.fixture("reports.json"), "addendum"))
            lines.push_back(line.is_string() ? line.get<std::string>() : "");
        Response response;
        response.contentType = "application/pdf";
        response.body = onePagePdf(lines);
        return response;
    });
}

}
