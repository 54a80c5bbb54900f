// DoubleText.h - the default text of a number, as the app shows bounds and amounts.
#pragma once

#include <optional>
#include <string>

namespace plenwick {

/// The shortest text that reads back to the same double, with ".0" on whole numbers
/// ("5000.0", "2500.5"). Magnitudes above 2^53 or below 1e-4 use the exponent form
/// ("1e+16", "1e-05"); "inf", "-inf" and "nan" for the special values.
std::string doubleText(double value);

/// The same for a float, shortest as a float (10.1f gives "10.1"); the exponent form
/// starts above 2^24.
std::string floatText(float value);

/// Exactly two decimals, a point and no grouping ("1234.50", "0.00"), as the holdings figures
/// show.
std::string twoDecimalText(double value);
/// An amount as the review rows show it: the rupee sign, two blanks, then `doubleText`
/// ("₹  5000.0"); an absent amount reads 0.0.
std::string reviewAmountText(std::optional<double> amount);
/// A typed amount or number of units as the request carries it: `doubleText` without the
/// ".0" of whole numbers ("1100", "1100.13", "12.345"); "0" when absent or not finite.
std::string sentValueText(std::optional<double> value);

}
