// RoundTo.h - rounding amounts to a number of decimal places.
#pragma once

namespace plenwick {

/// The value times 10^places, rounded to the nearest whole number with halves away from
/// zero, divided back. The product is taken in binary floating point first, so 1.005 to
/// two places is 1.0 (1.005 * 100 is 100.49999999999999).
double roundTo(double value, int places);

}
