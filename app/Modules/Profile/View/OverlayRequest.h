// OverlayRequest.h - a request of a profile screen under the progress overlay.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/rx/Observable.h"
#include "platform/services/ProgressHUD.h"

#include <functional>

namespace plenwick {

/// Shows the overlay, then flashes it away at the reply (before `onReply`), at an error (whose
/// description is toasted) and at the end. `screen` owns `bag`, so `onReply` may capture it.
template<class T>
void requestWithOverlay(ToastMessage& screen, rx::DisposeBag& bag, rx::Observable<T> const& request,
    std::function<void(T const&)> onReply)
{
    services::ProgressHUD::show();
    request
        .subscribe(
            [onReply](T const& reply) {
                services::ProgressHUD::flash(0);
                onReply(reply);
            },
            [&screen](std::exception_ptr error) {
                services::ProgressHUD::flash(0);
                screen.showToastMessage(rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(bag);
}

}
