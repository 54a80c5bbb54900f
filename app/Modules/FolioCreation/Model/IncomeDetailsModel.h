// IncomeDetailsModel.h - the income page's part of a folio request.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Read from a saved folio's "soleApplicantDetail". The descriptions are never read: the income
/// page fills them again from its lists.
struct IncomeDetailsModel {
    std::optional<std::string> taxStatus;
    std::optional<std::string> occupation;
    std::optional<std::string> annualIncome;
    /// "dd-MMM-yyyy".
    std::optional<std::string> netWorthDate;
    std::optional<long long> netWorth;
    std::optional<std::string> occupationCode;
    std::optional<long long> annualIncomeCode;
    std::optional<std::string> taxStatusCode;

    /// Always a model; a mistyped key leaves its field empty.
    static IncomeDetailsModel fromDict(Dict const& dictValues);

    bool operator==(IncomeDetailsModel const&) const = default;
};

}
