// FreeUnitsRule.h - the units a redemption or a switch takes, judged against the holding's free
// units.
#pragma once

namespace plenwick {

/// Whether units are more than the holding has free. Judged as units, never by their worth: all
/// the free units priced at the NAV can come to more than the free value, which is cut to paise.
constexpr bool exceedsFreeUnits(double units, double freeUnits)
{
    return units > freeUnits;
}

}
