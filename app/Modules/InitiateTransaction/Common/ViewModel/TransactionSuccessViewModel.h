// TransactionSuccessViewModel.h - marking the finished transaction as a favourite.
#pragma once

#include "app/Modules/InitiateTransaction/Common/DataController/MarkFavouriteAPI.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

/// Every tap sends its own request: taps are neither merged nor dropped while one runs.
/// The outputs exist once `bind` has run; replies arrive on the main thread; nothing errors.
class TransactionSuccessViewModel {
public:
    explicit TransactionSuccessViewModel(std::optional<std::string> transaction);

    std::optional<std::string> transactionId;
    /// False while any favourite request runs; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// The reply of each favourite request.
    rx::Observable<MarkFavouriteReply> submitted;
    /// True while any favourite request runs.
    rx::Observable<bool> submitting;

    void bind(rx::Observable<rx::Unit> const& tap, std::shared_ptr<MarkFavouriteAPI> API);
};

}
