/*
 * Translates between httplib's messages and the router's. An incoming request is copied field by
 * field, then its parameters are drawn from one source: a form body, else a JSON body, else the
 * query. A reply goes back with its status, headers and body.
 */
#include "server/HttpExchange.h"

#include "platform/json/Dict.h"
#include "platform/net/URLEncoding.h"
#include "server/HttpFront.h"
#include "server/Router.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace server {

namespace {

Dict formToDict(std::vector<std::pair<std::string, std::string>> const& items)
{
    auto result = Dict::object();
    // A name given twice keeps its last value: "a=1&a=2" yields a = "2".
    for (auto const& [name, value] : items)
        result[name] = value;
    return result;
}

bool isJsonType(std::string const& contentType)
{
    return contentType.find("json") != std::string::npos;
}

}

bool isFormType(std::string_view contentType)
{
    constexpr std::string_view form = "application/x-www-form-urlencoded";
    // The size check comes first, since std::equal reads as many characters of the given type as
    // the prefix has; a trailing "; charset=utf-8" is not compared.
    return contentType.size() >= form.size()
        && std::equal(form.begin(), form.end(), contentType.begin(),
            [](char expected, char given) { return expected == std::tolower(static_cast<unsigned char>(given)); });
}

Request fromHttp(httplib::Request const& from)
{
    Request request;
    request.method = from.method;
    // HttpFront turns a GET with a body into a POST so that httplib reads the body; this header
    // restores the GET, and is left out of the copied headers below.
    if (from.has_header(HttpFront::originalMethodHeader))
        request.method = from.get_header_value(HttpFront::originalMethodHeader);
    request.path = from.path;
    auto questionMark = from.target.find('?');
    if (questionMark != std::string::npos)
        request.query = net::formDecode(std::string_view(from.target).substr(questionMark + 1));
    for (auto const& [name, value] : from.headers) {
        // httplib adds the socket's addresses as pseudo-headers.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT"
            || name == HttpFront::originalMethodHeader)
            continue;
        request.headers.emplace_back(name, value);
    }
    request.body = from.body;
    for (auto const& [name, part] : from.files)
        request.files.push_back({ part.name, part.filename, part.content_type, part.content });

    auto contentType = request.header("Content-Type").value_or("");
    if (isFormType(contentType))
        request.params = formToDict(net::formDecode(request.body));
    else if (isJsonType(contentType) || (!request.body.empty() && (request.body[0] == '{')))
        request.params = dict::parse(request.body).value_or(Dict());
    // The query stands in only for null parameters and is never merged with a body's fields.
    if (request.params.is_null() && !request.query.empty())
        request.params = formToDict(request.query);
    return request;
}

void toHttp(Response const& from, httplib::Response& to)
{
    to.status = from.status;
    // Repeated names are each added, not replaced.
    for (auto const& [name, value] : from.headers)
        to.set_header(name, value);
    to.set_content(from.body, from.contentType.c_str());
}

}
