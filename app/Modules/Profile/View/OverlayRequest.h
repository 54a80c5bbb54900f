// OverlayRequest.h - a request of a profile screen under the progress overlay.
#pragma once

#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"

#include <functional>

namespace plenwick {

/// Subscribes into `bag` with subscribeOverlaid, counted in `activity` (the screen's overlay): an
/// error's description goes to a toast. `screen` owns `bag`, so `onReply` may capture it.
template<class T>
void requestWithOverlay(ToastMessage& screen, rx::DisposeBag& bag, rx::ActivityIndicator const& activity,
    rx::Observable<T> const& request, std::function<void(T const&)> onReply)
{
    subscribeOverlaid<T>(request, activity, std::move(onReply), [&screen](std::string const& message) { screen.showToastMessage(message); })
        .disposed(bag);
}

}
