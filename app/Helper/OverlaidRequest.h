// OverlaidRequest.h - a request shown under the modal progress overlay.
#pragma once

#include "platform/rx/Error.h"
#include "platform/rx/Observable.h"
#include "platform/services/ProgressHUD.h"

#include <functional>
#include <memory>
#include <string>

namespace plenwick {

/// Subscribes to `request` with the overlay flashed away at each reply, at an error and at the
/// end; a reply goes to `onReply`, an error's localised description to `onError`. The overlay
/// is the caller's to show.
template<class T>
rx::Disposable subscribeOverlaid(rx::Observable<T> const& request, std::function<void(T const&)> onReply,
    std::function<void(std::string const&)> onError)
{
    return request.subscribe(
        [onReply = std::move(onReply)](T const& reply) {
            services::ProgressHUD::flash(0);
            onReply(reply);
        },
        [onError = std::move(onError)](std::exception_ptr error) {
            services::ProgressHUD::flash(0);
            onError(rx::localizedDescription(error));
        },
        [] { services::ProgressHUD::flash(0); });
}

/// Shows the overlay on each true of `busy` and lets it go on each false. The overlay is held for
/// this subscription alone, so a false (the first value of an idle screen, say) never hides an
/// overlay another screen or request showed; disposing lets go too.
inline rx::Disposable overlayWhileBusy(rx::Observable<bool> const& busy)
{
    auto hold = std::make_shared<services::ProgressHold>();
    return busy.subscribe([hold](bool shown) {
        if (shown)
            hold->show();
        else
            hold->hide();
    });
}

}
