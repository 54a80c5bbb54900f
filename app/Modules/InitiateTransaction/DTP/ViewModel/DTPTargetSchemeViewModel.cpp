/*
 * Turns a scheme's DTP properties into the dividend option kept in the target and the flags that
 * set the page's buttons. updateSchemeData takes the scheme, schemeValidations asks for the
 * properties by its code, and validate applies them. The caller must pass the reply on to
 * validate, because fetching alone changes nothing here.
 */
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPTargetSchemeViewModel.h"

#include "app/Helper/Enums/EndingType.h"
#include "app/Helper/Enums/InvestmentOption.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

DTPTargetSchemeViewModel::DTPTargetSchemeViewModel(std::optional<TargetSchemeModel> model)
    : TargetSchemeSelection(std::move(model))
{
}

void DTPTargetSchemeViewModel::updateSchemeData(SchemeModel const& schemeModel)
{
    schemeValidationModel.reset();
    TargetSchemeSelection::updateSchemeData(schemeModel);
}

rx::Observable<DTPSchemeValidationViewReply> DTPTargetSchemeViewModel::schemeValidations(
    std::shared_ptr<MakeDTPTransactionAPI> const& API, TransactType transactionType)
{
    if (schemeCode.value().empty())
        return rx::just(DTPSchemeValidationViewReply { false, "", std::nullopt });
    return API->schemeValidation(schemeCode.value(), transactionType)
        .observeOn(rx::MainScheduler::instance)
        .map([](DTPSchemeValidationReply const& reply) {
            DTPSchemeValidationViewReply result { reply.success, reply.message, std::nullopt };
            if (reply.success && reply.payload)
                result.payload = DTPSchemeValidationViewModel { *reply.payload };
            return result;
        });
}

void DTPTargetSchemeViewModel::validate(std::optional<DTPSchemeValidationViewModel> const& schemeValidation)
{
    // Without properties only the validity flag changes; the dividend option and the button flags
    // keep their values.
    if (!schemeValidation) {
        isValidationModelValid.setValue(false);
        return;
    }
    schemeValidationModel = schemeValidation->schemeValidationModel;
    isValidationModelValid.setValue(true);
    auto const& properties = schemeValidation->schemeValidationModel;
    // An absent option gives nullopt, which is unequal to dividend, so it takes the "Z" branch and
    // is stored below as none.
    auto option = properties.investmentOption ? fromRawValue<InvestmentOption>(*properties.investmentOption) : std::nullopt;
    if (option != InvestmentOption::dividend) {
        dividendViewShowObservable.setValue(false);
        isPayoutObservable.setValue(false);
        targetSchemeModel_.dividendOption = "Z";
    } else {
        // The case named payout marks a closed-ended scheme here; another ending type, or none,
        // counts as open and gives "Y".
        bool closed = properties.endingType && fromRawValue<EndingType>(*properties.endingType) == EndingType::payout;
        dividendViewShowObservable.setValue(true);
        isPayoutObservable.setValue(closed);
        targetSchemeModel_.dividendOption = closed ? "N" : "Y";
    }
    // An ELSS target shows payout and payout is what is sent; a later target that is not ELSS
    // gets its buttons back by the rule above.
    bool isELSS = targetSchemeModel_.schemeType == std::optional<std::string>("ELSS");
    // The ELSS test above reads the type of the chosen scheme, not the schemeType among the
    // fetched properties.
    elssObserverable.setValue(isELSS);
    // An open-ended ELSS dividend scheme has just been given "Y", which becomes "N" here; an ELSS
    // scheme with another option keeps "Z".
    if (isELSS && option == InvestmentOption::dividend)
        targetSchemeModel_.dividendOption = "N";
    targetSchemeModel_.investmentOption = std::string(rawValue(option.value_or(InvestmentOption::none)));
    // The change is announced last, once both option fields have been written.
    targetSchemeModelChanged();
}

}
