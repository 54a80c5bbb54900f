#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipSchemeViewModel.h"

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DividendChoice.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

SipSchemeViewModel::SipSchemeViewModel(std::optional<TargetSchemeModel> model)
    : schemeModel(model ? *model : TargetSchemeModel::fromDict(Dict::object()))
{
    schemeModelChanged();
}

void SipSchemeViewModel::schemeModelChanged()
{
    schemeName.setValue(schemeModel.schemeName.value_or(""));
    schemeCode.setValue(schemeModel.schemeCode.value_or(""));
}

void SipSchemeViewModel::bind(Input const& input)
{
    schemeName = input.schemeName;
    payoutObserverable = input.payoutTaps
                             .map([this](rx::Unit) {
                                 schemeModel.dividendOption = "N";
                                 return true;
                             })
                             .share();
    reinvestObserverable = input.reinvestTape
                               .map([this](rx::Unit) {
                                   schemeModel.dividendOption = "Y";
                                   return true;
                               })
                               .share();
    allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(), isValidationModelValid.asObservable(),
        [](std::string const& name, std::string const& code, bool validated) {
            return !name.empty() && !code.empty() && validated;
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

void SipSchemeViewModel::updateSchemeData(SchemeModel const& scheme)
{
    schemeModel.schemeName = scheme.schemeName;
    schemeModel.schemeCode = scheme.schemeCode;
    schemeModel.schemeType = scheme.schemeType;
    schemeModelChanged();
    isValidationModelValid.setValue(false);
}

rx::Observable<SipSchemeValidationReply> SipSchemeViewModel::schemeValidations(std::shared_ptr<MakeSIPTransactionAPI> const& API,
    TransactType transactionType, std::string const&)
{
    return API->schemeValidation(Dict { { "schemeCode", schemeCode.value() } }, transactionType)
        .observeOn(rx::MainScheduler::instance)
        .map([this](SipSchemeValidationReply const& reply) {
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
    auto const& rules = *schemeValidationModel;
    auto choice = DividendChoice::from(rules.isGrowth, rules.dividendPayoutApplicable, rules.dividendReinvestmentApplicable);
    schemeModel.investmentOption = choice.investmentOption;
    schemeModel.dividendOption = choice.dividendOption;
    dividendViewShowObservable.setValue(choice.isDividend);
    if (choice.isDividend) {
        dividendPayoutApplicable.setValue(choice.payoutAllowed);
        dividendReinvestmentApplicable.setValue(choice.reinvestAllowed);
        isPayoutObservable.setValue(choice.payoutChosen);
        isReinvestObservable.setValue(choice.reinvestChosen);
    }
    // Last, so that Next is offered only with the options already fixed.
    isValidationModelValid.setValue(true);
}

std::optional<SchemeModel> SipSchemeViewModel::filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
    std::string const& schemeCode)
{
    return schemeWithCode(schemeCellVMs, schemeCode);
}

}
