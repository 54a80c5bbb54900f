#include "server/HoldingStore.h"

#include <algorithm>
#include <cmath>

namespace server {

namespace {

double amountInCents(double value) { return std::round(value * 100) / 100; }
double unitsInThousandths(double value) { return std::round(value * 1000) / 1000; }
// What an amount takes is rounded up, so that no amount, however small, takes less than its worth.
double unitsUpToThousandths(double value) { return std::ceil(value * 1000 - 1e-6) / 1000; }
// Units given with a digit past the thousandth, which the store cannot keep as sent.
bool finerThanThousandths(double value)
{
    double thousandths = value * 1000;
    return std::abs(thousandths - std::round(thousandths)) > 1e-9 * std::max(1.0, std::abs(thousandths));
}

// The folio's holding of the scheme in `folios` (const or not), or none.
template<class Folios>
auto* findHolding(Folios& folios, std::string const& folioNumber, std::string const& schemeCode)
{
    decltype(&folios.begin()->second.front()) held = nullptr;
    if (auto found = folios.find(folioNumber); found != folios.end()) {
        for (auto& each : found->second) {
            if (!held && dict::string(each, "schemeCode") == schemeCode)
                held = &each;
        }
    }
    return held;
}

// A holding's units and the figures that follow from them, after units were taken or given back.
void setUnits(Dict& holding, double total, double free)
{
    double nav = dict::number(holding, "currentNavValue").value_or(0);
    holding["totalCurrentValueUnits"] = unitsInThousandths(std::max(total, 0.0));
    holding["totalCurrentValueAmount"] = amountInCents(std::max(total, 0.0) * nav);
    holding["freeValueUnits"] = unitsInThousandths(std::max(free, 0.0));
    holding["freeValueAmount"] = amountInCents(std::max(free, 0.0) * nav);
}

}

void HoldingStore::seed(Dict const& fixture, std::vector<Dict> const& schemes)
{
    std::lock_guard lock(mutex_);
    navDate_ = dict::string(fixture, "navDate").value_or("");
    auto navs = dict::object(fixture, "navs");
    auto folios = dict::object(fixture, "folios");
    folios_.clear();
    taken_.clear();
    for (auto const& [folioNumber, listed] : folios.items()) {
        if (!listed.is_array())
            continue;
        auto& held = folios_[folioNumber];
        for (auto const& entry : listed) {
            auto code = dict::string(entry, "schemeCode").value_or("");
            auto scheme = std::ranges::find_if(schemes, [&code](Dict const& each) { return dict::string(each, "schemeCode") == code; });
            auto nav = dict::number(navs, code);
            if (code.empty() || scheme == schemes.end() || !nav || *nav <= 0)
                continue;
            double units = std::max(0.0, dict::number(entry, "units").value_or(0));
            double locked = std::clamp(dict::number(entry, "lockedUnits").value_or(0), 0.0, units);
            double free = unitsInThousandths(units - locked);
            Dict record {
                { "schemeCode", code },
                { "schemeName", dict::string(*scheme, "schemeName").value_or(code) },
                { "schemeType", dict::string(*scheme, "schemeType").value_or("") },
                { "currentNavValue", *nav },
                { "navAverage", dict::number(entry, "navAverage").value_or(*nav) },
                { "irr", dict::number(entry, "irr").value_or(0) },
                { "exitLoad", dict::number(entry, "exitLoad").value_or(0) },
                { "totalCurrentValueUnits", units },
                { "totalCurrentValueAmount", amountInCents(units * *nav) },
                { "lockedValueUnits", locked },
                { "lockedValueAmount", amountInCents(locked * *nav) },
                { "freeValueUnits", free },
                { "freeValueAmount", amountInCents(free * *nav) },
            };
            if (auto reinvest = dict::string(entry, "reinvest"))
                record["reinvest"] = *reinvest;
            held.push_back(std::move(record));
        }
    }
}

std::vector<Dict> HoldingStore::holdings(std::string const& folioNumber) const
{
    std::lock_guard lock(mutex_);
    auto found = folios_.find(folioNumber);
    return found == folios_.end() ? std::vector<Dict> {} : found->second;
}

Dict HoldingStore::holding(std::string const& folioNumber, std::string const& schemeCode) const
{
    std::lock_guard lock(mutex_);
    auto const* found = findHolding(folios_, folioNumber, schemeCode);
    return found ? *found : Dict::object();
}

HoldingStore::Taking HoldingStore::take(std::string const& folioNumber, std::string const& schemeCode, double amount, double units)
{
    std::lock_guard lock(mutex_);
    auto* holding = findHolding(folios_, folioNumber, schemeCode);
    if (!holding)
        return { Taking::Refusal::notHeld };
    double free = dict::number(*holding, "freeValueUnits").value_or(0);
    double freeAmount = dict::number(*holding, "freeValueAmount").value_or(0);
    double total = dict::number(*holding, "totalCurrentValueUnits").value_or(0);
    double nav = dict::number(*holding, "currentNavValue").value_or(0);
    Taking refused { Taking::Refusal::beyondFree, free, freeAmount };
    auto const key = std::pair(folioNumber, schemeCode);
    if (amount <= 0 && units > 0 && unitsInThousandths(units) > 0 && finerThanThousandths(units))
        return { Taking::Refusal::finerThanKept, free, freeAmount };
    // Nothing free: say why, pending takes before locks, since those are what a person just made.
    if (free <= 0 && (amount > 0 || unitsInThousandths(units) > 0)) {
        if (taken_.contains(key))
            refused.refusal = Taking::Refusal::pending;
        else if (dict::number(*holding, "lockedValueUnits").value_or(0) > 0)
            refused.refusal = Taking::Refusal::locked;
        return refused;
    }
    // By amount, the free value is the bound: all of it takes all the free units, past the cent
    // the value was rounded to.
    double taken = 0;
    if (amount > 0) {
        if (!(amount <= freeAmount) || nav <= 0)
            return refused;
        taken = std::min(free, unitsUpToThousandths(amount / nav));
    } else if (units > 0) {
        if (!(unitsInThousandths(units) <= free))
            return refused;
        taken = unitsInThousandths(units);
    }
    if (!(taken > 0))
        return { Taking::Refusal::nothing, free, freeAmount };
    taken_[key] = unitsInThousandths(taken_[key] + taken);
    setUnits(*holding, total - taken, free - taken);
    return { Taking::Refusal::none, taken };
}

void HoldingStore::giveBack(std::string const& folioNumber, std::string const& schemeCode, double units)
{
    std::lock_guard lock(mutex_);
    if (auto* holding = findHolding(folios_, folioNumber, schemeCode); holding && units > 0) {
        auto const key = std::pair(folioNumber, schemeCode);
        if (auto left = unitsInThousandths(taken_[key] - units); left > 0)
            taken_[key] = left;
        else
            taken_.erase(key);
        setUnits(*holding, dict::number(*holding, "totalCurrentValueUnits").value_or(0) + units,
            dict::number(*holding, "freeValueUnits").value_or(0) + units);
    }
}

Dict holdingValue(Dict const& holding)
{
    auto value = Dict::object();
    for (char const* key : { "currentNavValue", "exitLoad", "totalCurrentValueUnits", "totalCurrentValueAmount", "lockedValueUnits",
             "lockedValueAmount", "freeValueUnits", "freeValueAmount" }) {
        if (auto const* member = dict::member(holding, key))
            value[key] = *member;
    }
    return value;
}

}
