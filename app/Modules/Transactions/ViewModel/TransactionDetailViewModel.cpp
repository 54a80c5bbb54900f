/*
 * Requests one transaction's summary and wraps it for display, passing failures through with their
 * message. Sharing the result lets several subscribers use one request.
 */
#include "app/Modules/Transactions/ViewModel/TransactionDetailViewModel.h"

#include "app/Modules/Transactions/DataController/TransactionsAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<TransactionDetailReply> TransactionDetailViewModel::transactionDetail(TransactionsAPI& API, std::string const& folioNumber,
    std::string const& uuid) const
{
    return API.transactionsSummary(Dict { { "folioNumber", folioNumber }, { "uuid", uuid } })
        .observeOn(rx::MainScheduler::instance)
        .map([](TransactionSummaryReply const& reply) {
            // Success without a payload stays a success with no summary, so a caller has to check
            // the payload as well as the flag.
            if (!reply.success || !reply.payload)
                return TransactionDetailReply { reply.success, reply.message, std::nullopt };
            return TransactionDetailReply { true, reply.message, TransactionSummaryViewModel { *reply.payload } };
        })
        .shareReplay(1);
}

}
