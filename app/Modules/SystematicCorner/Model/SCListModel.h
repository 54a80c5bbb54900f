// SCListModel.h - one page of the plan list.
#pragma once

#include "app/Modules/SystematicCorner/Model/SCModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <vector>

namespace plenwick {

struct SCListModel {
    /// "schemeOverviewDTOs": present (maybe empty) only when it is a list of objects.
    std::optional<std::vector<SCModel>> scListModelArray;
    /// "count": the plans on all pages that match the request; a whole number only.
    std::optional<int> totalCount;

    static SCListModel fromDict(Dict const& dictValues);

    bool operator==(SCListModel const&) const = default;
};

}
