// RequestMethod.h - the HTTP method of a request, by its wire name.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class RequestMethod {
    get,
    post,
    put,
    delete_, // "delete" is a C++ keyword
    patch,
};

template<>
struct RawValues<RequestMethod> {
    static constexpr std::pair<RequestMethod, std::string_view> table[] = {
        { RequestMethod::get, "GET" },
        { RequestMethod::post, "POST" },
        { RequestMethod::put, "PUT" },
        { RequestMethod::delete_, "DELETE" },
        { RequestMethod::patch, "PATCH" },
    };
};

}
