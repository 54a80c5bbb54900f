// DecimalText.h - reading numbers that the investor types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plenwick {

/// Whether `text` is digits with at most one point and at least one digit: no sign, blank,
/// grouping or exponent ("500", ".5", "5.").
bool isPlainDecimal(std::string_view text);

/// Reads plain decimal text: an optional sign, digits and at most one point, with at least
/// one digit ("500", "-2.5", ".5", "5."). Blanks, grouping commas, exponents, hexadecimal,
/// "nan" and "inf" are no number; so is a value too large for a double.
std::optional<double> readDecimal(std::string_view text);

/// The same, read as a float (the rules that compare in single precision).
std::optional<float> readDecimalFloat(std::string_view text);

/// What an amount field holds: money is sent with at most two decimals, units with three.
enum class TypedQuantity {
    money,
    units,
};

/// Where an amount page's value comes from. What the investor types must be sendable as typed
/// (`typedQuantityFault`); a figure the server sent (all free units, a reopened transaction's
/// units) goes back as received, so only the page's bounds judge it.
enum class ValueSource {
    typed,
    received,
};

/// The most an amount page takes where its flow names no maximum of its own: one crore, the
/// largest amount the scheme catalogue allows in any scheme.
inline constexpr double largestTypedAmount = 10000000;

/// Why text the investor typed as money or units cannot be sent as typed; none when it can.
/// The first that applies: a blank, "Spaces are not allowed"; anything but digits and one
/// point (a sign, an exponent, grouping commas, "nan"), "Only numbers are allowed"; more
/// decimals than the quantity has; not more than zero; above `maximum` when one is given,
/// "Maximum amount should be ₹ <maximum>" ("Maximum units should be <maximum>"). Empty text and the flow's own limits are the
/// caller's to check.
std::optional<std::string> typedQuantityFault(std::string_view text, TypedQuantity quantity,
    std::optional<double> maximum = std::nullopt);

}
