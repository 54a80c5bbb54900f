/*
 * Works out when a SIP's scheme page may go on. The chosen scheme's code is sent for validation, a
 * successful reply is stored, and validate applies its option rules and raises a flag. bind joins
 * that flag with the scheme's name and code into allFieldValid, so a scheme with no applied rules
 * holds the page back.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipSchemeViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

SipSchemeViewModel::SipSchemeViewModel(std::optional<TargetSchemeModel> model)
    : SchemeOptionsViewModel(model ? *model : TargetSchemeModel::fromDict(Dict::object()))
{
}

void SipSchemeViewModel::bind(Input const& input)
{
    bindOptions(input.schemeName, input.reinvestTape, input.payoutTaps);
    allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(), isValidationModelValid.asObservable(),
        [](std::string const& name, std::string const& code, bool validated) {
            return !name.empty() && !code.empty() && validated;
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

rx::Observable<SipSchemeValidationReply> SipSchemeViewModel::schemeValidations(std::shared_ptr<MakeSIPTransactionAPI> const& API,
    TransactType transactionType, std::string const&)
{
    return API->schemeValidation(Dict { { "schemeCode", schemeCode.value() } }, transactionType)
        .observeOn(rx::MainScheduler::instance)
        .map([this](SipSchemeValidationReply const& reply) {
            // A failed reply leaves the stored rules and the flag as they were. A success without
            // a payload clears the rules, and validate then lowers the flag.
            if (reply.success) {
                schemeValidationModel = reply.payload;
                validate();
            }
            return reply;
        });
}

void SipSchemeViewModel::validate()
{
    if (!schemeValidationModel) {
        isValidationModelValid.setValue(false);
        return;
    }
    applyDividendChoice(*schemeValidationModel);
    // Last, so that Next is offered only with the options already fixed.
    isValidationModelValid.setValue(true);
}

}
