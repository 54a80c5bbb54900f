// AddTaxResidencyModel.h - one country outside India in which the investor pays tax.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// The server's "countryName" carries the country's code and "countryFullName" its name; only
/// the code goes back.
struct AddTaxResidencyModel {
    std::optional<std::string> taxIdType;
    std::optional<std::string> countryName;
    std::optional<std::string> countryNameCode;
    std::optional<std::string> taxIdTypeCode;
    std::optional<std::string> taxIdNumber;

    /// Always a model; a mistyped key leaves its field empty.
    static AddTaxResidencyModel fromDict(Dict const& dictValues);

    bool operator==(AddTaxResidencyModel const&) const = default;
};

}
