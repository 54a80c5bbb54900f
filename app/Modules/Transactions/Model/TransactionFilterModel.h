// TransactionFilterModel.h - the history's filter, sent as the body of its list request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plenwick {

// Holds the history's search conditions, sort order and page position, each optional so that an
// unset condition stays distinct from an empty text or a 0.
struct TransactionFilterModel {
    std::optional<std::string> fromDate;
    std::optional<std::string> toDate;
    std::optional<std::int64_t> fromAmount;
    std::optional<std::int64_t> toAmount;
    std::optional<int> pageIndex;
    std::optional<int> pageLimit;
    std::optional<std::string> searchText;
    std::optional<std::string> sortKey;
    std::optional<std::string> sortValue;
    std::optional<std::string> sourceType;
    std::optional<std::string> transactionNature;
    std::optional<std::string> transactionStatus;
    std::optional<std::string> transactionType;

    // The page fields count too: two filters alike except for pageIndex 0 and 1 are unequal.
    bool operator==(TransactionFilterModel const&) const = default;
};

}
