// SaveTransactionResponseModel.h - the server's reply to saving any transaction.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Read from the save reply's "data"; each key counts only when it holds its own JSON type.
struct SaveTransactionResponseModel {
    std::optional<bool> trnxActionFlag;
    /// The saved transaction's status, not the envelope's.
    std::optional<std::string> status;
    /// The first of "transactionId", "trxnNo", "data" that holds text; a number is no id.
    std::optional<std::string> transactionId;
    std::optional<std::string> transactionType;
    std::optional<std::string> trnxActionMsg;

    /// Always a model.
    static SaveTransactionResponseModel fromDict(Dict const& dictValues);

    bool operator==(SaveTransactionResponseModel const&) const = default;
};

}
