/*
 * Drives a one-field form: each text is validated as it arrives, and a tap sends the latest one to
 * the server. `activity` surrounds the request and feeds `submiting`, from which both button
 * states are derived, so `submiting` must be assigned before them.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/ForgetFolioViewModel.h"

#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioAPI.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RecoveryFormParts.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

using namespace recovery;

ForgetFolioViewModel::ForgetFolioViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedEmailId = input.email.map([rules](std::string const& text) { return rules->validateEmailId(text); }).shareReplay(1);
    submiting = activity.asObservable();
    submitEnabled = rx::combineLatest(validatedEmailId, submiting,
        [](ValidationResult const& email, bool busy) { return email.isValid() && !busy; })
                        .distinctUntilChanged()
                        .shareReplay(1);
    otherBtnEnabled = idle(submiting);
    // A tap before the first e-mail text does nothing. `share` gives all subscribers one common
    // request per tap but replays nothing, so subscribe before the tap to see its reply.
    submited = input.submitTaps.withLatestFrom(input.email)
                   .flatMapLatest([api, activity](std::string const& email) {
                       return api->forgetFolio(email, email, email).observeOn(rx::MainScheduler::instance).trackActivity(activity);
                   })
                   .share();
}

}
