/*
 * Carries the target scheme from the list to the switch request and holds allFieldValid at false
 * until that scheme's limits are in. updateSchemeData stores the pick and drops the old limits,
 * schemeValidations asks for new ones, and validate stores them and applies the dividend rule. A
 * reply does not reach the model by itself: its payload has to be given to validate. prepare must
 * come before the ask, as it supplies the folio and source scheme, and bind before the optional
 * streams are used.
 */
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchTargetSchemeViewModel.h"

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DividendOptionRule.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/MakeSwitchTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

SwitchTargetSchemeViewModel::SwitchTargetSchemeViewModel(std::optional<TargetSchemeModel> model)
    : targetSchemeModel_(model ? *model : TargetSchemeModel::fromDict(Dict::object()))
{
    targetSchemeModelChanged();
}

void SwitchTargetSchemeViewModel::targetSchemeModelChanged()
{
    schemeName.setValue(targetSchemeModel_.schemeName.value_or(""));
    schemeCode.setValue(targetSchemeModel_.schemeCode.value_or(""));
}

void SwitchTargetSchemeViewModel::prepare(SwitchModel const& request)
{
    folio_ = request.sourceSchemeModel ? request.sourceSchemeModel->folioNumber : std::nullopt;
    sourceSchemeCode_ = request.sourceSchemeModel ? request.sourceSchemeModel->schemeCode : std::nullopt;
}

void SwitchTargetSchemeViewModel::collect(SwitchModel& request) const
{
    request.targetSchemeModel = targetSchemeModel_;
}

bool SwitchTargetSchemeViewModel::isLiquidScheme() const
{
    return targetSchemeModel_.schemeType == std::optional<std::string>("LIQUID");
}

void SwitchTargetSchemeViewModel::bind(Input const& input)
{
    // Must precede combineLatest below, which takes its stream from whatever variable schemeName
    // is at that point.
    schemeName = input.schemeName;
    // The option is written inside map, so a tap changes the target only while this stream has a
    // subscriber; sharing it keeps several subscribers from repeating the write.
    payoutObserverable = input.payoutTaps
                             .map([this](rx::Unit) {
                                 targetSchemeModel_.dividendOption = "N";
                                 targetSchemeModelChanged();
                                 return true;
                             })
                             .shareReplay(1);
    // The counterpart of the payout stream: dividendOption is "Y" for reinvest and "N" for payout.
    reinvestObserverable = input.reinvestTape
                               .map([this](rx::Unit) {
                                   targetSchemeModel_.dividendOption = "Y";
                                   targetSchemeModelChanged();
                                   return true;
                               })
                               .shareReplay(1);
    allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(), isValidationModelValid.asObservable(),
        [](std::string const& name, std::string const& code, bool validated) { return !name.empty() && !code.empty() && validated; })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

void SwitchTargetSchemeViewModel::updateSchemeData(SchemeModel const& schemeModel, bool chosenNow)
{
    // Lowered first because targetSchemeModelChanged below wakes the observers of allFieldValid,
    // which would otherwise accept the new scheme on the old one's limits.
    isValidationModelValid.setValue(false);
    schemeValidationModel_.reset();
    if (chosenNow)
        targetSchemeModel_.dividendOption.reset();
    targetSchemeModel_.schemeName = schemeModel.schemeName;
    targetSchemeModel_.schemeCode = schemeModel.schemeCode;
    targetSchemeModel_.schemeType = schemeModel.schemeType;
    targetSchemeModelChanged();
}

std::optional<SchemeModel> SwitchTargetSchemeViewModel::filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
    std::string const& schemeCode)
{
    for (auto const& row : schemeCellVMs) {
        // Where a code occurs twice, the first row wins.
        if (row.schemeModel.schemeCode.value_or("") == schemeCode)
            return row.schemeModel;
    }
    return std::nullopt;
}

rx::Observable<SchemeValidationViewReply> SwitchTargetSchemeViewModel::schemeValidations(std::shared_ptr<MakeSwitchTransactionAPI> const& API,
    TransactType transactionType)
{
    // The code is fixed at the time of asking, to be compared with the current one when the reply
    // arrives.
    auto asked = schemeCode.value();
    isValidationModelValid.setValue(false);
    // Notes the folio and source scheme of this ask, which needsCheckAgain later weighs against
    // the current ones; settle hands the same ask back.
    auto ask = check_.asking(folio_, sourceSchemeCode_);
    std::weak_ptr<SwitchTargetSchemeViewModel*> alive = self_;
    auto settle = [alive, ask] {
        if (auto self = alive.lock())
            (*self)->check_.settled(ask);
    };
    return settlingAsk(API->schemeValidation(asked, transactionType, folio_.value_or(""), sourceSchemeCode_.value_or(""))
                           .observeOn(rx::MainScheduler::instance),
        settle)
        .map([alive, asked](SchemeValidationReply const& reply) {
            SchemeValidationViewReply result { reply.success, reply.message, std::nullopt };
            // A reply for a scheme no longer chosen would lend it another scheme's limits.
            auto self = alive.lock();
            // The reply's success and message still pass, but without limits: after an ask for A
            // and a pick of B, A's late reply can report success with no payload.
            if (!self || (*self)->schemeCode.value() != asked)
                return result;
            if (reply.success && reply.payload)
                result.payload = SchemeValidationViewModel { *reply.payload };
            return result;
        })
        .shareReplay(1);
}

bool SwitchTargetSchemeViewModel::needsCheckAgain() const
{
    // Without a scheme code there is nothing to ask about, whatever check_ holds.
    return !schemeCode.value().empty() && check_.needsAgain(isValidationModelValid.value(), folio_, sourceSchemeCode_);
}

void SwitchTargetSchemeViewModel::validate(std::optional<SchemeValidationViewModel> const& schemeValidation)
{
    if (!schemeValidation) {
        isValidationModelValid.setValue(false);
        return;
    }
    auto const& limits = schemeValidation->schemeValidationModel;
    schemeValidationModel_ = limits;
    isValidationModelValid.setValue(true);
    // Comes before targetSchemeModelChanged, so that observers woken by the name and code find the
    // dividend option already settled.
    applyDividendOptionRule(*this, targetSchemeModel_, limits);
    targetSchemeModelChanged();
}

}
