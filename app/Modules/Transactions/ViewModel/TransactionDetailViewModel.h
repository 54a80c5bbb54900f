// TransactionDetailViewModel.h - fetches one transaction's summary.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Transactions/ViewModel/TransactionSummaryViewModel.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

class TransactionsAPI;

using TransactionDetailReply = Reply<TransactionSummaryViewModel>;

struct TransactionDetailViewModel {
    /// Asks for the summary of {"folioNumber", "uuid"}; the reply on the main queue, shared with
    /// a replay of one.
    rx::Observable<TransactionDetailReply> transactionDetail(TransactionsAPI& API, std::string const& folioNumber, std::string const& uuid) const;
};

}
