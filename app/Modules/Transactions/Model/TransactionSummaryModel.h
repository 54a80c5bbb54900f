// TransactionSummaryModel.h - one past transaction as the summary request returns it.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Texts accept JSON strings only, the two numbers any JSON number; anything else leaves the
/// field empty. Dates stay the server's text.
struct TransactionSummaryModel {
    std::optional<std::string> type;
    std::optional<std::string> userTransactionNumber;
    std::optional<std::string> schemeName;
    std::optional<std::string> folioNumber;
    std::optional<double> units;
    std::optional<double> amount;
    std::optional<std::string> status;
    std::optional<std::string> transactionDate;
    std::optional<std::string> valueDate;
    std::optional<std::string> remarks;
    std::optional<std::string> option;
    std::optional<std::string> action;
    std::optional<std::string> dividendReinvestOption;

    static TransactionSummaryModel fromDict(Dict const& dictValues);

    bool operator==(TransactionSummaryModel const&) const = default;
};

}
