// TransactionStatusViewModel.h - the counts of recent transactions, and the dates of a tap.
#pragma once

#include "app/Modules/Dashboard/DataController/DashboardAPI.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace plenwick {

struct TransactionSnapshotViewModel {
    TransactionSnapshotModel transactionSnapshotModel;
};

class TransactionStatusViewModel {
public:
    /// Reads the counts: the reply on the main queue, shared with a replay of one. A
    /// successful reply with counts replaces `snapshotVM`; anything else leaves it.
    rx::Observable<TransactionSnapshotReply> transactionSnapshot(std::shared_ptr<DashboardAPI> const& API);

    std::optional<TransactionSnapshotViewModel> snapshotVM;
};

/// The last 15 days up to today as "dd-MMM-yyyy" texts (from, to), as calendar dates in the
/// device's zone on the main queue's clock.
std::pair<std::string, std::string> lastFifteenDays();

}
