/*
 * Validates an e-mail address and a PAN, sends the latest pair on a tap and reduces the reply to a
 * flag, a message and, on success, the address the server names. `getAttributedAlertMsg` is
 * independent of these streams and builds its text from whatever address it is given.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/ForgotUserIdViewModel.h"

#include "app/CustomViews/AppFonts.h"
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

ForgotUserIdViewModel::ForgotUserIdViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedEmailId = input.emailId.map([rules](std::string const& text) { return rules->validateEmailId(text); }).shareReplay(1);
    validatedPan = input.pan.map([rules](std::string const& text) { return rules->validatePAN(text); }).shareReplay(1);
    submiting = activity.asObservable();

    auto fields = rx::combineLatest(input.emailId, input.pan, [](std::string const& email, std::string const& pan) { return Pair { email, pan }; });
    // `flatMapLatest` stops listening to an earlier tap's request when a new tap comes; `share`
    // keeps several subscribers from each sending a request for the same tap.
    submited = input.submitTaps.withLatestFrom(fields)
                   .flatMapLatest([api, activity](Pair const& typed) {
                       return api->forgotUserId(typed.first, typed.second)
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity)
                           .map([](ForgotDataReply const& reply) {
                               // The payload is not read on a refusal, so `email` can be set only
                               // after a success.
                               if (!reply.success)
                                   return ForgotUserIdOutcome { false, reply.message, std::nullopt };
                               return ForgotUserIdOutcome { true, reply.message, textIn(reply.payload, "email") };
                           });
                   })
                   .share();
    submitEnabled = bothValid(validatedEmailId, validatedPan, submiting);
    otherBtnEnabled = idle(submiting);
}

ui::AttributedString ForgotUserIdViewModel::getAttributedAlertMsg(std::optional<std::string> const& email)
{
    auto run = [](std::string text, ui::Color color) {
        ui::TextAttributes attributes;
        attributes.font = AppFonts::regular(14);
        attributes.foregroundColor = color;
        return ui::AttributedString(std::move(text), attributes);
    };
    // The sentence ends in a line break, so the address stands on its own line. Writing 115.0
    // keeps the division out of integers: 115.0 / 255 is about 0.45, a mid grey, while 115 / 255
    // would be 0.
    auto text = run("Your User ID has been sent to your registered email ID\n", ui::Color::white(115.0 / 255, 1));
    if (email)
        text.append(run(*email, ui::Color::black()));
    return text;
}

}
