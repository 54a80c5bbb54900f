// SCFilterViewModel.h - the filter sheet's copy of the plan list's status filter.
#pragma once

#include "app/Modules/SystematicCorner/Model/SCFilterModel.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct SCFilterViewModel {
    /// The copy Done hands back.
    std::optional<SCFilterModel> scFilterModel;
    /// The value whose row shows selected.
    std::string statusType;

    /// One section, "Status", of "ALL", "ACTIVE", "CEASED", "CANCELLED" and "COMPLETED", each
    /// shown as its value.
    static std::vector<SCFilterSection> populateSections();
    /// The row of `value` is chosen: it shows selected, and the copy takes it.
    void choose(std::string const& value);
};

}
