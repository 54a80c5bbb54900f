// SWPSchemeValidationModel.h - a scheme's SWP limits.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanLimits.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// The limits and kind every systematic plan reads, and the fields of this plan alone.
struct SWPSchemeValidationModel : SystematicPlanLimits {
    std::optional<std::string> minInstallDivisionFlag, swpEnabled, swpTaxCode;

    /// Always a model, the empty object included.
    static SWPSchemeValidationModel fromDict(Dict const& dictValues);

    bool operator==(SWPSchemeValidationModel const&) const = default;
};

/// A limits payload, as the transfer-option page receives it.
struct SWPSchemeValidationViewModel {
    SWPSchemeValidationModel schemeValidationModel;

    bool operator==(SWPSchemeValidationViewModel const&) const = default;
};

}
