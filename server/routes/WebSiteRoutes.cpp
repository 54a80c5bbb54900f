// WebSiteRoutes.cpp - the group's public web site as far as the app links to it: about us,
// contact us, the learning pages and the live chat's page (fixtures in `webSite.json`, public, no
// token).
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/Router.h"
#include "server/StandInServer.h"

#include <string>

namespace server {

namespace {

std::string page(std::string const& title, std::string const& content)
{
    return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>"
        + title + " | ZORV Mutual Fund</title></head>"
                  "<body style=\"font-family: Roboto, sans-serif; color: #333; margin: 16px; line-height: 1.5;\">"
                  "<h2 style=\"color: #163b83;\">"
        + title + "</h2>" + content + "</body></html>";
}

}

void addWebSiteRoutes(StandInServer& server)
{
    for (auto const& entry : dict::array(server.fixture("webSite.json"), "pages")) {
        auto path = dict::string(entry, "path");
        if (!path || !path->starts_with("/"))
            continue;
        auto html = page(dict::string(entry, "title").value_or(""), dict::string(entry, "html").value_or(""));
        server.router().add("GET", *path, [html](Request const&) { return Response::text(200, html, "text/html;charset=UTF-8"); });
    }
}

}
