/*
 * Turns typed contact values and Save taps into two requests and the flags that enable the
 * buttons. Each field runs the same way: its text is judged for the enabling flag, while a tap
 * takes the raw text, sends it and reports through the shared activity indicator. The order of
 * assignments matters, since the enabling streams at the end are built from members filled
 * earlier.
 */
#include "app/Modules/Profile/ViewModel/FolioEditContactViewModel.h"

#include "app/Modules/Profile/DataController/FolioDetail.h"
#include "app/Helper/FormEnabling.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

FolioEditContactViewModel::FolioEditContactViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    // Kept as a plain pointer by the streams, so the validation service must outlive them.
    auto const* rules = &dependency.validation;
    // The Variable is captured, not its text, so the folio is read when a tap is handled.
    auto folio = input.folioNumber;
    rx::ActivityIndicator submitting;

    validatedEmail = input.email.map([rules](std::string const& text) { return rules->validateEmailId(text); }).shareReplay(1);
    validatedPhone = input.phone.map([rules](std::string const& text) { return rules->validateMobileNo(text); }).shareReplay(1);
    submiting = submitting.asObservable();
    // The folio, not the PAN, names the holder: the PAN goes as "".
    emailSubmited = input.emailSubmitTaps.withLatestFrom(input.email).flatMapLatest(
        [api, folio, submitting](std::string const& email) {
            return api->changeFolioEmail(email, "", folio.value()).observeOn(rx::MainScheduler::instance).trackActivity(submitting);
        });
    mobileSubmited = input.mobileSubmitTaps.withLatestFrom(input.phone).flatMapLatest(
        [api, folio, submitting](std::string const& phone) {
            return api->changeFolioMobile(phone, "", folio.value()).observeOn(rx::MainScheduler::instance).trackActivity(submitting);
        });
    emailSubmitEnabled = validAndIdle(validatedEmail, submiting);
    mobileSubmitEnabled = validAndIdle(validatedPhone, submiting);
    otherBtnEnabled = idle(submiting);
}

}
