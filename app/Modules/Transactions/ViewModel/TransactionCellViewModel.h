// TransactionCellViewModel.h - one row of the transaction history.
#pragma once

#include "platform/ui/Color.h"

#include <string>

namespace plenwick {

struct TransactionModel;

/// The record's texts ("" for none) and its amount as the default text of a double ("2500.0",
/// "0.0" for none).
struct TransactionCellViewModel {
    std::string action;
    std::string amount;
    std::string date;
    std::string folioNumber;
    std::string investmentType;
    std::string scheme;
    std::string schemeType;
    std::string transactionStatus;
    std::string transactionType;
    std::string transactionsId;

    static TransactionCellViewModel make(TransactionModel const& modelObj);
    ui::Color getStatusColor() const;

    bool operator==(TransactionCellViewModel const&) const = default;
};

}
