// TransactionFilterViewModel.h - the filter sheet's copy of the history's filter.
#pragma once

#include "app/Modules/Transactions/Model/TransactionFilterModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// One row: its title and, for a radio row, the server value; for a text row the value shown.
struct TransactionFilterType {
    std::optional<std::string> name;
    std::optional<std::string> value;
};

struct Section {
    std::optional<std::string> name;
    std::optional<std::vector<TransactionFilterType>> items;
};

/// The eight type rows of both filter sheets: "All" ("ALL") first, then SIP, STP, SWP, DTP,
/// Redemption, Purchase and Switch with their server codes.
std::vector<TransactionFilterType> transactionTypeRows();

/// An amount field's text as the filter's amount: 0 for empty text; nothing for text that is not
/// a whole decimal number from 0 to the largest 64-bit integer.
std::optional<std::int64_t> filterAmount(std::string const& text);

/// Each change is written twice: into the shown fields and into `transactionfilterModel`, which
/// Done hands back.
struct TransactionFilterViewModel {
    TransactionFilterViewModel() = default;
    explicit TransactionFilterViewModel(TransactionFilterModel const& filterModel);

    std::optional<TransactionFilterModel> transactionfilterModel;
    std::string fromDate;
    std::string toDate;
    std::int64_t fromAmount = 0;
    std::int64_t toAmount = 0;
    std::string transactionType;
    std::string transactionStatus;

    /// "By Date", "By Amount", "By Status" (four) and "By Transaction Type" (eight).
    std::vector<Section> populateSections() const;
    /// Empty dates, zero amounts, type "ALL" and status "PROCESSED", in both.
    void resetData();

    void setFromDate(std::string text);
    void setToDate(std::string text);
    /// Empty text is 0; text that is not a whole number that fits keeps the amount.
    void setFromAmount(std::string const& text);
    void setToAmount(std::string const& text);
    void setTransactionStatus(std::string value);
    void setTransactionType(std::string value);
};

}
