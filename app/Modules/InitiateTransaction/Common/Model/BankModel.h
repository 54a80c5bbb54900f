// BankModel.h - a payout bank of a redemption.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// A payout bank of a folio: from the folio's bank list, the instant-redemption list or a saved
/// transaction. Account number, type, branch and city read "accountNo", "accountType",
/// "branchName" and "branchCity" when present (whatever they hold), else the key named as the
/// property; every other key is named as its property. A value counts only when it is text (a
/// Boolean for `primaryFlag`). A record without `bankName` stands for no bank chosen.
struct BankModel {
    std::optional<std::string> bankAcNo;
    std::optional<std::string> bankAcType;
    std::optional<std::string> bankBranch;
    std::optional<std::string> bankCity;
    std::optional<std::string> bankName;
    std::optional<std::string> ifscCode;
    std::optional<std::string> payoutId;
    std::optional<std::string> omExpiryDate;
    std::optional<std::string> payoutDescription;
    std::optional<std::string> bankEligible;
    std::optional<std::string> bankInfo;
    std::optional<bool> primaryFlag;

    /// Always a model.
    static BankModel fromDict(Dict const& dictValues);

    bool operator==(BankModel const&) const = default;
};

}
