// WithSeparator.h - amounts written with grouping commas.
#pragma once

#include <string>

namespace plenwick {

/// The shared number formatter of amounts: decimal style of the app's locale ("en_US":
/// groups of three, "." as decimal point) with "," as grouping separator, no fraction zeros
/// at the end and at most three decimals, halves to even. 1234.5 gives "1,234.5", 1234
/// gives "1,234". Gives "" when the number cannot be written (not finite).
std::string withSeparator(double value);

}
