#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeViewModel.h"

#include "app/Helper/Enums/InvestmentOption.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

STPTargetSchemeViewModel::STPTargetSchemeViewModel(std::optional<STPTargetSchemeModel> model)
    : targetSchemeModel_(model.value_or(STPTargetSchemeModel {}))
{
    targetSchemeModelChanged();
}

void STPTargetSchemeViewModel::targetSchemeModelChanged()
{
    schemeName.setValue(targetSchemeModel_.schemeName.value_or(""));
    schemeCode.setValue(targetSchemeModel_.schemeCode.value_or(""));
}

void STPTargetSchemeViewModel::bind(Input const& input)
{
    schemeName = input.schemeName;
    payoutObserverable = input.payoutTaps
                             .map([this](rx::Unit) {
                                 targetSchemeModel_.dividendOption = "N";
                                 targetSchemeModelChanged();
                                 return true;
                             })
                             .share();
    reinvestObserverable = input.reinvestTape
                               .map([this](rx::Unit) {
                                   targetSchemeModel_.dividendOption = "Y";
                                   targetSchemeModelChanged();
                                   return true;
                               })
                               .share();
    allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(), isValidationModelValid.asObservable(),
        [](std::string const& name, std::string const& code, bool validated) { return !name.empty() && !code.empty() && validated; })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

void STPTargetSchemeViewModel::updateSchemeData(SchemeModel const& schemeModel)
{
    isValidationModelValid.setValue(false);
    schemeValidationModel.reset();
    targetSchemeModel_.schemeName = schemeModel.schemeName;
    targetSchemeModel_.schemeCode = schemeModel.schemeCode;
    targetSchemeModel_.schemeType = schemeModel.schemeType;
    targetSchemeModelChanged();
}

std::optional<SchemeModel> STPTargetSchemeViewModel::filterSchemeWithSchemeCode(
    std::vector<SchemeCellViewModel> const& schemeCellVMs, std::string const& schemeCode)
{
    for (auto const& row : schemeCellVMs) {
        if (row.schemeModel.schemeCode.value_or("") == schemeCode)
            return row.schemeModel;
    }
    return std::nullopt;
}

rx::Observable<STPSchemeValidationViewReply> STPTargetSchemeViewModel::schemeValidations(
    std::shared_ptr<MakeSTPTransactionAPI> const& API, TransactType transactionType, std::string const& code,
    std::string const& folioNumber)
{
    if (schemeCode.value().empty())
        return rx::just(STPSchemeValidationViewReply { false, "", std::nullopt });
    return API->schemeValidation(code, transactionType, folioNumber)
        .observeOn(rx::MainScheduler::instance)
        .map([this](STPSchemeValidationReply const& reply) {
            STPSchemeValidationViewReply result { reply.success, reply.message, std::nullopt };
            if (reply.success && reply.payload) {
                schemeValidationModel = reply.payload;
                result.payload = STPSchemeValidationViewModel { *reply.payload };
            }
            return result;
        });
}

void STPTargetSchemeViewModel::validate(std::optional<STPSchemeValidationViewModel> const& schemeValidation)
{
    if (!schemeValidation) {
        isValidationModelValid.setValue(false);
        return;
    }
    isValidationModelValid.setValue(true);
    auto const& limits = schemeValidation->schemeValidationModel;
    auto option = limits.investmentOption ? fromRawValue<InvestmentOption>(*limits.investmentOption) : std::nullopt;
    bool isDividend = option == InvestmentOption::dividend;
    targetSchemeModel_.investmentOption = std::string(rawValue(option.value_or(InvestmentOption::none)));
    if (!isDividend) {
        dividendViewShowObservable.setValue(false);
        targetSchemeModel_.dividendOption = "Z";
        targetSchemeModelChanged();
        return;
    }
    dividendViewShowObservable.setValue(true);
    bool payout = limits.dividendPayoutApplicable.value_or(true);
    bool reinvest = limits.dividendReinvestmentApplicable.value_or(true);
    dividendPayoutApplicable.setValue(payout);
    dividendReinvestmentApplicable.setValue(reinvest);
    isPayoutObservable.setValue(false);
    isReinvestObservable.setValue(false);
    targetSchemeModel_.dividendOption = "";
    if (reinvest) {
        isReinvestObservable.setValue(true);
        targetSchemeModel_.dividendOption = "Y";
    } else if (payout) {
        isPayoutObservable.setValue(true);
        targetSchemeModel_.dividendOption = "N";
    }
    targetSchemeModelChanged();
}

}
