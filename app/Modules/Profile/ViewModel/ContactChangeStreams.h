// ContactChangeStreams.h - the streams the e-mail and mobile change screens share.
#pragma once

#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <string>

namespace plenwick {

struct ContactChangeStreams {
    rx::Observable<ValidationResult> validated;
    rx::Observable<bool> submitEnabled;
    rx::Observable<bool> otherBtnEnabled;
    rx::Observable<ProfileDataReply> submited;
    rx::Observable<bool> submiting;
};

/// The verdict of `rule` on each text; at each tap the latest text is sent with the PAN read
/// from its variable then, delivered on the main thread, a newer tap replacing an older request.
inline ContactChangeStreams makeContactChangeStreams(rx::Observable<std::string> const& text,
    rx::Observable<rx::Unit> const& submitTaps, rx::Variable<std::string> const& panNumber,
    std::function<ValidationResult(std::string const&)> rule,
    std::function<rx::Observable<ProfileDataReply>(std::string const& value, std::string const& pan)> send)
{
    ContactChangeStreams streams;
    rx::ActivityIndicator submitting;
    streams.validated = text.map(rule).shareReplay(1);
    streams.submiting = submitting.asObservable();
    streams.submited = submitTaps.withLatestFrom(text).flatMapLatest(
        [send, submitting, panNumber](std::string const& value) {
            return send(value, panNumber.value()).observeOn(rx::MainScheduler::instance).trackActivity(submitting);
        });
    streams.submitEnabled = rx::combineLatest(streams.validated, streams.submiting,
        [](ValidationResult const& verdict, bool busy) { return verdict.isValid() && !busy; })
        .distinctUntilChanged()
        .shareReplay(1);
    streams.otherBtnEnabled
        = streams.submiting.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
    return streams;
}

}
