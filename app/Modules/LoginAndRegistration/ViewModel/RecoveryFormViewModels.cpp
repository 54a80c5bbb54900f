/*
 * Builds the streams behind five recovery forms on one pattern. The validation service judges the
 * field texts; a Submit tap samples the latest raw texts and starts one API call; an activity
 * indicator around the call gives submiting, which switches Submit and the other button off until
 * it ends. Verdicts and flags replay their latest value, while submited is only shared, so a late
 * subscriber does not receive an old outcome. The rules are held as bare pointers, so the
 * validation service must outlive the streams.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/RecoveryFormViewModels.h"

#include "app/CustomViews/AppFonts.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioAPI.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotAPI.h"
#include "app/Modules/LoginAndRegistration/DataController/UnlockUserAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

#include <tuple>

namespace plenwick {

namespace {

using Pair = std::pair<std::string, std::string>;

// The negated flag is replayed, so a button bound late still gets its present state.
rx::Observable<bool> idle(rx::Observable<bool> const& busy)
{
    return busy.map([](bool running) { return !running; }).distinctUntilChanged().shareReplay(1);
}

// Emits nothing until both verdicts and the busy flag have arrived once. Valid, valid and idle
// give true; when the request starts, the third value flips and the result turns false, which
// holds back a second Submit.
rx::Observable<bool> bothValid(rx::Observable<ValidationResult> const& first, rx::Observable<ValidationResult> const& second,
    rx::Observable<bool> const& busy)
{
    return rx::combineLatest(first, second, busy,
        [](ValidationResult const& a, ValidationResult const& b, bool running) { return a.isValid() && b.isValid() && !running; })
        .distinctUntilChanged()
        .shareReplay(1);
}

// Missing data and a missing or non-text value all end as nullopt, so callers cannot tell them
// apart.
std::optional<std::string> textIn(std::optional<Dict> const& data, char const* key)
{
    return data ? dict::string(*data, key) : std::nullopt;
}

}

ForgotUserIdViewModel::ForgotUserIdViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedEmailId = input.emailId.map([rules](std::string const& text) { return rules->validateEmailId(text); }).shareReplay(1);
    validatedPan = input.pan.map([rules](std::string const& text) { return rules->validatePAN(text); }).shareReplay(1);
    // Must be set before the enabling streams below, which take the member as it is when they are
    // built; earlier they would combine a default Observable.
    submiting = activity.asObservable();

    // The pair carries the raw texts; a tap before both fields have emitted finds no pair and
    // sends nothing.
    auto fields = rx::combineLatest(input.emailId, input.pan, [](std::string const& email, std::string const& pan) { return Pair { email, pan }; });
    submited = input.submitTaps.withLatestFrom(fields)
                   .flatMapLatest([api, activity](Pair const& typed) {
                       return api->forgotUserId(typed.first, typed.second)
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity)
                           .map([](ForgotDataReply const& reply) {
                               // A failure drops the payload, so the address is given only with a
                               // success.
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
    // 115.0 forces floating-point division, about 0.45 of white; 115 / 255 in integers would be 0,
    // black. The line break at the end stays even without an address.
    auto text = run("Your User ID has been sent to your registered email ID\n", ui::Color::white(115.0 / 255, 1));
    if (email)
        text.append(run(*email, ui::Color::black()));
    return text;
}

ForgotPasswordViewModel::ForgotPasswordViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedUserId = input.userId.map([rules](std::string const& text) { return rules->validateTextLength(text); }).shareReplay(1);
    validatedPan = input.pan.map([rules](std::string const& text) { return rules->validatePAN(text); }).shareReplay(1);
    submiting = activity.asObservable();

    auto fields = rx::combineLatest(input.userId, input.pan, [](std::string const& userId, std::string const& pan) { return Pair { userId, pan }; });
    submited = input.submitTaps.withLatestFrom(fields)
                   .flatMapLatest([api, activity](Pair const& typed) {
                       // Copied because typed is gone when the reply comes; the outcome then names
                       // the user ID that was sent, not the field's present text.
                       auto userId = typed.first;
                       return api->forgotPassword(userId, typed.second)
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity)
                           .map([userId](ForgotDataReply const& reply) {
                               ForgotPasswordOutcome outcome { reply.success, reply.message };
                               outcome.userId = userId;
                               // On failure the three values stay empty, whatever the reply's data
                               // holds. On success each is looked up by itself, so one can be
                               // missing while the others are there.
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

ResetPasswordViewModel::ResetPasswordViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedPassword = input.password.map([rules](std::string const& text) { return rules->validatePassword(text); }).shareReplay(1);
    // Judged again when either field changes, so a confirmation that matched is rechecked when the
    // password is edited.
    validatedConfirmPassword = rx::combineLatest(input.password, input.confirmPassword,
        [rules](std::string const& password, std::string const& confirm) {
            // Length comes first: 3 characters typed against a password of 8 give a failure
            // without text, and the match rule runs only once the length check passes.
            if (!rules->validatePasswordLength(password, confirm).isValid())
                return ValidationResult::failed("");
            return rules->validateConfirmPassword(password, confirm);
        })
                                   .shareReplay(1);
    submiting = activity.asObservable();

    // Only the password is sampled; the confirmation serves the enabling rule alone. secretKey and
    // userId are read through value() when the request is made, not when the stream is built.
    submited = input.submitTaps.withLatestFrom(input.password)
                   .flatMapLatest([api, activity, secretKey = input.secretKey, userId = input.userId](std::string const& password) {
                       return api->resetPassword(password, secretKey.value(), userId.value())
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity);
                   })
                   .share();
    submitEnabled = bothValid(validatedPassword, validatedConfirmPassword, submiting);
    otherBtnEnabled = idle(submiting);
}

UnlockUserIdViewModel::UnlockUserIdViewModel(Input const& input, Dependency const& dependency)
    : isEmailSelected(input.isEmailSelected)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedUserId = input.userId.map([rules](std::string const& text) { return rules->validateTextLength(text); }).shareReplay(1);
    validatedEmailId = input.email.map([rules](std::string const& text) { return rules->validateEmailId(text); }).shareReplay(1);
    validatedMobile = input.mobile.map([rules](std::string const& text) { return rules->validateMobileNo(text); }).shareReplay(1);
    submiting = activity.asObservable();

    // All five inputs must have emitted once, the unused channel's field included. With e-mail
    // chosen, a valid user ID and e-mail give true even if the mobile verdict is failed; switching
    // the channel applies the other field's last verdict at once.
    submitEnabled = rx::combineLatest(validatedUserId, validatedEmailId, validatedMobile, isEmailSelected.asObservable(), submiting,
        [](ValidationResult const& userId, ValidationResult const& email, ValidationResult const& mobile, bool byEmail, bool busy) {
            return userId.isValid() && (byEmail ? email.isValid() : mobile.isValid()) && !busy;
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
    otherBtnEnabled = idle(submiting);

    using Typed = std::tuple<bool, std::string, std::string, std::string>;
    // The channel travels with the texts, so a switch made after the tap does not change the
    // request.
    auto fields = rx::combineLatest(isEmailSelected.asObservable(), input.userId, input.email, input.mobile,
        [](bool byEmail, std::string const& userId, std::string const& email, std::string const& mobile) {
            return Typed { byEmail, userId, email, mobile };
        });
    submited = input.submitTaps.withLatestFrom(fields)
                   .flatMapLatest([api, activity](Typed const& typed) {
                       auto const& [byEmail, userId, email, mobile] = typed;
                       // With mobile chosen the e-mail goes out empty, so a leftover entry in that
                       // field is not sent.
                       return api->requestUnlock(userId, byEmail ? email : std::string(), mobile)
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity);
                   })
                   .share();
}

ForgetFolioViewModel::ForgetFolioViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedEmailId = input.email.map([rules](std::string const& text) { return rules->validateEmailId(text); }).shareReplay(1);
    submiting = activity.asObservable();
    // The same rule as bothValid, written out because this form has one verdict only.
    submitEnabled = rx::combineLatest(validatedEmailId, submiting,
        [](ValidationResult const& email, bool busy) { return email.isValid() && !busy; })
                        .distinctUntilChanged()
                        .shareReplay(1);
    otherBtnEnabled = idle(submiting);
    // The reply passes through unmapped, unlike in the two forgot forms, because its payload is
    // already the text that submited promises.
    submited = input.submitTaps.withLatestFrom(input.email)
                   .flatMapLatest([api, activity](std::string const& email) {
                       return api->forgetFolio(email, email, email).observeOn(rx::MainScheduler::instance).trackActivity(activity);
                   })
                   .share();
}

}
