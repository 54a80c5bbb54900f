// TransactionsAPI.h - the transaction history's requests.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Transactions/Model/TransactionListModel.h"
#include "app/Modules/Transactions/Model/TransactionSummaryModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

namespace plenwick {

using TransactionListReply = Reply<TransactionListModel>;
using TransactionSummaryReply = Reply<TransactionSummaryModel>;

/// Each takes its JSON body as given and yields one reply, then completes; a payload when the
/// reply was successful and carried a data object.
class TransactionsAPI {
public:
    virtual ~TransactionsAPI();
    /// One page of the history: POST "/transaction/list".
    virtual rx::Observable<TransactionListReply> transactionsList(Dict const& parameters) = 0;
    /// One transaction ({"folioNumber", "uuid"}): POST "/transaction/summary".
    virtual rx::Observable<TransactionSummaryReply> transactionsSummary(Dict const& parameters) = 0;
};

}
