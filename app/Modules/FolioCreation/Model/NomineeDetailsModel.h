// NomineeDetailsModel.h - one nominee of a folio request.
#pragma once

#include "app/Modules/FolioCreation/Model/NomineeAddressModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct NomineeDetailsModel {
    /// "dd-MMM-yyyy".
    std::optional<std::string> dob;
    std::optional<bool> minor;
    /// For a minor nominee, the guardian's address.
    std::optional<NomineeAddressModel> nomineeAddress;
    std::optional<std::string> nomineeName;
    std::optional<std::string> nomineeRelation;
    /// Whole percent.
    std::optional<long long> percentage;
    std::optional<std::string> title;
    std::optional<std::string> guardianName;

    /// Always a model with an address. A minor nominee's address is read from
    /// "guardianAddress", where saves write it, else from "nomineeAddress".
    static NomineeDetailsModel fromDict(Dict const& dictValues);

    bool operator==(NomineeDetailsModel const&) const = default;
};

}
