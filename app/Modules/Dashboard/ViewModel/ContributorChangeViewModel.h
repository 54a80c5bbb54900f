// ContributorChangeViewModel.h - the schemes that moved most, their tiles and NAV graphs.
#pragma once

#include "app/Helper/Enums/FrequencyFilter.h"
#include "app/Helper/Enums/NumberOfContributors.h"
#include "app/Modules/Dashboard/DataController/DashboardAPI.h"
#include "platform/services/LineChartView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct ContributorCellViewModel {
    ContributorModel contributorModelObj;

    /// "(1.25) ▴" for a change of 0 or more (none reads 0.00), "(-1.50) ▾" below 0.
    std::string percentChangeInNav() const;
    bool isFalling() const { return contributorModelObj.percentChangeInNav.value_or(0) < 0; }

    bool operator==(ContributorCellViewModel const&) const = default;
};

class ContributorChangeViewModel {
public:
    /// Asks for the period and count in force: the reply on the main queue, shared with a
    /// replay of one. A successful reply with a model replaces `contributorChangeModel`.
    rx::Observable<ContributorChangeReply> contributorChange(std::shared_ptr<DashboardAPI> const& API);
    std::vector<ContributorCellViewModel> contributorsVMs() const;
    /// The scheme's NAV series: a point for each date that reads and has a value (the shorter
    /// list bounds them), x in seconds since 1 January 2001 UTC of the date's local midnight.
    static services::LineChartDataSet chartData(ContributorCellViewModel const& contributorsVM);

    std::optional<ContributorChangeModel> contributorChangeModel;
    FrequencyFilter frequencyFilter = FrequencyFilter::year1;
    NumberOfContributors numberOfContributors = NumberOfContributors::topThree;
};

/// The x-axis text of a position: its date as "ddMMMyyyy" ("05Mar2020").
std::string dateValueText(double secondsSinceReferenceDate);

}
