// RawValue.h - raw values of the enumerations the server codes, and construction from them.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace plenwick {

/// Specialised by each enumeration with raw values: `table` lists every case in declaration
/// order with its raw value (a text or an integer).
template<class Enum>
struct RawValues;

template<class Enum>
concept RawRepresentable = std::is_enum_v<Enum> && requires { RawValues<Enum>::table; };

template<RawRepresentable Enum>
using RawValueType = std::remove_cvref_t<decltype(RawValues<Enum>::table[0].second)>;

/// The raw value of a case, as the server reads it.
template<RawRepresentable Enum>
constexpr RawValueType<Enum> rawValue(Enum value)
{
    for (auto const& [each, raw] : RawValues<Enum>::table) {
        if (each == value)
            return raw;
    }
    return {}; // unreachable: every table lists all cases, which the enum tests check
}

/// The case whose raw value matches exactly (texts are case-sensitive); nothing otherwise.
template<RawRepresentable Enum>
constexpr std::optional<Enum> fromRawValue(RawValueType<Enum> const& raw)
{
    for (auto const& [each, text] : RawValues<Enum>::table) {
        if (text == raw)
            return each;
    }
    return std::nullopt;
}

}
