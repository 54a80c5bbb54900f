// CompleteFatcaModel.h - a folio's saved supplementary KYC values, the KYC form's working copy.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Only five keys are read, each only as text; the view model fills `annualIncome` and
/// `occupation`, and the other fields stay empty.
struct CompleteFatcaModel {
    std::optional<std::string> addressType;
    std::optional<std::string> annualIncomeSlab;
    std::optional<std::string> annualIncome;
    std::optional<std::string> corporateServices;
    std::optional<std::string> countryOfBirth;
    std::optional<std::string> fatcaCheckFlag;
    std::optional<std::string> fatherName;
    std::optional<std::string> netWorth;
    std::optional<std::string> netWorthDate;
    std::optional<std::string> occupation;
    /// The reply's "occupation" carries the code.
    std::optional<std::string> occupationCode;
    std::optional<std::string> otherInformation;
    std::optional<std::string> placeOfBirth;
    std::optional<std::string> politicalStatus;
    std::optional<std::string> sourceOfFunds;
    std::optional<std::string> sourceOfwealth;
    std::optional<std::string> spouseName;
    std::optional<std::string> taxCountry;
    std::optional<std::string> taxCountry2;
    std::optional<std::string> taxCountry3;
    std::optional<std::string> taxCountry4;
    std::optional<std::string> taxIdentificationNumber;
    std::optional<std::string> taxIdentificationNumber2;
    std::optional<std::string> taxIdentificationNumber3;
    std::optional<std::string> taxIdentificationNumber4;
    std::optional<std::string> taxIdentificationType;
    std::optional<std::string> taxIdentificationType2;
    std::optional<std::string> taxIdentificationType3;
    std::optional<std::string> taxIdentificationType4;
    std::optional<std::string> taxOutsideIndia;

    /// Always a record.
    static CompleteFatcaModel fromDict(Dict const& dictValues);
    bool operator==(CompleteFatcaModel const&) const = default;
};

}
