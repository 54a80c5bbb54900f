/*
 * Runs both recovery forms through one set of streams, with `form` choosing the identifier's rule,
 * the request and the outcome's contents. The latest identifier and PAN are paired, a tap sends
 * the pair, and the reply is turned into a `ForgotOutcome` on the main thread. `activity` covers
 * the request and drives `submiting`, which must be assigned, like the two validation streams,
 * before the button states built from them.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/ForgotViewModel.h"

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

ForgotViewModel::ForgotViewModel(ForgotForm form, Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    // Any form but `password` takes the user-ID path below, so a new enumerator would be handled
    // as `userId`.
    bool password = form == ForgotForm::password;
    rx::ActivityIndicator activity;

    validatedIdentifier = input.identifier
                              .map([rules, password](std::string const& text) {
                                  return password ? rules->validateTextLength(text) : rules->validateEmailId(text);
                              })
                              .shareReplay(1);
    validatedPan = input.pan.map([rules](std::string const& text) { return rules->validatePAN(text); }).shareReplay(1);
    submiting = activity.asObservable();

    auto fields = rx::combineLatest(input.identifier, input.pan,
        [](std::string const& identifier, std::string const& pan) { return Pair { identifier, pan }; });
    // Without `share` each subscriber would send its own request for a tap; as nothing is
    // replayed, subscribers must be in place before the tap.
    submited = input.submitTaps.withLatestFrom(fields)
                   .flatMapLatest([api, activity, password](Pair const& typed) {
                       auto identifier = typed.first;
                       auto request = password ? api->forgotPassword(identifier, typed.second)
                                               : api->forgotUserId(identifier, typed.second);
                       return request.observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity)
                           .map([identifier, password](ForgotDataReply const& reply) {
                               ForgotOutcome outcome { reply.success, reply.message };
                               if (reply.success)
                                   outcome.email = textIn(reply.payload, "email");
                               // The user-ID form stops here: its `userId` stays empty and its
                               // keys unset, even if the payload had them.
                               if (!password)
                                   return outcome;
                               // The text sent with this tap, kept on a refusal too, and not what
                               // the field holds when the reply arrives.
                               outcome.userId = identifier;
                               if (reply.success) {
                                   outcome.secretKey = textIn(reply.payload, "secretKey");
                                   outcome.urlKey = textIn(reply.payload, "urlKey");
                               }
                               return outcome;
                           });
                   })
                   .share();
    submitEnabled = bothValid(validatedIdentifier, validatedPan, submiting);
    otherBtnEnabled = idle(submiting);
}

ui::AttributedString ForgotViewModel::getAttributedAlertMsg(std::optional<std::string> const& email)
{
    auto run = [](std::string text, ui::Color color) {
        ui::TextAttributes attributes;
        attributes.font = AppFonts::regular(14);
        attributes.foregroundColor = color;
        return ui::AttributedString(std::move(text), attributes);
    };
    auto text = run("Your User ID has been sent to your registered email ID\n", ui::Color::white(115.0 / 255, 1));
    // Without an address the text is the grey sentence alone, still ending in its line break.
    if (email)
        text.append(run(*email, ui::Color::black()));
    return text;
}

}
