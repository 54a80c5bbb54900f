// BankModel.h - a payout bank of a redemption.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// One record of a folio scheme's bank list; each key, named as its property, counts only when
/// it holds text (a Boolean for `primaryFlag`).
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
