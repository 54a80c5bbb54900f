// BankDetailsModel.h - the bank page's part of a folio request.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// The bank travels by its name; `bankNameCode` and the descriptions stay on the device.
struct BankDetailsModel {
    std::optional<std::string> bankName;
    std::optional<std::string> accountType;
    std::optional<std::string> payoutMechanism;
    std::optional<std::string> verifyAccountNumber;
    std::optional<std::string> bankNameCode;
    std::optional<std::string> accountTypeCode;
    std::optional<std::string> payoutMechanismCode;
    std::optional<std::string> micrNumber;
    std::optional<std::string> accountNumber;
    std::optional<std::string> ifscCode;
    std::optional<std::string> branchLocation;
    std::optional<std::string> branchName;
    /// The uploaded cheque leaf's address.
    std::optional<std::string> chequeLeaf;
    std::optional<std::string> bankRGTSCode;
    /// Read from a saved folio, never sent.
    std::optional<std::string> bankHolderType;

    /// Always a model; a mistyped key leaves its field empty.
    static BankDetailsModel fromDict(Dict const& dictValues);

    bool operator==(BankDetailsModel const&) const = default;
};

}
