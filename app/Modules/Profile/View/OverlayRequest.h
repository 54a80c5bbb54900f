// OverlayRequest.h - a request of a profile screen under the progress overlay.
#pragma once

#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/services/ProgressHUD.h"

#include <functional>

namespace plenwick {

/// Shows the overlay and subscribes into `bag` with subscribeOverlaid: an error's description
/// goes to a toast. `screen` owns `bag`, so `onReply` may capture it.
template<class T>
void requestWithOverlay(ToastMessage& screen, rx::DisposeBag& bag, rx::Observable<T> const& request,
    std::function<void(T const&)> onReply)
{
    services::ProgressHUD::show();
    subscribeOverlaid<T>(request, std::move(onReply), [&screen](std::string const& message) { screen.showToastMessage(message); })
        .disposed(bag);
}

}
