/*
 * Sends a favourite request for each tap and derives the busy and button states from one shared
 * activity indicator.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionSuccessViewModel.h"

#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

TransactionSuccessViewModel::TransactionSuccessViewModel(std::optional<std::string> transaction)
    : transactionId(std::move(transaction))
{
}

void TransactionSuccessViewModel::bind(rx::Observable<rx::Unit> const& tap, std::shared_ptr<MarkFavouriteAPI> API)
{
    rx::ActivityIndicator activity;
    submitting = activity.asObservable();
    // The id is read once, here, so a later change of `transactionId` has no effect on the
    // requests; an absent id is sent as "". `flatMap` keeps earlier requests running when another
    // tap comes.
    submitted = tap.flatMap([API, activity, id = transactionId.value_or("")](rx::Unit) {
                       return API->markFavourite(id)
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity)
                           .shareReplay(1);
                   })
                    .shareReplay(1);
    otherBtnEnabled = submitting.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

}
