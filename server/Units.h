// Units.h - units as the stand-in server keeps them: whole thousandths of a unit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// Units as the store keeps them: a whole count of thousandths of a unit.
using Thousandths = std::int64_t;
/// The most the store counts: within a double's whole numbers, so that every count reads back
/// as the units it is.
inline constexpr Thousandths mostThousandths = 1'000'000'000'000'000;
/// Units sent as a number, as whole thousandths: none for units with a digit past the
/// thousandth however large they are, negative ones, or more than `mostThousandths`.
std::optional<Thousandths> wholeThousandths(double units);
/// The units a count is, as the figures give them.
inline double unitsOf(Thousandths count) { return static_cast<double>(count) / 1000; }
/// The units a count is, as text with the decimals they have: "7989.999", "2500", "12.5".
std::string unitsText(Thousandths count);
/// The whole thousandths a value buys at a NAV, rounded down; none without a NAV.
Thousandths thousandthsBought(double value, double nav);

}
