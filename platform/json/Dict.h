// Dict.h - lenient readers for server data: a missing or mistyped key gives no value.
#pragma once

#include "platform/json/DictFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dict {

/// The member `key` of an object, or nullptr when `value` is no object or lacks it.
Dict const* member(Dict const& value, std::string_view key);

/// A text member; nothing for any other type.
std::optional<std::string> string(Dict const& value, std::string_view key);
/// A number member (integer or floating); nothing for any other type, text included.
std::optional<double> number(Dict const& value, std::string_view key);
/// An integer member; a floating number with no fraction counts too.
std::optional<long long> integer(Dict const& value, std::string_view key);
/// An integer member that fits an int; nothing when it is out of range.
std::optional<int> smallInteger(Dict const& value, std::string_view key);
/// A boolean member; nothing for any other type.
std::optional<bool> boolean(Dict const& value, std::string_view key);
/// An object member, or an empty object.
Dict object(Dict const& value, std::string_view key);
/// The elements of an array member, or none.
std::vector<Dict> array(Dict const& value, std::string_view key);

/// Maps every element of an array member in order.
template<class Mapper>
auto mapArray(Dict const& value, std::string_view key, Mapper mapper)
{
    std::vector<decltype(mapper(std::declval<Dict const&>()))> result;
    if (auto const* items = member(value, key); items && items->is_array()) {
        result.reserve(items->size());
        for (auto const& item : *items)
            result.push_back(mapper(item));
    }
    return result;
}

/// Parses text; a malformed text gives nothing, never an exception.
std::optional<Dict> parse(std::string_view text);

}
