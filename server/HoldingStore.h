// HoldingStore.h - every folio's holdings: the stand-in server's one record of them, which the
// holdings lists, the dashboard, the flows' scheme lists and figures, the approvals' checks and
// the folio details read.
#pragma once

#include "platform/json/Dict.h"

#include <map>
#include <string>
#include <vector>

namespace server {

/// The holdings of each folio, read from one fixture (`holdings.json`): per folio, each scheme's
/// units and locked units, average NAV, return, exit load and dividend option; per scheme, one
/// NAV. The figures follow from those: a value is units
/// times the scheme's NAV, free units the units not locked. A scheme outside the catalogue, or
/// without a NAV, is no holding. Fixed once seeded, so safe from any thread.
///
/// Each holding is one record: "schemeCode", "schemeName", "schemeType" (the catalogue's),
/// "currentNavValue", "navAverage", "irr", "exitLoad", "reinvest" (a dividend plan's "Y"/"N"),
/// and the value figures `holdingValue` keeps.
class HoldingStore {
public:
    /// `fixture` is holdings.json; `schemes` the scheme catalogue (investor.json's "schemes").
    void seed(Dict const& fixture, std::vector<Dict> const& schemes);

    /// The folio's holdings in the fixture's order; none for a folio nobody holds anything in.
    std::vector<Dict> holdings(std::string const& folioNumber) const;
    /// The folio's holding of the scheme, or an empty object.
    Dict holding(std::string const& folioNumber, std::string const& schemeCode) const;
    /// The day the NAVs are of ("dd-MMM-yyyy").
    std::string const& navDate() const { return navDate_; }

private:
    std::map<std::string, std::vector<Dict>> folios_;
    std::string navDate_;
};

/// A holding's value figures, as the flows' scheme value reads them: "currentNavValue",
/// "exitLoad", and the total, locked and free units and amounts.
Dict holdingValue(Dict const& holding);

}
