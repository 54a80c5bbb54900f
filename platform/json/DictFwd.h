// DictFwd.h - the name of a JSON value, without the weight of its header.
#pragma once

#include <nlohmann/json_fwd.hpp>

/// A string-keyed dictionary of any values, as the server sends them (a JSON value).
/// Include "platform/json/Dict.h" only where values are read or built.
using Dict = nlohmann::json;
