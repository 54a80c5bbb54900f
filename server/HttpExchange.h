// HttpExchange.h - httplib's requests and responses to the router's and back (private to the server).
#pragma once

#include <string_view>

namespace httplib {
struct Request;
struct Response;
}

namespace server {

struct Request;
struct Response;

/// Whether a Content-Type names a form-encoded body, in any case, parameters allowed (httplib's
/// own test, a prefix in lower case, made blind to case).
bool isFormType(std::string_view contentType);

/// The router's request: the original method of a GET sent with a body, the query and a form
/// body decoded, a JSON body parsed (the query's fields stand in for absent parameters).
Request fromHttp(httplib::Request const& from);

void toHttp(Response const& from, httplib::Response& to);

}
