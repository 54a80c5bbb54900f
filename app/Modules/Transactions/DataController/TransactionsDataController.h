// TransactionsDataController.h - the transaction history's requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/Transactions/DataController/TransactionsAPI.h"

namespace plenwick {

// Implements the history interface on top of the shared request pipeline, so callers can hold it
// as a TransactionsAPI and needn't know how requests are sent.
class TransactionsDataController final : public TransactionsAPI, public DataControllerProtocol {
public:
    rx::Observable<TransactionListReply> transactionsList(Dict const& parameters) override;
    rx::Observable<TransactionSummaryReply> transactionsSummary(Dict const& parameters) override;
};

}
