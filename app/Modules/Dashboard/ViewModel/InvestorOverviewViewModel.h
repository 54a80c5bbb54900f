// InvestorOverviewViewModel.h - the investment snapshot behind the overview page: the pie's
// entries and colours and the asset-class tiles.
#pragma once

#include "app/Modules/Dashboard/DataController/DashboardAPI.h"
#include "app/Modules/Dashboard/ViewModel/AumCellViewModel.h"
#include "platform/services/PieChartView.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

struct InvestorSnapshotViewModel {
    InvestmentSnapshotModel investmentSnapshotModel;

    /// A slice per class but the "Total" row and classes at 0 %: the percentage as value, the
    /// code capitalised as label ("Equity"), the amount attached.
    std::vector<services::PieChartDataEntry> chartData() const;
    /// The colour of each of those classes, in the same order.
    std::vector<ui::Color> chartColor() const;
    /// A tile per class but the "Total" row; classes at 0 % keep theirs.
    std::vector<AumCellViewModel> aumVMs() const;
};

class InvestorOverviewViewModel {
public:
    /// Reads the snapshot: the reply on the main queue, shared with a replay of one. A
    /// successful reply with a snapshot replaces `snapshotVM`; anything else leaves it.
    rx::Observable<InvestmentSnapshotReply> investorSnapshot(std::shared_ptr<DashboardAPI> const& API);

    std::optional<InvestorSnapshotViewModel> snapshotVM;
};

}
