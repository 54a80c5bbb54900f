/*
 * Combines a text stream, submit taps and a PAN variable into the validation, sending and
 * control-state streams of a contact change. The caller supplies what differs, the rule and the
 * request; one activity indicator links the running request to both enabling streams.
 */
#include "app/Modules/Profile/ViewModel/ContactChangeStreams.h"

#include "app/Helper/FormEnabling.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

ContactChangeStreams makeContactChangeStreams(rx::Observable<std::string> const& text,
    rx::Observable<rx::Unit> const& submitTaps, rx::Variable<std::string> const& panNumber,
    std::function<ValidationResult(std::string const&)> rule,
    std::function<rx::Observable<ProfileDataReply>(std::string const& value, std::string const& pan)> send)
{
    ContactChangeStreams streams;
    rx::ActivityIndicator submitting;
    // Shared, so the rule runs once per text although submitEnabled subscribes to the verdicts
    // too.
    streams.validated = text.map(rule).shareReplay(1);
    streams.submiting = submitting.asObservable();
    // Not shared, unlike the verdicts: a second subscription would call send again for the same
    // tap.
    streams.submited = submitTaps.withLatestFrom(text).flatMapLatest(
        [send, submitting, panNumber](std::string const& value) {
            return send(value, panNumber.value()).observeOn(rx::MainScheduler::instance).trackActivity(submitting);
        });
    streams.submitEnabled = validAndIdle(streams.validated, streams.submiting);
    streams.otherBtnEnabled = idle(streams.submiting);
    return streams;
}

}
