/*
 * Wires the login form's texts and taps into verdicts, enabling flags, the mode and two requests.
 * The closures share one LoginFormState: an OTP reply stores its secret link there, a flip to
 * password mode clears the link, and the next sign-in sends whatever is left. The sign-in alone
 * feeds the busy flag, which the enabling rules read back.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/LoginViewModel.h"

#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"

#include <optional>
#include <tuple>

namespace plenwick {

namespace {

// Shared by the stream closures: the mode and the last login-OTP reply, whose secret link
// turns a sign-in into an OTP sign-in.
struct LoginFormState {
    bool passwordMode = true;
    std::optional<LoginResponseModel> lastOtpReply;
};

}

LoginViewModel::LoginViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    // On the heap and held by each closure that uses it, since the streams run after the
    // constructor has returned.
    auto state = std::make_shared<LoginFormState>();
    rx::ActivityIndicator activity;

    validatedUserId = input.userId
        .map([rules](std::string const& text) { return rules->validateTextLength(text); })
        .shareReplay(1);
    validatedPassword = input.password
        .map([rules](std::string const& text) { return rules->validateTextLength(text); })
        .shareReplay(1);
    signingIn = activity.asObservable();

    signinEnabled = rx::combineLatest(validatedUserId, validatedPassword, signingIn,
        [](ValidationResult const& userId, ValidationResult const& password, bool busy) {
            return userId.isValid() && password.isValid() && !busy;
        })
        .distinctUntilChanged()
        .shareReplay(1);
    generateOtpEnabled = rx::combineLatest(validatedUserId, signingIn,
        [](ValidationResult const& userId, bool busy) { return userId.isValid() && !busy; })
        .distinctUntilChanged()
        .shareReplay(1);
    otherBtnEnabled = signingIn.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);

    // Shared: the flip is a side effect, and two subscribers must see one flip per tap.
    isPassword = input.loginOptionTaps
        .map([state](rx::Unit) {
            state->passwordMode = !state->passwordMode;
            // Only the link goes; the stored reply stays. From OTP mode with the link "abc", a tap
            // sets the mode to true and the next sign-in sends an empty key.
            if (state->passwordMode && state->lastOtpReply)
                state->lastOtpReply->secretLink.reset();
            return state->passwordMode;
        })
        .shareReplay(1);

    otpGenerated = input.sendOtpTap
        .withLatestFrom(input.userId)
        .flatMapLatest([api](std::string const& userId) {
            return api->generateOTP(userId).observeOn(rx::MainScheduler::instance);
        })
        .doOnNext([state](LoginReply const& reply) {
            // A reply without a model leaves the earlier one, and its link, in place. Storing
            // comes before shareReplay, so it happens once per reply however many subscribe.
            if (auto const& model = reply.payload)
                state->lastOtpReply = model;
        })
        .shareReplay(1);

    signedIn = input.loginTaps
        .withLatestFrom(rx::combineLatest(input.userId, input.password))
        .flatMapLatest([api, state, activity](std::tuple<std::string, std::string> const& form) {
            auto const& [userId, password] = form;
            // Read at the tap, so a link that arrived after the last sign-in counts. No reply or
            // no link gives an empty key.
            auto secretKey = state->lastOtpReply ? state->lastOtpReply->secretLink.value_or("") : std::string();
            return api->login(userId, password, secretKey)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(activity)
                .map([userId](LoginReply const& reply) {
                    auto const& [success, message, model] = reply;
                    SignInOutcome outcome { success, message, {}, userId, {} };
                    // Without a model both texts keep their empty initial value.
                    if (model) {
                        outcome.secretLink = model->secretLink.value_or("");
                        outcome.replyMessage = model->message.value_or("");
                    }
                    return outcome;
                });
        })
        .shareReplay(1);
}

}
