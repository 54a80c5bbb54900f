// HoldingStore.h - every folio's holdings and the day's NAV of every scheme: the stand-in
// server's one record of them, which the holdings lists, the dashboard, the flows' scheme lists,
// figures and limits, the approvals' checks and the folio details read.
#pragma once

#include "platform/json/Dict.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

/// The holdings of each folio and the NAVs, read from one fixture (`holdings.json`): per scheme
/// of the catalogue, its NAV of the day (`nav`); per folio, each scheme's units and locked
/// units, average NAV, return, exit load and dividend option. The figures follow from those: a
/// value is units times the scheme's NAV, free units the units not locked. A scheme outside the
/// catalogue, or without a NAV, is no holding. Units are kept as whole thousandths. An approved
/// redemption, switch-out, instant redemption or rollover takes its units from the free units
/// (and the total) at once: nothing waits for a day's processing, so what is pending is never
/// free again. Safe from any thread.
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

    /// The day the NAVs are of ("dd-MMM-yyyy").
    std::string const& navDate() const { return navDate_; }

private:
    /// A holding's record and the units it keeps: free ones are the total less the locked.
    struct Held {
        Dict record;
        Thousandths total = 0;
        Thousandths locked = 0;
    };

    mutable std::mutex mutex_;
    std::map<std::string, double> navs_;
    std::map<std::string, std::vector<Held>> folios_;
    /// The units taken from each holding (folio, scheme) since the seed and not given back.
    std::map<std::pair<std::string, std::string>, Thousandths> taken_;
    std::string navDate_;
};

/// A holding's value figures, as the flows' scheme value reads them: "currentNavValue",
/// "exitLoad", and the total, locked and free units and amounts.
Dict holdingValue(Dict const& holding);

}
