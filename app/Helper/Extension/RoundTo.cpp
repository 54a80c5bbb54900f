/*
 * Rounds by scaling: 2.346 to two places goes 234.6, 235, 2.35.
 */
#include "app/Helper/Extension/RoundTo.h"

#include <cmath>

namespace plenwick {

double roundTo(double value, int places)
{
    double factor = std::pow(10.0, places);
    return std::round(value * factor) / factor;
}

}
