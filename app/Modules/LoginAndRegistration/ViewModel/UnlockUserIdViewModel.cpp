/*
 * Builds the streams behind the unlock form. Three entries are validated separately, and the
 * channel choice decides whether the e-mail or the mobile result counts towards submitEnabled. A
 * tap picks up a snapshot of the choice and the raw entries, sends the unlock request and
 * publishes its reply on the main scheduler.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/UnlockUserIdViewModel.h"

#include "app/Modules/LoginAndRegistration/DataController/UnlockUserAPI.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RecoveryFormParts.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

#include <tuple>

namespace plenwick {

using namespace recovery;

UnlockUserIdViewModel::UnlockUserIdViewModel(Input const& input, Dependency const& dependency)
    : isEmailSelected(input.isEmailSelected)
{
    auto api = dependency.API;
    // Captured as a raw pointer by three lambdas, so the service has to outlive their
    // subscriptions.
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedUserId = input.userId.map([rules](std::string const& text) { return rules->validateTextLength(text); }).shareReplay(1);
    validatedEmailId = input.email.map([rules](std::string const& text) { return rules->validateEmailId(text); }).shareReplay(1);
    validatedMobile = input.mobile.map([rules](std::string const& text) { return rules->validateMobileNo(text); }).shareReplay(1);
    submiting = activity.asObservable();

    // combineLatest stays silent until every source has emitted, so the entry of the channel not
    // chosen must deliver a value too. With a valid user ID, a valid e-mail, an invalid mobile
    // number and no request running, the result is true for e-mail and false for mobile.
    submitEnabled = rx::combineLatest(validatedUserId, validatedEmailId, validatedMobile, isEmailSelected.asObservable(), submiting,
        [](ValidationResult const& userId, ValidationResult const& email, ValidationResult const& mobile, bool byEmail, bool busy) {
            return userId.isValid() && (byEmail ? email.isValid() : mobile.isValid()) && !busy;
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
    otherBtnEnabled = idle(submiting);

    using Typed = std::tuple<bool, std::string, std::string, std::string>;
    // Bundled into one tuple because withLatestFrom takes a single stream; a tap then sees one
    // consistent set of values.
    auto fields = rx::combineLatest(isEmailSelected.asObservable(), input.userId, input.email, input.mobile,
        [](bool byEmail, std::string const& userId, std::string const& email, std::string const& mobile) {
            return Typed { byEmail, userId, email, mobile };
        });
    submited = input.submitTaps.withLatestFrom(fields)
                   .flatMapLatest([api, activity](Typed const& typed) {
                       auto const& [byEmail, userId, email, mobile] = typed;
                       // With the mobile channel chosen, any typed e-mail is replaced by empty
                       // text.
                       return api->requestUnlock(userId, byEmail ? email : std::string(), mobile)
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity);
                   })
                   .share();
}

}
