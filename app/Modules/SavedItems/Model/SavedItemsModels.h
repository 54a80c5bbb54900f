// SavedItemsModels.h - unfinished transactions and drafted folios as the server lists them.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// One unfinished transaction; each field is filled only from text.
struct SavedTransactionModel {
    std::optional<std::string> transactionId;
    std::optional<std::string> compositeTransactionId;
    std::optional<std::string> status;
    std::optional<std::string> transactionType; ///< the server's code; chooses the flow
    std::optional<std::string> initiateDate;
    std::optional<std::string> schemeName;
    std::optional<std::string> type; ///< the type text shown on the row

    static SavedTransactionModel fromDict(Dict const& dictValues);
    bool operator==(SavedTransactionModel const&) const = default;
};

struct SavedTransactionsListModel {
    /// "result" when it is a list of objects; none otherwise.
    std::optional<std::vector<SavedTransactionModel>> unsavedTransactionsModel;

    static SavedTransactionsListModel fromDict(Dict const& dictValues);
    bool operator==(SavedTransactionsListModel const&) const = default;
};

/// One drafted folio.
struct SavedFoliosModel {
    std::optional<std::string> folioId;
    std::optional<std::string> lastModified;
    std::optional<std::string> holdingStatus;
    std::optional<std::string> investorName;
    std::optional<bool> minor;
    std::optional<std::string> taxStatusDescription;

    static SavedFoliosModel fromDict(Dict const& dictValues);
    bool operator==(SavedFoliosModel const&) const = default;
};

struct SavedFoliosListModel {
    /// "folioDTOs" when it is a list of objects; none otherwise.
    std::optional<std::vector<SavedFoliosModel>> savedFoliosModel;

    static SavedFoliosListModel fromDict(Dict const& dictValues);
    bool operator==(SavedFoliosListModel const&) const = default;
};

}
