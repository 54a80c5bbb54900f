// OverlaidRequest.h - a request shown under the modal progress overlay.
#pragma once

#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Error.h"
#include "platform/rx/Observable.h"
#include "platform/services/ProgressHUD.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace plenwick {

/// Counts `request` in `activity` from its subscription until its first reply, its error or its
/// end, or until it is disposed: a request is out until it answers, even one whose stream stays
/// open after the reply.
template<class T>
rx::Observable<T> trackRequest(rx::Observable<T> const& request, rx::ActivityIndicator const& activity)
{
    return rx::Observable<T>::create([request, activity](rx::Observer<T> const& observer) {
        auto out = std::make_shared<bool>(true);
        // After the reply's handler, so a request it sends next keeps the overlay up without a gap.
        auto release = [out, activity] {
            if (std::exchange(*out, false))
                activity.decrement();
        };
        activity.increment();
        auto subscription = request.subscribe(
            [observer, release](T const& reply) {
                observer.onNext(reply);
                release();
            },
            [observer, release](std::exception_ptr error) {
                observer.onError(error);
                release();
            },
            [observer, release] {
                observer.onCompleted();
                release();
            });
        return rx::Disposable::create([subscription, release] {
            subscription.dispose();
            release();
        });
    });
}

/// Counts a request that answers through a callback in `activity` until the returned function
/// first runs; the callback calls it.
inline std::function<void()> trackCallback(rx::ActivityIndicator const& activity)
{
    activity.increment();
    auto out = std::make_shared<bool>(true);
    return [activity, out] {
        if (std::exchange(*out, false))
            activity.decrement();
    };
}

/// Subscribes to `request` counted in `activity` (see trackRequest): a reply goes to `onReply`,
/// an error's localised description to `onError`. The screen shows the overlay by binding
/// `activity` once with overlayWhileBusy.
template<class T>
rx::Disposable subscribeOverlaid(rx::Observable<T> const& request, rx::ActivityIndicator const& activity,
    std::function<void(T const&)> onReply, std::function<void(std::string const&)> onError)
{
    return trackRequest(request, activity)
        .subscribe([onReply = std::move(onReply)](T const& reply) { onReply(reply); },
            [onError = std::move(onError)](std::exception_ptr error) { onError(rx::localizedDescription(error)); });
}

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

/// The overlay while any request counted in `activity` is out.
inline rx::Disposable overlayWhileBusy(rx::ActivityIndicator const& activity)
{
    return overlayWhileBusy(activity.asObservable());
}

}
