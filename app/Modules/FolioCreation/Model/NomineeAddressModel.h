// NomineeAddressModel.h - a nominee's address, or a minor nominee's guardian's.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct NomineeAddressModel {
    std::optional<std::string> addressLine1;
    std::optional<std::string> addressLine2;
    std::optional<std::string> addressLine3;
    std::optional<std::string> city;
    /// The country's name as shown; never read or sent.
    std::optional<std::string> country;
    std::optional<std::string> countryCode;
    std::optional<std::string> pinCode;
    std::optional<std::string> state;

    /// Always a model; a mistyped key leaves its field empty.
    static NomineeAddressModel fromDict(Dict const& dictValues);

    bool operator==(NomineeAddressModel const&) const = default;
};

}
