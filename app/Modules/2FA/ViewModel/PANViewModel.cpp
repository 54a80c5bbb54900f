/*
 * Turns the PAN field's text and the verify taps into the streams the PAN screen binds: the rule's
 * result, the button states, the progress and the replies.
 */
#include "app/Modules/2FA/ViewModel/PANViewModel.h"

#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

PANViewModel::PANViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedPanNo = input.pan
        .map([rules](std::string const& text) { return rules->validatePAN(text); })
        .shareReplay(1);
    verifying = activity.asObservable();
    // Nothing is sent until this is subscribed, and a second subscription would send a second
    // request per tap.
    verified = input.verifyTaps
        .withLatestFrom(input.pan)
        .flatMapLatest([api, activity, userId = input.userId, secretKey = input.secretKey](std::string const& pan) {
            return api->verifyPan(pan, userId.value(), secretKey.value())
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(activity);
        });
    // With a valid PAN this is true when idle, false from the tap until the reply, then true
    // again.
    verifyButtonEnabled = rx::combineLatest(validatedPanNo, verifying,
        [](ValidationResult const& pan, bool busy) { return pan.isValid() && !busy; })
        .distinctUntilChanged()
        .shareReplay(1);
    otherButtonEnabled = verifying.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

}
