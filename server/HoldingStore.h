// HoldingStore.h - every folio's holdings and the day's NAV of every scheme: the stand-in
// server's one record of them, which the holdings lists, the dashboard, the flows' scheme lists,
// figures and limits, the approvals' checks and the folio details read.
#pragma once

#include "platform/json/Dict.h"
#include "server/Units.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

/// The holdings of each folio and the NAVs, read from one fixture (`holdings.json`): per scheme
/// of the catalogue, its NAV of the day (`nav`); per folio, each scheme's units and locked
/// units, average NAV, return, exit load and dividend option. The figures follow from those: a
/// value is units times the scheme's NAV, free units the units not locked. A scheme outside the
/// catalogue, or without a NAV, is no holding. Units are kept as whole thousandths. An approved
/// redemption, switch-out, instant redemption or rollover takes its units from the free units
/// (and the total) at once, and a switch credits its target at once: nothing waits for a day's
/// processing, so what is pending is never free again. Safe from any thread.
///
/// Each holding is one record: "schemeCode", "schemeName", "schemeType" (the catalogue's),
/// "currentNavValue", "navAverage", "irr", "exitLoad", "reinvest" (a dividend plan's "Y"/"N"),
/// and the value figures `holdingValue` keeps.
class HoldingStore {
public:
    /// `fixture` is holdings.json; `schemes` the scheme catalogue (investor.json's "schemes").
    void seed(Dict const& fixture, std::vector<Dict> const& schemes);

    /// The day's NAV of a catalogue scheme, held or not; none for another code.
    std::optional<double> nav(std::string const& schemeCode) const;

    /// The folio's holdings in the fixture's order; none for a folio nobody holds anything in.
    std::vector<Dict> holdings(std::string const& folioNumber) const;
    /// The folio's holding of the scheme, or an empty object.
    Dict holding(std::string const& folioNumber, std::string const& schemeCode) const;
    /// What a take of free units did: the units taken, or why none were.
    struct Taking {
        enum class Refusal { none, notHeld, locked, pending, beyondFree, nothing, finerThanKept };
        Refusal refusal = Refusal::none;
        /// The units taken; on a refusal, the free units there are.
        Thousandths units = 0;
        /// The holding's free value on a refusal.
        double freeAmount = 0;
    };
    /// Takes from the holding's free units what `amount` (at the scheme's NAV) comes to, or
    /// exactly `units` when there is no amount; the check and the take are one step, so takes at
    /// once never take more than is free. An amount takes its units rounded up to the thousandth.
    /// Refuses, taking nothing: less than a thousandth of a unit (nothing to take), units that
    /// are not whole thousandths (`finerThanKept`), a holding with no free units (`pending` when
    /// takes since the seed hold them, else `locked` when locked ones are all it has), and more
    /// than is free.
    Taking take(std::string const& folioNumber, std::string const& schemeCode, double amount, double units);
    /// Puts back units taken for an approval that was then refused.
    void giveBack(std::string const& folioNumber, std::string const& schemeCode, Thousandths units);
    /// Adds units bought at the scheme's NAV of the day to the folio's holding of it (its average
    /// NAV follows), or to a new holding listed after the folio's others when it holds none, with
    /// `reinvest` as a dividend plan's option. False, adding nothing, for a scheme outside the
    /// catalogue, no units, or more than the store counts.
    bool credit(std::string const& folioNumber, std::string const& schemeCode, Thousandths units, std::string const& reinvest = {});
    /// Why nothing of the holding is free: `pending` when takes since the seed hold its free
    /// units, `locked` when locked ones are all it has; `none` while some are free, or for a
    /// scheme the folio does not hold.
    Taking::Refusal nothingFree(std::string const& folioNumber, std::string const& schemeCode) const;

    /// The day the NAVs are of ("dd-MMM-yyyy").
    std::string const& navDate() const { return navDate_; }

private:
    /// A holding's record and the units it keeps: free ones are the total less the locked.
    struct Held {
        Dict record;
        Thousandths total = 0;
        Thousandths locked = 0;
    };

    /// A catalogue scheme's name and type, as a new holding of it is listed.
    struct Listed {
        std::string name;
        std::string type;
    };

    mutable std::mutex mutex_;
    std::map<std::string, double> navs_;
    std::map<std::string, Listed> catalogue_;
    std::map<std::string, std::vector<Held>> folios_;
    /// The units taken from each holding (folio, scheme) since the seed and not given back.
    std::map<std::pair<std::string, std::string>, Thousandths> taken_;
    std::string navDate_;
};

/// A holding's value figures, as the flows' scheme value reads them: "currentNavValue",
/// "exitLoad", and the total, locked and free units and amounts.
Dict holdingValue(Dict const& holding);

}
