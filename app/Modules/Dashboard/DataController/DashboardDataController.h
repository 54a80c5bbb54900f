// DashboardDataController.h - the dashboard's reads over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/Dashboard/DataController/DashboardAPI.h"

namespace plenwick {

class DashboardDataController final : public DashboardAPI, public DataControllerProtocol {
public:
    rx::Observable<InvestmentSnapshotReply> investmentSnapshot() override;
    rx::Observable<TransactionSnapshotReply> transactionSnapshot() override;

    BaseDataController const baseDataController {};
};

}
