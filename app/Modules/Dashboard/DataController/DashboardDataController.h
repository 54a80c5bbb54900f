// DashboardDataController.h - the dashboard's reads over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/Dashboard/DataController/DashboardAPI.h"

namespace plenwick {

// The `DashboardAPI` that sends real requests; a page holds it through the interface, so another
// implementation can take its place.
class DashboardDataController final : public DashboardAPI, public DataControllerProtocol {
public:
    rx::Observable<InvestmentSnapshotReply> investmentSnapshot() override;
    rx::Observable<TransactionSnapshotReply> transactionSnapshot() override;
    // Both arguments go into the body unchanged, without a check of their values.
    rx::Observable<ContributorChangeReply> contributorChange(std::string const& frequencyFilter, int numberOfContributors) override;
};

}
