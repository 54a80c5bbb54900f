// BankNameModel.h - one entry of an investor's bank list: an account, its net-banking gateway
// and, where one exists, its one-time mandate.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Each key, named as its property, counts only when it holds text (a Boolean for
/// `primaryFlag`).
struct BankNameModel {
    std::optional<std::string> bankCode;
    /// The bank pickers' row title.
    std::optional<std::string> bankName;
    /// "accountNumber", else "bankAcNo".
    std::optional<std::string> accountNumber;
    std::optional<std::string> tpvEnableFlag;
    std::optional<std::string> gateWayVendor;
    std::optional<std::string> bankAcType;
    std::optional<std::string> bankBranch;
    std::optional<std::string> bankCity;
    std::optional<std::string> ifscCode;
    /// The mandate's maximum amount, as text.
    std::optional<std::string> maxAmount;
    std::optional<std::string> omExpiryDate;
    std::optional<std::string> omRegnMode;
    std::optional<std::string> omStartDate;
    std::optional<std::string> omStatus;
    std::optional<std::string> omUmrn;
    std::optional<std::string> payoutDescription;
    std::optional<std::string> payoutId;
    std::optional<bool> primaryFlag;
    std::optional<std::string> uuid;
    std::optional<std::string> netBankingUrl;
    std::optional<std::string> otmFrequency;

    /// Always a model.
    static BankNameModel fromDict(Dict const& dictValues);

    bool operator==(BankNameModel const&) const = default;
};

/// The banks of a reply's "bankList", in order; nothing when the data is no object, the key
/// holds no list, or an element is no object (an empty list is an empty list).
std::optional<std::vector<BankNameModel>> readBankList(Dict const& data);

/// One row of the bank pickers.
struct BankNameViewModel {
    BankNameModel bankNameModel;

    bool operator==(BankNameViewModel const&) const = default;
};

}
