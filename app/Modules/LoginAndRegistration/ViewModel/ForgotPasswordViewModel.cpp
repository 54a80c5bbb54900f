/*
 * Validates a user ID and a PAN, and on a tap sends the pair as last typed in a forgot-password
 * request. The reply becomes an outcome that carries the user ID along with the address and reset
 * keys from the server. The button states depend on the validation streams and on `submiting`,
 * which must therefore be assigned first.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/ForgotPasswordViewModel.h"

#include "app/Modules/LoginAndRegistration/DataController/ForgotAPI.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RecoveryFormParts.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

namespace {

using Pair = std::pair<std::string, std::string>;

}

using namespace recovery;

ForgotPasswordViewModel::ForgotPasswordViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedUserId = input.userId.map([rules](std::string const& text) { return rules->validateTextLength(text); }).shareReplay(1);
    validatedPan = input.pan.map([rules](std::string const& text) { return rules->validatePAN(text); }).shareReplay(1);
    submiting = activity.asObservable();

    // No pair exists until both fields have emitted, and a tap before that is dropped.
    auto fields = rx::combineLatest(input.userId, input.pan, [](std::string const& userId, std::string const& pan) { return Pair { userId, pan }; });
    submited = input.submitTaps.withLatestFrom(fields)
                   .flatMapLatest([api, activity](Pair const& typed) {
                       // Kept by value for the reply's lambda, because the field may hold other
                       // text by then.
                       auto userId = typed.first;
                       return api->forgotPassword(userId, typed.second)
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity)
                           .map([userId](ForgotDataReply const& reply) {
                               ForgotPasswordOutcome outcome { reply.success, reply.message };
                               // Set on a refusal too, whereas the address and the keys stay unset
                               // unless the request succeeded.
                               outcome.userId = userId;
                               if (reply.success) {
                                   outcome.email = textIn(reply.payload, "email");
                                   outcome.secretKey = textIn(reply.payload, "secretKey");
                                   outcome.urlKey = textIn(reply.payload, "urlKey");
                               }
                               return outcome;
                           });
                   })
                   .share();
    submitEnabled = bothValid(validatedUserId, validatedPan, submiting);
    otherBtnEnabled = idle(submiting);
}

}
