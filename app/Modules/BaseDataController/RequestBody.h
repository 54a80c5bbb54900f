// RequestBody.h - the pieces data controllers build their request bodies from. Included only by
// .cpp files.
#pragma once

#include "app/Modules/BaseDataController/APIRequest.h"
#include "platform/json/Dict.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// A POST of `body` as JSON to the endpoint (with `pathSegments` after its path), as the save,
/// approve and validation requests are sent.
inline APIRequest jsonPost(EndPointUrl endPoint, Dict body, std::vector<std::string> pathSegments = {})
{
    return { .endPoint = endPoint, .method = RequestMethod::post, .parameters = std::move(body),
        .encoding = RequestEncoding::JSONEncoding, .extraHeaders = {}, .pathSegments = std::move(pathSegments) };
}

/// A GET of the endpoint with `pathSegments` after its path and no query.
inline APIRequest plainGet(EndPointUrl endPoint, std::vector<std::string> pathSegments = {})
{
    return { .endPoint = endPoint, .method = RequestMethod::get, .parameters = std::nullopt,
        .encoding = RequestEncoding::URLEncoding, .extraHeaders = {}, .pathSegments = std::move(pathSegments) };
}

/// Sets `key` only for a present value: bodies leave absent values out, never send null.
template<class T>
void putIfPresent(Dict& body, char const* key, std::optional<T> const& value)
{
    if (value)
        body[key] = *value;
}

}
