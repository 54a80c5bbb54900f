// TransactionStatus.h - the status filter of the transaction history.
#pragma once

namespace plenwick {

enum class TransactionStatus {
    all,
    inProcess,
    processed,
    reversed,
    pendingAproval,
    rejected,
    none,
};

}
