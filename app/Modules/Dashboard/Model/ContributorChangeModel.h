// ContributorChangeModel.h - the schemes that moved most over a period, with their NAV series.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct ContributorModel {
    std::optional<std::string> schemeName;
    std::optional<double> percentChangeInNav;
    std::optional<double> changeInNav; ///< rupees
    /// One value per date of `navDateList`; none unless a list of numbers only.
    std::optional<std::vector<double>> navDataList;
    /// "dd-MMM-yyyy" texts; none unless a list of texts only.
    std::optional<std::vector<std::string>> navDateList;

    static ContributorModel fromDict(Dict const& dictValues);

    bool operator==(ContributorModel const&) const = default;
};

struct ContributorChangeModel {
    /// None unless "contributorList" is a list of objects only.
    std::optional<std::vector<ContributorModel>> contributorList;

    static ContributorChangeModel fromDict(Dict const& dictValues);

    bool operator==(ContributorChangeModel const&) const = default;
};

}
