// TransactionsViewModel.h - the history's filter (the list itself comes with the history screen).
#pragma once

#include "app/Modules/Transactions/Model/TransactionFilterModel.h"

#include <optional>

namespace plenwick {

class TransactionsViewModel {
public:
    /// The default filter: no dates or amounts, page 0 of 20, newest first, every source,
    /// nature and type, processed transactions.
    void initializeFilterModel();

    std::optional<TransactionFilterModel> transactionFilterModel;
};

}
