// TransactionListModel.h - one page of the transaction history as the server sends it.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// One transaction of the list; a missing key, or a value of another JSON type, leaves the
/// field empty ("amount" must be a JSON number: "1500" in quotes is no amount).
struct TransactionModel {
    std::optional<std::string> action;
    std::optional<double> amount;
    std::optional<std::string> date;
    std::optional<std::string> folioNumber;
    std::optional<std::string> investmentType;
    std::optional<std::string> scheme;
    std::optional<std::string> schemeType;
    std::optional<std::string> transactionStatus;
    std::optional<std::string> transactionType;
    std::optional<std::string> transactionsId;

    static TransactionModel fromDict(Dict const& dictValues);

    bool operator==(TransactionModel const&) const = default;
};

/// The total over all pages ("totalTransactions", an integer) and the page's rows
/// ("transactionList"); a list with any element that is not an object is no list at all.
struct TransactionListModel {
    std::optional<int> totalTransactions;
    std::optional<std::vector<TransactionModel>> transactionList;

    static TransactionListModel fromDict(Dict const& dictValues);
};

}
