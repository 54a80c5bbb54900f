// SystematicTransactionSummaryModel.h - the cancellation summary of one plan.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Read from the summary reply's "summary" object. Texts are taken only as texts (a numeric
/// "noOfInstallment" leaves it empty); `amount` takes any number.
struct SystematicTransactionSummaryModel {
    std::optional<std::string> folioNumber;
    std::optional<std::string> type;
    std::optional<double> amount;
    std::optional<std::string> camsTransactionNumber;
    std::optional<std::string> distributor;
    std::optional<std::string> mode;
    std::optional<std::string> sipRegistrationNumber;
    std::optional<std::string> schemeName;
    std::optional<std::string> fromDate;
    std::optional<std::string> toDate;
    std::optional<std::string> noOfInstallment;
    std::optional<std::string> frequency;

    static SystematicTransactionSummaryModel fromDict(Dict const& dictValues);

    bool operator==(SystematicTransactionSummaryModel const&) const = default;
};

}
