/*
 * Turns the three typed fields and the Verify taps into validation results, busy states and one
 * outcome per finished sequence. A tap takes the latest PAN, account and folio texts, has the
 * server check them and, on success, feeds the details from that reply into a second request for a
 * user ID. Two indicators watch different stretches of this path: `activity` the folio check
 * alone, `deciding` both requests. All three fields must have emitted once before a tap has any
 * effect.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/CreateUserVerifyViewModel.h"

#include "app/Modules/LoginAndRegistration/DataController/RegistrationAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

#include <tuple>

namespace plenwick {

CreateUserVerifyViewModel::CreateUserVerifyViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    // The streams hold this plain pointer, so the validation service must outlive them; `api` is
    // shared and stays alive with the lambdas.
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;
    // From the tap to the outcome, suggestion included: Verify stays grey all that while, so a
    // second press of a double click sends nothing between the folio check and the suggestion.
    rx::ActivityIndicator deciding;

    validatedPAN = input.panNumber.map([rules](std::string const& text) { return rules->validatePAN(text); }).shareReplay(1);
    validatedAccNo = input.accNumber
        .map([rules](std::string const& text) { return rules->validateBankAccountNo(text); })
        .shareReplay(1);
    validatedFolioNo = input.folioNumber
        .map([rules](std::string const& text) { return rules->validateFolioNo(text); })
        .shareReplay(1);
    verifing = activity.asObservable();

    using Typed = std::tuple<std::string, std::string, std::string>;
    auto fields = rx::combineLatest(input.panNumber, input.accNumber, input.folioNumber,
        [](std::string const& pan, std::string const& account, std::string const& folio) { return Typed { pan, account, folio }; });
    verified = input.verifyTaps
        .withLatestFrom(fields)
        .flatMapLatest([api, activity, deciding](Typed const& typed) {
            auto const& [pan, account, folio] = typed;
            // The argument order differs from the tuple's (PAN, account, folio), and as all three
            // are strings the compiler would accept a swap.
            return api->verifyFolio(account, folio, pan)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(activity)
                .flatMapLatest([api, pan](VerifyFolioReply const& folioReply) {
                    // A refusal or a reply without details ends the sequence with one outcome,
                    // since the second request would have nothing to send.
                    if (!folioReply.success || !folioReply.payload)
                        return rx::just(CreateUserVerifyOutcome { folioReply.success, folioReply.message, std::nullopt, std::nullopt, pan });
                    CreateUserViewModel details(*folioReply.payload);
                    // These values come from the server's reply, not from the typed fields; one
                    // the reply lacks is sent as empty text.
                    Dict parameters = { { "dob", details.dateOfBirth }, { "emailId", details.emailId },
                        { "pan", details.panNumber }, { "userName", details.panHolderName } };
                    return api->generateUserId(parameters)
                        .observeOn(rx::MainScheduler::instance)
                        .map([details, pan](RegistrationDataReply const& suggestion) {
                            if (!suggestion.success)
                                return CreateUserVerifyOutcome { false, suggestion.message, std::nullopt, std::nullopt, pan };
                            auto userId = suggestion.payload ? dict::string(*suggestion.payload, "userId") : std::nullopt;
                            return CreateUserVerifyOutcome { true, suggestion.message, userId, details, pan };
                        });
                })
                .trackActivity(deciding);
        })
        .shareReplay(1);

    // Emits nothing until all five sources have a value. As `isTermsAccepted` starts false, valid
    // fields alone do not enable Verify.
    verifyEnabled = rx::combineLatest(validatedPAN, validatedAccNo, validatedFolioNo, deciding.asObservable(), isTermsAccepted.asObservable(),
        [](ValidationResult const& pan, ValidationResult const& account, ValidationResult const& folio, bool busy, bool accepted) {
            return pan.isValid() && account.isValid() && folio.isValid() && !busy && accepted;
        })
        .distinctUntilChanged()
        .shareReplay(1);
    otherBtnEnabled = verifing.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

}
