// DashboardAPI.h - the reads of the dashboard's pages.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Dashboard/Model/ContributorChangeModel.h"
#include "app/Modules/Dashboard/Model/InvestmentSnapshotModel.h"
#include "app/Modules/Dashboard/Model/TransactionSnapshotModel.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

using InvestmentSnapshotReply = Reply<InvestmentSnapshotModel>;
using TransactionSnapshotReply = Reply<TransactionSnapshotModel>;
using ContributorChangeReply = Reply<ContributorChangeModel>;

/// Each read gives one reply, then completes; never an error.
class DashboardAPI {
public:
    virtual ~DashboardAPI();
    /// POST "/dashboard/widgets/investment" with the body {}.
    virtual rx::Observable<InvestmentSnapshotReply> investmentSnapshot() = 0;
    /// GET "/transaction/recentSnapshot" with no query.
    virtual rx::Observable<TransactionSnapshotReply> transactionSnapshot() = 0;
    /// POST "/dashboard/contributorChange" with {"frequencyFilter", "numberOfContributors"}.
    virtual rx::Observable<ContributorChangeReply> contributorChange(std::string const& frequencyFilter, int numberOfContributors) = 0;
};

}
