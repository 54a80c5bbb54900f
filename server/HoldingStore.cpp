/*
 * Keeps the units each folio holds per scheme and works out what can be taken, given back or
 * credited. seed fills the NAVs, the catalogue and the holdings, and must run first, because
 * credit accepts only schemes it listed. Units are counted in whole thousandths, so sums are
 * exact; the doubles in each record are rewritten from those counts by setUnits after each change.
 * Free units are total less locked. taken_ remembers what take removed and giveBack has not
 * returned, which lets a refusal tell pending requests from locks. The public methods of the store
 * share one mutex.
 */
#include "server/HoldingStore.h"

#include <algorithm>
#include <cmath>

namespace server {

namespace {

double amountInCents(double value) { return std::round(value * 100) / 100; }

// What an amount takes, at most `bound`: rounded up, so that no amount, however small, takes
// less than its worth (the allowance only absorbs the division's last digit).
Thousandths thousandthsUpTo(double units, Thousandths bound)
{
    // An amount of 100 at a NAV of 30 is 3333.33 thousandths and takes 3334; without the
    // allowance, a quotient a hair above 3333 would take 3334 too.
    double up = std::ceil(units * 1000 - 1e-6);
    return up < static_cast<double>(bound) ? static_cast<Thousandths>(std::max(up, 0.0)) : bound;
}

// A fixture's units, to the nearest thousandth the store keeps.
Thousandths nearestThousandths(double units)
{
    // Written as a negated test so that NaN also gives none.
    if (!(units > 0))
        return 0;
    return static_cast<Thousandths>(std::llround(std::min(units * 1000, static_cast<double>(mostThousandths))));
}

// The folio's holding of the scheme in `folios` (const or not), or none.
template<class Folios>
auto* findHolding(Folios& folios, std::string const& folioNumber, std::string const& schemeCode)
{
    // The type follows the map's constness. The pointer aims into the folio's vector and lasts
    // only until that vector changes, so callers keep the lock while using it.
    decltype(&folios.begin()->second.front()) held = nullptr;
    if (auto found = folios.find(folioNumber); found != folios.end()) {
        for (auto& each : found->second) {
            if (!held && dict::string(each.record, "schemeCode") == schemeCode)
                held = &each;
        }
    }
    return held;
}

// Why a holding has nothing free: pending takes before locks, since those are what a person just
// made; `none` while some units are free.
template<class Held>
HoldingStore::Taking::Refusal whyNothingFree(Held const& holding, bool taken)
{
    using Refusal = HoldingStore::Taking::Refusal;
    if (holding.total - holding.locked > 0)
        return Refusal::none;
    if (taken)
        return Refusal::pending;
    // A holding with neither takes nor locks is simply empty and also gives none, so none does not
    // prove that units are free.
    return holding.locked > 0 ? Refusal::locked : Refusal::none;
}

// The record's unit figures and the amounts that follow from them at its NAV.
void setUnits(Dict& record, Thousandths total, Thousandths locked)
{
    double nav = dict::number(record, "currentNavValue").value_or(0);
    auto put = [&](char const* units, char const* amount, Thousandths count) {
        record[units] = unitsOf(count);
        // Each amount is rounded from its own units, so the locked and free amounts may miss the
        // total amount by a cent.
        record[amount] = amountInCents(unitsOf(count) * nav);
    };
    put("totalCurrentValueUnits", "totalCurrentValueAmount", total);
    put("lockedValueUnits", "lockedValueAmount", locked);
    put("freeValueUnits", "freeValueAmount", total - locked);
}

}

std::optional<Thousandths> wholeThousandths(double units)
{
    // The bound is tested before the conversion, since rounding a number too large for the integer
    // has no dependable result.
    if (!std::isfinite(units) || units < 0 || units * 1000 > static_cast<double>(mostThousandths))
        return std::nullopt;
    // A number sent as whole thousandths reads as the double nearest to them, which is what the
    // count divided by a thousand gives; any digit past the thousandth reads as another double.
    auto count = static_cast<Thousandths>(std::llround(units * 1000));
    // 1.234 gives 1234 and reads back the same, while 1.2345 rounds to a neighbouring thousandth
    // and differs.
    if (unitsOf(count) != units)
        return std::nullopt;
    return count;
}

Thousandths thousandthsBought(double value, double nav)
{
    if (!(nav > 0) || !(value > 0) || !std::isfinite(value))
        return 0;
    // Down, past the division's last binary digit, so that a value buys no more than it is worth.
    double down = std::floor(value / nav * 1000 + 1e-6);
    return static_cast<Thousandths>(std::min(down, static_cast<double>(mostThousandths)));
}

std::string unitsText(Thousandths count)
{
    auto text = std::to_string(count / 1000);
    if (auto fraction = count % 1000) {
        // Adding 1000 keeps the leading zeros: 12050 has the fraction 50, which becomes 1050, then
        // "050", then "05", giving "12.05".
        auto digits = std::to_string(1000 + fraction).substr(1);
        text += "." + digits.substr(0, digits.find_last_not_of('0') + 1);
    }
    return text;
}

void HoldingStore::seed(Dict const& fixture, std::vector<Dict> const& schemes)
{
    std::lock_guard lock(mutex_);
    navDate_ = dict::string(fixture, "navDate").value_or("");
    auto navs = dict::object(fixture, "navs");
    navs_.clear();
    for (auto const& scheme : schemes) {
        auto code = dict::string(scheme, "schemeCode").value_or("");
        // A scheme without a positive NAV stays out of navs_, and so out of the catalogue and
        // every seeded holding.
        if (auto nav = dict::number(navs, code); !code.empty() && nav && *nav > 0)
            navs_[code] = *nav;
    }
    catalogue_.clear();
    for (auto const& scheme : schemes) {
        auto code = dict::string(scheme, "schemeCode").value_or("");
        if (navs_.contains(code))
            catalogue_[code] = { dict::string(scheme, "schemeName").value_or(code), dict::string(scheme, "schemeType").value_or("") };
    }
    auto folios = dict::object(fixture, "folios");
    folios_.clear();
    // Holdings start over, so takes against the old ones are forgotten with them.
    taken_.clear();
    for (auto const& [folioNumber, listed] : folios.items()) {
        if (!listed.is_array())
            continue;
        auto& held = folios_[folioNumber];
        for (auto const& entry : listed) {
            auto code = dict::string(entry, "schemeCode").value_or("");
            auto scheme = std::ranges::find_if(schemes, [&code](Dict const& each) { return dict::string(each, "schemeCode") == code; });
            auto nav = navs_.find(code);
            if (scheme == schemes.end() || nav == navs_.end())
                continue;
            auto total = nearestThousandths(dict::number(entry, "units").value_or(0));
            // Locked units are held to the total, so the free units never start below zero.
            auto locked = std::min(nearestThousandths(dict::number(entry, "lockedUnits").value_or(0)), total);
            Dict record {
                { "schemeCode", code },
                { "schemeName", dict::string(*scheme, "schemeName").value_or(code) },
                { "schemeType", dict::string(*scheme, "schemeType").value_or("") },
                { "currentNavValue", nav->second },
                { "navAverage", dict::number(entry, "navAverage").value_or(nav->second) },
                { "irr", dict::number(entry, "irr").value_or(0) },
                { "exitLoad", dict::number(entry, "exitLoad").value_or(0) },
            };
            setUnits(record, total, locked);
            if (auto reinvest = dict::string(entry, "reinvest"))
                record["reinvest"] = *reinvest;
            held.push_back({ std::move(record), total, locked });
        }
    }
}

std::optional<double> HoldingStore::nav(std::string const& schemeCode) const
{
    std::lock_guard lock(mutex_);
    auto found = navs_.find(schemeCode);
    return found == navs_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Dict> HoldingStore::holdings(std::string const& folioNumber) const
{
    std::lock_guard lock(mutex_);
    std::vector<Dict> records;
    if (auto found = folios_.find(folioNumber); found != folios_.end()) {
        for (auto const& each : found->second)
            records.push_back(each.record);
    }
    return records;
}

Dict HoldingStore::holding(std::string const& folioNumber, std::string const& schemeCode) const
{
    std::lock_guard lock(mutex_);
    auto const* found = findHolding(folios_, folioNumber, schemeCode);
    return found ? found->record : Dict::object();
}

// A positive amount decides alone and units is then ignored; units counts only when amount is zero
// or less. Checks run from the request's form to the free units, and nothing changes until all of
// them pass. A refusal carries the free units and their value, while success carries the units
// taken in the same place.
HoldingStore::Taking HoldingStore::take(std::string const& folioNumber, std::string const& schemeCode, double amount, double units)
{
    std::lock_guard lock(mutex_);
    auto* holding = findHolding(folios_, folioNumber, schemeCode);
    if (!holding)
        return { Taking::Refusal::notHeld };
    Thousandths const free = holding->total - holding->locked;
    double const freeAmount = dict::number(holding->record, "freeValueAmount").value_or(0);
    double const nav = dict::number(holding->record, "currentNavValue").value_or(0);
    Taking refused { Taking::Refusal::beyondFree, free, freeAmount };
    auto const key = std::pair(folioNumber, schemeCode);
    std::optional<Thousandths> asked;
    if (amount <= 0 && units > 0) {
        asked = wholeThousandths(units);
        // The order tells the failures apart: 0.0004 is too small to take, a figure past the bound
        // is beyond what is free, and 1.2345 has too many digits.
        if (!asked && units < 0.001)
            return { Taking::Refusal::nothing, free, freeAmount };
        if (!asked && units * 1000 > static_cast<double>(mostThousandths))
            return refused;
        if (!asked)
            return { Taking::Refusal::finerThanKept, free, freeAmount };
    }
    if (free <= 0 && (amount > 0 || asked)) {
        if (auto why = whyNothingFree(*holding, taken_.contains(key)); why != Taking::Refusal::none)
            refused.refusal = why;
        return refused;
    }
    // By amount, the free value is the bound: all of it takes all the free units, past the cent
    // the value was rounded to.
    Thousandths taken = 0;
    if (amount > 0) {
        if (!(amount <= freeAmount) || nav <= 0)
            return refused;
        // 1.001 free units at a NAV of 12.5 are worth 12.5125, shown as 12.51; asking for 12.51
        // gives 1000.8 thousandths, rounded up to all 1001.
        taken = thousandthsUpTo(amount / nav, free);
    } else if (asked) {
        if (*asked > free)
            return refused;
        taken = *asked;
    }
    if (taken <= 0)
        return { Taking::Refusal::nothing, free, freeAmount };
    taken_[key] += taken;
    holding->total -= taken;
    setUnits(holding->record, holding->total, holding->locked);
    return { Taking::Refusal::none, taken };
}

void HoldingStore::giveBack(std::string const& folioNumber, std::string const& schemeCode, Thousandths units)
{
    std::lock_guard lock(mutex_);
    if (auto* holding = findHolding(folios_, folioNumber, schemeCode); holding && units > 0) {
        auto const key = std::pair(folioNumber, schemeCode);
        // The entry goes once nothing is outstanding, because its mere presence is what marks a
        // holding as pending.
        if (auto left = taken_[key] - units; left > 0)
            taken_[key] = left;
        else
            taken_.erase(key);
        holding->total += units;
        setUnits(holding->record, holding->total, holding->locked);
    }
}

bool HoldingStore::credit(std::string const& folioNumber, std::string const& schemeCode, Thousandths units, std::string const& reinvest)
{
    std::lock_guard lock(mutex_);
    auto nav = navs_.find(schemeCode);
    auto listed = catalogue_.find(schemeCode);
    if (units <= 0 || nav == navs_.end() || listed == catalogue_.end())
        return false;
    auto* holding = findHolding(folios_, folioNumber, schemeCode);
    if (holding && holding->total > mostThousandths - units)
        return false;
    if (!holding) {
        Dict record {
            { "schemeCode", schemeCode },
            { "schemeName", listed->second.name },
            { "schemeType", listed->second.type },
            { "currentNavValue", nav->second },
            { "navAverage", nav->second },
            { "irr", 0 },
            { "exitLoad", 0 },
        };
        if (!reinvest.empty())
            record["reinvest"] = reinvest;
        // Starts at zero units; the steps below add the purchase as they do for an old holding.
        // reinvest is set only here, so a credit to an existing holding leaves its choice alone.
        holding = &folios_[folioNumber].emplace_back(Held { std::move(record), 0, 0 });
    }
    // What the holding cost stays what it cost, and the new units cost the day's NAV.
    double average = dict::number(holding->record, "navAverage").value_or(nav->second);
    double held = unitsOf(holding->total);
    double bought = unitsOf(units);
    // Weighted by units and rounded to four places, before the total grows: 10 units at 20 and 5
    // bought at 26 average 330 / 15 = 22. units is above zero, so the divisor is too.
    holding->record["navAverage"] = std::round((held * average + bought * nav->second) / (held + bought) * 10000) / 10000;
    holding->total += units;
    setUnits(holding->record, holding->total, holding->locked);
    return true;
}

HoldingStore::Taking::Refusal HoldingStore::nothingFree(std::string const& folioNumber, std::string const& schemeCode) const
{
    std::lock_guard lock(mutex_);
    auto const* holding = findHolding(folios_, folioNumber, schemeCode);
    // Unlike take, which answers notHeld, this gives none for a holding that does not exist.
    if (!holding)
        return Taking::Refusal::none;
    return whyNothingFree(*holding, taken_.contains(std::pair(folioNumber, schemeCode)));
}

Dict holdingValue(Dict const& holding)
{
    auto value = Dict::object();
    for (char const* key : { "currentNavValue", "exitLoad", "totalCurrentValueUnits", "totalCurrentValueAmount", "lockedValueUnits",
             "lockedValueAmount", "freeValueUnits", "freeValueAmount" }) {
        // A member the holding lacks is left out, not sent as zero; an empty object gives an empty
        // object.
        if (auto const* member = dict::member(holding, key))
            value[key] = *member;
    }
    return value;
}

}
