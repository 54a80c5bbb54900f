// TargetSchemeCellViewModel.h - a target scheme as its review row shows it.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"

#include <optional>
#include <string>

namespace plenwick {

struct TargetSchemeCellViewModel {
    TargetSchemeModel targetSchemeModel;

    /// Whether the investment option is exactly "DIVIDEND" (other letter cases are not).
    bool isDividend() const;
    /// For a dividend scheme "Re-Invest" ("Y") or "Payout" ("N"); empty otherwise.
    std::string dividendOptionText() const;
};

/// "Re-Invest" for "Y", "Payout" for "N", empty for any other or no code.
std::string dividendOptionName(std::optional<std::string> const& dividendOption);

}
