// SCListTableCellViewModel.h - one row of the plan list.
#pragma once

#include "app/Modules/SystematicCorner/Model/SCModel.h"

#include <optional>
#include <string>

namespace plenwick {

/// A plan record with the two actions the server allows on it. The SIP top-up takes a row
/// whole: it reads the record and `amount()`.
struct SCListTableCellViewModel {
    std::optional<SCModel> modelObj;
    /// Some action is exactly "Cancel".
    bool cancelAction = false;
    /// Some action is other than "Cancel" (any plan type: the list decides what a tap does).
    bool topUpAction = false;

    /// The row of a record, both flags worked out from its actions (none: neither).
    static SCListTableCellViewModel make(SCModel model);

    /// "₹ " and the amount to the nearest hundredth, grouped without trailing zeros
    /// ("₹ 2,500.46", "₹ 1,500"); no record or no amount reads "₹ 0".
    std::string amount() const;

    bool operator==(SCListTableCellViewModel const&) const = default;
};

}
