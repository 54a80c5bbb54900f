/*
 * Turns the text on the switch's amount page into an amount or a number of units and judges it
 * against the limits of both schemes and the holding. Text runs from bind through valueString to
 * validateValue, which picks the check by mode; the check stores the parsed figure in
 * selectAmountModel_ and its verdict in validValue. No check has an effect until prepare has
 * brought the target's limits. The source's limits start as an empty record and are filled in by
 * schemeValidations, which does not itself run the check again.
 */
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/FreeUnitsRule.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/MakeSwitchTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

#include <algorithm>
#include <cmath>

namespace plenwick {

namespace {

double orZero(std::optional<double> value)
{
    return value.value_or(0);
}

}

SelectAmountViewModel::SelectAmountViewModel(std::optional<SelectAmountModel> model)
    : selectAmountModel_(model ? *model : SelectAmountModel::fromDict(Dict::object()).value_or(SelectAmountModel {}))
    , sourceSchemeValidationModel_(SchemeValidationModel::fromDict(Dict::object()).value_or(SchemeValidationModel {}))
{
    if (!model)
        return;
    // A model with both figures non-zero ends up by units, because the second block overwrites the
    // text and mode set by the first. With neither, the text stays empty and the mode is the
    // model's own.
    if (model->amount && *model->amount != 0) {
        valueString.setValue(doubleText(*model->amount));
        selectAmountModel_.isAmount = true;
    }
    if (model->units && *model->units != 0) {
        // Kept in the exact form put into valueString, since validateValue compares the two as
        // text to notice an edit.
        receivedUnits_ = doubleText(*model->units);
        valueString.setValue(*receivedUnits_);
        selectAmountModel_.isAmount = false;
    }
}

void SelectAmountViewModel::prepare(SwitchModel const& request, std::optional<SchemeValidationModel> targetLimits)
{
    auto const& source = request.sourceSchemeModel;
    targetSchemeValidation_ = std::move(targetLimits);
    // A request without a source clears the folio, holding and scheme code, so none of them
    // lingers from an earlier source.
    folio_ = source ? source->folioNumber : std::nullopt;
    schemeValue_ = source ? std::optional(source->schemeValue) : std::nullopt;
    sourceSchemeCode_ = source ? source->schemeCode : std::nullopt;
}

void SelectAmountViewModel::collect(SwitchModel& request) const
{
    request.selectAmountModel = selectAmountModel_;
}

void SelectAmountViewModel::bind(rx::Observable<std::string> const& value)
{
    // Clears any earlier verdict, because without the target's limits the check returns without
    // writing one.
    validValue.setValue(ValidationResult::empty());
    // Subscribed before the check, so that a text `value` emits at once replaces the pre-filled
    // one before anything is judged.
    value.subscribe([this](std::string const& text) { valueString.setValue(text); }).disposed(disposeBag);
    valueString.asObservable().subscribe([this](std::string const& text) { validateValue(text); }).disposed(disposeBag);
}

void SelectAmountViewModel::validateValue(std::string const& value)
{
    // Runs ahead of the limits test so that an edit made before they arrive counts too. Typing the
    // old figure back does not restore the mark.
    if (receivedUnits_ && value != *receivedUnits_)
        receivedUnits_.reset(); // edited: now the investor's own
    if (!targetSchemeValidation_)
        return;
    if (selectAmountModel_.isAmount)
        amountValidation(value);
    else
        unitValidation(value);
}

void SelectAmountViewModel::amountValidation(std::string const& value)
{
    auto const& T = *targetSchemeValidation_;
    auto const& S = sourceSchemeValidationModel_;
    // Stored before the checks, so a failing amount is in the model as well, and text that cannot
    // be read is stored as 0.
    selectAmountModel_.amount = readDecimal(value).value_or(0);
    double const freeValue = schemeValue_ ? orZero(schemeValue_->freeValueAmount) : 0;
    // Any one term at 0 leaves the free value alone as the bound.
    double cap = std::min({ orZero(T.navValue) * orZero(T.switchInMaxUnit), orZero(T.switchInMaxAmt),
        orZero(S.navValue) * orZero(S.switchOutMaxUnit), orZero(S.switchOutMaxAmt) });
    // Unit limits are priced at their own scheme's NAV. With T allowing 500 units at 20 (10000) or
    // 8000, and S allowing 300 units at 50 (15000) or 12000, the cap is 8000; a free value of 6000
    // then lowers the maximum to 6000.
    double maximum = cap == 0 ? freeValue : std::min(cap, freeValue);
    // With addlswitchInPurchase set, a single minimum applies; otherwise the highest of the four
    // does, so 50 units at a NAV of 20 (1000) outweighs a minimum amount of 500.
    double minimum = T.addlswitchInPurchase.value_or(false)
        ? orZero(T.switchInMinAddlPurchaseAmt)
        : std::max({ orZero(T.navValue) * orZero(T.switchInMinUnit), orZero(T.switchInMinAmt), orZero(S.switchOutMinAmt),
              orZero(S.navValue) * orZero(S.switchOutMinUnit) });
    auto result = validateAmount(value, minimum, maximum, orZero(T.switchAmtMultiples), T.schemeType == std::optional<std::string>("ELSS"));
    spelledOut.setValue(spellOutTaken(value, result));
    validValue.setValue(result);
}

// The first failing test gives the message. Both bounds are inclusive: with 1000 and 6000, either
// figure itself passes. If min lies above max, no amount can pass.
ValidationResult SelectAmountViewModel::validateAmount(std::string const& text, double min, double max, double multiple, bool isELSSScheme)
{
    if (text.empty())
        return ValidationResult::empty();
    if (auto fault = typedQuantityFault(text, TypedQuantity::money))
        return ValidationResult::failed(store::localizedString(*fault));
    double amount = readDecimal(text).value_or(0);
    if (amount > max)
        return ValidationResult::failed(store::localizedString("Amount cannot exceed value of clear units available to switch"));
    if (amount < min)
        return ValidationResult::failed(store::localizedString("Amount cannot be less than the minimum required amount in the target scheme"));
    // Whole rupees against the multiple's whole part, in doubles: no value is forced into an integer.
    double wholeMultiple = std::trunc(multiple);
    // With a multiple of 500, 1500.75 passes and 1750 fails with 250 left over. A multiple below 1
    // truncates to 0 and skips the test; fmod by 0 would give NaN, which differs from 0 and would
    // fail every amount.
    if (isELSSScheme && wholeMultiple != 0 && std::fmod(std::trunc(amount), wholeMultiple) != 0)
        return ValidationResult::failed(store::localizedString("Please provide amount in multiple of ₹ " + doubleText(multiple)));
    return ValidationResult::success();
}

void SelectAmountViewModel::unitValidation(std::string const& value)
{
    auto const& T = *targetSchemeValidation_;
    auto const& S = sourceSchemeValidationModel_;
    double const units = readDecimal(value).value_or(0);
    selectAmountModel_.units = units;
    selectAmountModel_.isAllFreeUnits = isAllFreeUnit;
    spelledOut.setValue("");
    // An empty field is neither a pass nor a failure, though the model already holds 0 units for
    // it.
    if (value.empty()) {
        validValue.setValue(ValidationResult::empty());
        return;
    }
    bool const received = isAllFreeUnit || receivedUnits_;
    if (auto fault = received ? std::nullopt : typedQuantityFault(value, TypedQuantity::units)) {
        validValue.setValue(ValidationResult::failed(store::localizedString(*fault)));
        return;
    }
    // Money is the common measure between the schemes, as their units differ in price. 100 source
    // units at 50 are worth 5000, which falls short of a target minimum of 300 units at 20, or
    // 6000.
    double const worth = units * orZero(S.navValue);
    bool const belowMinimum = worth < orZero(S.switchOutMinAmt) || units < orZero(S.switchOutMinUnit)
        || worth < orZero(T.switchInMinAmt) || worth < orZero(T.navValue) * orZero(T.switchInMinUnit);
    if (belowMinimum) {
        validValue.setValue(ValidationResult::failed(store::localizedString("Value of units cannot be less than the minimum required amount in the target scheme")));
        return;
    }
    // A missing holding counts as no free units. Below, each maximum is dereferenced only after
    // orZero has found it non-zero, and so present.
    double const freeUnits = schemeValue_ ? orZero(schemeValue_->freeValueUnits) : 0;
    // The free units always bound, as units, as on a redemption; a switch-out maximum above 0
    // bounds further.
    bool const aboveMaximum = exceedsFreeUnits(units, freeUnits) || (orZero(S.switchOutMaxAmt) > 0 && worth > *S.switchOutMaxAmt)
        || (orZero(S.switchOutMaxUnit) > 0 && units > *S.switchOutMaxUnit)
        || (orZero(T.switchInMaxAmt) != 0 && worth > *T.switchInMaxAmt)
        || (orZero(T.switchInMaxUnit) != 0 && worth > orZero(T.navValue) * *T.switchInMaxUnit);
    if (aboveMaximum) {
        validValue.setValue(ValidationResult::failed(store::localizedString("Units cannot exceed clear units available to switch")));
        return;
    }
    // Zero units get this far only when no minimum is above 0; otherwise they have already failed
    // as below the minimum.
    if (!(units > 0)) { // a holding without free units has nothing to switch
        validValue.setValue(ValidationResult::failed(store::localizedString("Units must be more than 0")));
        return;
    }
    validValue.setValue(ValidationResult::success());
}

rx::Observable<SchemeValidationViewReply> SelectAmountViewModel::schemeValidations(std::shared_ptr<MakeSwitchTransactionAPI> const& API,
    TransactType transactionType)
{
    // self_ is the sole owner of this pointer, so once the view model is gone the lock fails and a
    // late reply writes nothing.
    std::weak_ptr<SelectAmountViewModel*> alive = self_;
    return trackRequest(API->schemeValidation(sourceSchemeCode_.value_or(""), transactionType, folio_.value_or(""), "")
        .observeOn(rx::MainScheduler::instance)
        .map([alive](SchemeValidationReply const& reply) {
            SchemeValidationViewReply result { reply.success, reply.message, std::nullopt };
            if (reply.success && reply.payload) {
                result.payload = SchemeValidationViewModel { *reply.payload };
                // The limits are stored before the reply is passed on, so a subscriber that
                // validates on receiving it already works with the new ones.
                if (auto self = alive.lock())
                    (*self)->sourceSchemeValidationModel_ = *reply.payload;
            }
            return result;
        })
        .shareReplay(1), activity);
}

}
