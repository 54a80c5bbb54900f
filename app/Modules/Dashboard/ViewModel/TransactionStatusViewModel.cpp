/*
 * Keeps the latest transaction counts for the dashboard and works out the date range that ends
 * today. The two parts share no state.
 */
#include "app/Modules/Dashboard/ViewModel/TransactionStatusViewModel.h"

#include "app/Helper/DateUtils.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<TransactionSnapshotReply> TransactionStatusViewModel::transactionSnapshot(std::shared_ptr<DashboardAPI> const& API)
{
    // `snapshotVM` is set before subscribers see the reply, so they can read it from their
    // handlers. The captured `this` must outlive the subscription.
    return API->transactionSnapshot()
        .observeOn(rx::MainScheduler::instance)
        .map([this](TransactionSnapshotReply const& reply) {
            if (reply.success && reply.payload)
                snapshotVM = TransactionSnapshotViewModel { *reply.payload };
            return TransactionSnapshotReply { reply.success, reply.message, reply.success ? reply.payload : std::nullopt };
        })
        .shareReplay(1);
}

std::pair<std::string, std::string> lastFifteenDays()
{
    DateUtils dates;
    // One clock reading serves both ends, so midnight cannot fall between them: on 20-Mar-2020 the
    // pair is 05-Mar-2020 and 20-Mar-2020.
    auto now = dispatch::MainQueue::main().now();
    return { dates.convertDateToString(DateUtils::dateBySubstarctingNumberOfDays(15, now)).value_or(""),
        dates.convertDateToString(now).value_or("") };
}

}
