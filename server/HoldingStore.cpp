#include "server/HoldingStore.h"

#include <algorithm>
#include <cmath>

namespace server {

namespace {

double amountInCents(double value) { return std::round(value * 100) / 100; }
double unitsInThousandths(double value) { return std::round(value * 1000) / 1000; }

}

void HoldingStore::seed(Dict const& fixture, std::vector<Dict> const& schemes)
{
    navDate_ = dict::string(fixture, "navDate").value_or("");
    auto navs = dict::object(fixture, "navs");
    auto folios = dict::object(fixture, "folios");
    folios_.clear();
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
    auto found = folios_.find(folioNumber);
    return found == folios_.end() ? std::vector<Dict> {} : found->second;
}

Dict HoldingStore::holding(std::string const& folioNumber, std::string const& schemeCode) const
{
    if (auto found = folios_.find(folioNumber); found != folios_.end()) {
        for (auto const& each : found->second) {
            if (dict::string(each, "schemeCode") == schemeCode)
                return each;
        }
    }
    return Dict::object();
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
