/*
 * Turns the PAN field, the date of birth and the Verify taps into verdicts, enabling flags and KYC
 * outcomes. The constructor wires the streams once: both verdicts, the busy flag and the terms
 * choice meet in verifyEnabled, while a Verify tap samples the raw texts, calls the API and wraps
 * the reply with what was sent. The busy flag comes from an activity indicator around that call
 * and feeds back into the enabling rules. The other methods work from their arguments alone.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/KYCStatusViewModel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

#include <tuple>

namespace plenwick {

KYCStatusViewModel::KYCStatusViewModel(Input const& input, Dependency const& dependency)
    : dob(input.dateOfBirth)
{
    auto api = dependency.API;
    // The closures keep this bare pointer, so the validation service must outlive the streams
    // built here.
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator verifying;

    // The field repeats its text when editing ends; the same PAN is not looked up again.
    validatedPAN = input.panNumber
        .distinctUntilChanged()
        .flatMapLatest([rules](std::string const& text) {
            // The catch sits inside the inner stream: a failed lookup becomes a failed verdict and
            // the next text is still checked. Placed after flatMapLatest, it would end
            // validatedPAN at the first error.
            return rules->validatePANWithDB(text, std::make_shared<RegistrationDataController>())
                .observeOn(rx::MainScheduler::instance)
                .catchErrorJustReturn(ValidationResult::failed(store::localizedString(genericFailureMessage)));
        })
        .shareReplay(1);
    validatedDateOfBirth = dob.asObservable()
        .map([rules](std::string const& text) { return rules->verifyIfSelectedDateIsAbove18(text); })
        .shareReplay(1);
    verifingKYC = verifying.asObservable();

    // Pairs the raw texts, not the verdicts. No pair exists until the PAN field has emitted once,
    // so a tap before that sends nothing.
    auto fields = rx::combineLatest(input.panNumber, dob.asObservable(),
        [](std::string const& pan, std::string const& date) { return std::make_pair(pan, date); });
    verifiedKYC = input.verifyKYCTaps
        .withLatestFrom(fields)
        .flatMapLatest([api, verifying](std::pair<std::string, std::string> const& sent) {
            return api->verifyKYC(sent.first, sent.second)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(verifying)
                .map([sent](KYCReply const& reply) {
                    KYCOutcome outcome { { reply.success, reply.message, std::nullopt }, sent.first, sent.second };
                    // A success without data stays a success with an empty payload.
                    if (reply.success && reply.payload)
                        outcome.reply.payload = RegistrationViewModel(*reply.payload);
                    return outcome;
                });
        })
        .shareReplay(1);

    // isTermsAccepted can be used here although it is declared last: its in-class initialiser has
    // run before this body starts.
    verifyEnabled = rx::combineLatest(validatedPAN, validatedDateOfBirth, verifingKYC, isTermsAccepted.asObservable(),
        [](ValidationResult const& pan, ValidationResult const& date, bool busy, bool accepted) {
            return pan.isValid() && date.isValid() && !busy && accepted;
        })
        .distinctUntilChanged()
        .shareReplay(1);
    otherBtnEnabled = verifingKYC.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

rx::Observable<Reply<std::string>> KYCStatusViewModel::generateUserId(std::shared_ptr<RegistrationAPI> const& API,
    std::string const& dob, std::string const& emailId, std::string const& pan, std::string const& userName) const
{
    Dict parameters = { { "dob", dob }, { "emailId", emailId }, { "pan", pan }, { "userName", userName } };
    return API->generateUserId(parameters)
        .observeOn(rx::MainScheduler::instance)
        .map([](RegistrationDataReply const& reply) {
            Reply<std::string> outcome { reply.success, reply.message, std::nullopt };
            // A success whose data has no text under "userId" keeps success true with an empty
            // payload, so callers must check both.
            if (reply.success && reply.payload)
                outcome.payload = dict::string(*reply.payload, "userId");
            return outcome;
        })
        .shareReplay(1);
}

std::string KYCStatusViewModel::dateToString(dispatch::Time date) const
{
    // 5 March 1990 gives "05-Mar-1990" with English month names.
    return DateFormatter("dd-MMM-yyyy").stringFrom(date);
}

ui::AttributedString KYCStatusViewModel::getAttributtedNotVerifiedText(std::string const& pan) const
{
    auto run = [](std::string text, ui::Color color, double size) {
        ui::TextAttributes attributes;
        attributes.font = AppFonts::regular(size);
        attributes.foregroundColor = color;
        return ui::AttributedString(std::move(text), attributes);
    };
    // The line breaks belong to the pieces, so the order of the appends is the layout: PAN line,
    // KYC line, a blank line, then the advice.
    auto text = run("PAN: " + pan, ui::Color::black(), 16);
    text.append(run("\nKYC: ", ui::Color::black(), 16));
    text.append(run("Not Available/Verified", ui::Color::rgb255(242, 22, 22), 16));
    text.append(run("\n\nPlease get your KYC Updated/Verified from respective KRA.", AppColors::grey, 14));
    return text;
}

}
