#include "app/Modules/Transactions/DataController/TransactionsDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

TransactionsAPI::~TransactionsAPI() = default;

static APIRequest post(EndPointUrl endPoint, Dict const& parameters)
{
    return { .endPoint = endPoint, .method = RequestMethod::post, .parameters = parameters, .encoding = RequestEncoding::JSONEncoding };
}

rx::Observable<TransactionListReply> TransactionsDataController::transactionsList(Dict const& parameters)
{
    return baseDataController().request<TransactionListModel>(post(EndPointUrl::transactionsList, parameters), readModel<TransactionListModel>);
}

rx::Observable<TransactionSummaryReply> TransactionsDataController::transactionsSummary(Dict const& parameters)
{
    return baseDataController().request<TransactionSummaryModel>(post(EndPointUrl::transactionSummary, parameters), readModel<TransactionSummaryModel>);
}

}
