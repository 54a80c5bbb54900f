/*
 * Checks the typed credentials and, on submit, chains two requests: one asks whether the user ID
 * is free, the next asks for an OTP. The outcome arrives as a StatusReply on createdAccount,
 * whether it comes from a failed check, a taken ID or the OTP reply. One activity indicator covers
 * both requests and feeds the button states. The wording for a taken ID is passed in, which is how
 * CreateUserIdViewModel differs from its base.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/CreateAccountViewModel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

#include <utility>

namespace plenwick {

namespace {

bool saysAvailable(RegistrationDataReply const& reply)
{
    // A missing payload, a missing flag and a false one all count as not available.
    return reply.payload && dict::boolean(*reply.payload, "userIdAvailableFlag") == true;
}

}

CreateAccountViewModel::CreateAccountViewModel(Input const& input, Dependency const& dependency)
    : CreateAccountViewModel(input, dependency, [](RegistrationDataReply const& availability) { return availability.message; })
{
}

CreateAccountViewModel::CreateAccountViewModel(Input const& input, Dependency const& dependency, UnavailableMessage unavailable)
{
    auto api = dependency.API;
    // A plain pointer: the validation service has to live as long as the streams made here.
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedUserId = input.userId.map([rules](std::string const& text) { return rules->validateUserId(text); });
    validatedPassword = input.password
        .map([rules](std::string const& text) { return rules->validatePassword(text); })
        .shareReplay(1);
    // Runs again when either field changes, so editing the password after confirming it updates
    // the result. A failed length check returns early, and validateConfirmPassword is then not
    // asked.
    validatedConfirmPassword = rx::combineLatest(input.password, input.confirmPassword,
        [rules](std::string const& password, std::string const& confirmation) {
            if (!rules->validatePasswordLength(password, confirmation).isValid())
                return ValidationResult::failed();
            return rules->validateConfirmPassword(password, confirmation);
        })
        .shareReplay(1);
    creatingAccount = activity.asObservable();

    auto credentials = rx::combineLatest(input.userId, input.password,
        [](std::string const& userId, std::string const& password) { return std::make_pair(userId, password); });
    // withLatestFrom fixes the ID and password at the tap. If the ID is edited while its
    // availability is being checked, the OTP request still carries the one that was checked.
    createdAccount = input.submitTaps
        .withLatestFrom(credentials)
        .flatMapLatest([api, activity, unavailable, registrationId = input.registrationId, pan = input.pan](
                           std::pair<std::string, std::string> const& typed) {
            auto const& [userId, password] = typed;
            // Without a registration the server could not tie the OTP to anyone.
            if (registrationId.value().empty())
                return rx::just(StatusReply { false, store::localizedString("Registration id is not available"), std::nullopt });
            return api->checkUseridAvailibilty(userId)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(activity)
                .flatMapLatest([api, activity, unavailable, registrationId, pan, userId, password](
                                   RegistrationDataReply const& availability) {
                    // The check itself failed, so its message is passed on as it is; a check that
                    // worked but found the ID taken gets its wording from unavailable below.
                    if (!availability.success)
                        return rx::just(StatusReply { false, availability.message, std::nullopt });
                    if (!saysAvailable(availability))
                        return rx::just(StatusReply { false, unavailable(availability), std::nullopt });
                    // Reached only when the check succeeded and its flag was true. pan is read
                    // now, not at the tap.
                    return api->generateOTP(registrationId.value(), pan.value(), userId, password)
                        .observeOn(rx::MainScheduler::instance)
                        .trackActivity(activity)
                        .map([](RegistrationDataReply const& otp) {
                            // The OTP reply's payload is dropped; NoPayload is present exactly
                            // when success is true.
                            return StatusReply { otp.success, otp.message,
                                otp.success ? std::optional<NoPayload>(NoPayload {}) : std::nullopt };
                        });
                });
        })
        .shareReplay(1);

    // combineLatest gives nothing until all four inputs have spoken once; after that, a single
    // invalid field or a running request makes it false.
    submitEnabled = rx::combineLatest(validatedUserId, validatedPassword, validatedConfirmPassword, creatingAccount,
        [](ValidationResult const& userId, ValidationResult const& password, ValidationResult const& confirmation, bool busy) {
            return userId.isValid() && password.isValid() && confirmation.isValid() && !busy;
        })
        .distinctUntilChanged()
        .shareReplay(1);
    otherBtnEnabled = creatingAccount.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

ui::AttributedString CreateAccountViewModel::getAttributtedPasswordHintText() const
{
    ui::TextAttributes heading;
    heading.font = AppFonts::regular(14);
    heading.foregroundColor = AppColors::grey;
    ui::TextAttributes rules;
    rules.font = AppFonts::regular(14);
    rules.foregroundColor = ui::Color::black();
    // The symbols are the ones the password rule accepts.
    ui::AttributedString text(store::localizedString("Your Password should contains:") + "\n\n", heading);
    // Both rules go in as one string split by a newline, so they share one style; the heading's
    // two newlines leave a blank line above them.
    text.append(ui::AttributedString(store::localizedString("• Should be between 8 to 15 characters.") + "\n"
            + store::localizedString("• Combination of upper/lower case, number and symbol out @, $, _, !."),
        rules));
    return text;
}

CreateUserIdViewModel::CreateUserIdViewModel(Input const& input, Dependency const& dependency)
    : CreateAccountViewModel(input, dependency, [](RegistrationDataReply const& availability) {
        // The message comes from inside the payload, not from the reply's own field. With no
        // payload, or one without a message, the fixed text is used.
        auto message = availability.payload ? dict::string(*availability.payload, "message") : std::nullopt;
        return message.value_or(store::localizedString("User ID is not available"));
    })
{
}

}
