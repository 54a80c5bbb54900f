/*
 * Keeps the chosen target scheme together with the limits fetched for it. A new scheme drops the
 * old limits, schemeValidations fetches new ones, and validate applies them to the dividend
 * option. isValidationModelValid links these steps: asking sets it to false, and here just
 * validate, given limits, sets it to true.
 */
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeViewModel.h"

#include "app/Helper/Enums/InvestmentOption.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DividendOptionRule.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

STPTargetSchemeViewModel::STPTargetSchemeViewModel(std::optional<STPTargetSchemeModel> model)
    : TargetSchemeSelection(std::move(model))
{
}

void STPTargetSchemeViewModel::updateSchemeData(SchemeModel const& schemeModel, bool chosenNow)
{
    // Dropped before the base class takes the new scheme in, so nothing that step sets off can
    // read the earlier scheme's limits.
    schemeValidationModel.reset();
    if (chosenNow)
        targetSchemeModel_.dividendOption.reset();
    TargetSchemeSelection::updateSchemeData(schemeModel);
}

rx::Observable<STPSchemeValidationViewReply> STPTargetSchemeViewModel::schemeValidations(
    std::shared_ptr<MakeSTPTransactionAPI> const& API, TransactType transactionType, std::string const& code,
    std::string const& folioNumber, std::optional<std::string> const& sourceSchemeCode)
{
    if (schemeCode.value().empty())
        return rx::just(STPSchemeValidationViewReply { false, "", std::nullopt });
    // Set before the request goes out, so an earlier success does not count while the new answer
    // is awaited.
    isValidationModelValid.setValue(false);
    // The ask is made with this folio and source and handed back when the request settles;
    // needsCheckAgain later puts the current folio and source to the same check_.
    auto ask = check_.asking(folioNumber, sourceSchemeCode);
    return settlingAsk(API->schemeValidation(code, transactionType, folioNumber, sourceSchemeCode.value_or(""))
                           .observeOn(rx::MainScheduler::instance),
        [this, ask] { check_.settled(ask); })
        .map([this](STPSchemeValidationReply const& reply) {
            STPSchemeValidationViewReply result { reply.success, reply.message, std::nullopt };
            // A success without a payload stores nothing and delivers no limits, and validate
            // turns missing limits into "not valid".
            if (reply.success && reply.payload) {
                schemeValidationModel = reply.payload;
                result.payload = STPSchemeValidationViewModel { *reply.payload };
            }
            return result;
        });
}

bool STPTargetSchemeViewModel::needsCheckAgain(std::optional<std::string> const& folioNumber,
    std::optional<std::string> const& sourceSchemeCode) const
{
    return !schemeCode.value().empty() && check_.needsAgain(isValidationModelValid.value(), folioNumber, sourceSchemeCode);
}

void STPTargetSchemeViewModel::validate(std::optional<STPSchemeValidationViewModel> const& schemeValidation)
{
    if (!schemeValidation) {
        isValidationModelValid.setValue(false);
        return;
    }
    isValidationModelValid.setValue(true);
    auto const& limits = schemeValidation->schemeValidationModel;
    // The rule works on targetSchemeModel_, so the change is announced after it, once the dividend
    // option is settled.
    applyDividendOptionRule(*this, targetSchemeModel_, limits);
    targetSchemeModelChanged();
}

}
