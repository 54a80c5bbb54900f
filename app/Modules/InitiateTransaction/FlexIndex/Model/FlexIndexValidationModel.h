// FlexIndexValidationModel.h - the limits of a flex-index registration.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// "minAmount" and "multiples", kept as the texts the server sends; a number or any other
/// type leaves the field empty.
struct FlexIndexValidationModel {
    std::optional<std::string> minAmount;
    std::optional<std::string> multiples;

    static FlexIndexValidationModel fromDict(Dict const& dictValues);

    bool operator==(FlexIndexValidationModel const&) const = default;
};

}
