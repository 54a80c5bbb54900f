// DTPSchemeValidationModel.h - a target scheme's DTP properties.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field the text under its key; any other type leaves it absent.
struct DTPSchemeValidationModel {
    /// "CLOSED" for a closed-ended scheme, "OPEN" for an open one.
    std::optional<std::string> endingType;
    std::optional<std::string> investmentOption;
    std::optional<std::string> schemeType;
    std::optional<std::string> dtpEnabled;
    std::optional<std::string> validationType;

    /// Always a model.
    static DTPSchemeValidationModel fromDict(Dict const& dictValues);

    bool operator==(DTPSchemeValidationModel const&) const = default;
};

/// A properties payload, told apart from any other payload of a reply.
struct DTPSchemeValidationViewModel {
    DTPSchemeValidationModel schemeValidationModel;

    bool operator==(DTPSchemeValidationViewModel const&) const = default;
};

}
