/*
 * Turns each history request into a JSON POST to its endpoint and hands it to the shared base
 * controller, along with the function that reads the reply's model. No state is kept between
 * calls.
 */
#include "app/Modules/Transactions/DataController/TransactionsDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/RequestBody.h"
#include "platform/json/Dict.h"

namespace plenwick {

// The interface's destructor is defined here, so code that derives from the interface must link
// with this source.
TransactionsAPI::~TransactionsAPI() = default;

rx::Observable<TransactionListReply> TransactionsDataController::transactionsList(Dict const& parameters)
{
    return baseDataController().request<TransactionListModel>(jsonPost(EndPointUrl::transactionsList, parameters), readModel<TransactionListModel>);
}

rx::Observable<TransactionSummaryReply> TransactionsDataController::transactionsSummary(Dict const& parameters)
{
    return baseDataController().request<TransactionSummaryModel>(jsonPost(EndPointUrl::transactionSummary, parameters), readModel<TransactionSummaryModel>);
}

}
