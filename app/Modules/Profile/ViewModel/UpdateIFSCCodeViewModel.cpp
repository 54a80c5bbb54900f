/*
 * Judges the typed IFSC code and, at a tap, sends it with the bank's identifying values. The
 * activity indicator around the request feeds `submiting`, from which both button streams are
 * derived.
 */
#include "app/Modules/Profile/ViewModel/UpdateIFSCCodeViewModel.h"

#include "app/Modules/Profile/DataController/FolioDetail.h"
#include "app/Helper/FormEnabling.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

UpdateIFSCCodeViewModel::UpdateIFSCCodeViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    // The rule lambda keeps this address, so the service must outlive the streams.
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator submitting;

    validatedIFSCCode
        = input.ifscCode.map([rules](std::string const& text) { return rules->validateIFSCCode(text); }).shareReplay(1);
    submiting = submitting.asObservable();
    // The code is taken from the raw text, and a tap before any text has arrived sends nothing.
    submited = input.submitTaps.withLatestFrom(input.ifscCode)
                   .flatMapLatest([api, submitting, input](std::string const& code) {
                       // Reading the variables inside the lambda gives their values at the tap,
                       // not at construction.
                       Dict parameters { { "bankHolderType", input.bankHolderType.value() },
                           { "folioNumber", input.folioNumber.value() },
                           { "bankAccountNumber", input.bankAccountNumber.value() }, { "ifscCode", code } };
                       return api->updateIFSCCode(parameters)
                           .observeOn(rx::MainScheduler::instance)
                           .map([code](StatusReply const& reply) {
                               // `code` was captured with the request: if the field goes from A to
                               // B while A is being sent, a success still carries A.
                               return IFSCUpdateReply { reply.success, reply.message,
                                   reply.success ? std::optional<std::string>(code) : std::nullopt };
                           })
                           .trackActivity(submitting);
                   });
    submitEnabled = validAndIdle(validatedIFSCCode, submiting);
    otherBtnEnabled = idle(submiting);
}

}
