// DecimalText.h - reading numbers that the investor types.
#pragma once

#include <optional>
#include <string_view>

namespace plenwick {

/// Reads plain decimal text: an optional sign, digits and at most one point, with at least
/// one digit ("500", "-2.5", ".5", "5."). Blanks, grouping commas, exponents, hexadecimal,
/// "nan" and "inf" are no number; so is a value too large for a double.
std::optional<double> readDecimal(std::string_view text);

/// The same, read as a float (the rules that compare in single precision).
std::optional<float> readDecimalFloat(std::string_view text);

}
