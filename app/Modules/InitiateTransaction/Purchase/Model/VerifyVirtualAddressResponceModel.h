// VerifyVirtualAddressResponceModel.h - the answer to a check of a UPI virtual address.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct VerifyVirtualAddressResponceModel {
    /// "valid": the address exists and may be paid.
    std::optional<bool> isValid;
    /// "name": the name registered for the address.
    std::optional<std::string> payeeName;

    static VerifyVirtualAddressResponceModel fromDict(Dict const& dictValues);

    bool operator==(VerifyVirtualAddressResponceModel const&) const = default;
};

}
