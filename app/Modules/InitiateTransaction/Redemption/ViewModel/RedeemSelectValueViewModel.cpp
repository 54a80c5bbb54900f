/*
 * Checks the redemption value as it is edited and keeps mode and number for the wizard to collect.
 * `prepare` brings scheme, folio and holding, `redeemValidation` fetches the scheme's limits, and
 * the texts from `bind` run through `validateValue`, which publishes the verdict and stores the
 * number. Limits that arrive later do not recheck the text by themselves: `validateValue` has to
 * run again before `validValue` reflects them.
 */
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/FreeUnitsRule.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/MakeRedeemTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

#include <cmath>
#include <utility>

namespace plenwick {

RedeemSelectValueViewModel::RedeemSelectValueViewModel(std::optional<RedeemAmountModel> model)
    : redeemSelectAmountModel(model ? *model : RedeemAmountModel::fromDict(Dict::object()).value_or(RedeemAmountModel {}))
{
    if (!model)
        return;
    if (model->amount && *model->amount != 0) {
        valueString.setValue(doubleText(*model->amount));
        redeemSelectAmountModel.isAmount = true;
    }
    // Units are looked at second, so they win when a model holds both: amount 500 with units 12
    // ends with the units text in `valueString` and `isAmount` false.
    if (model->units && *model->units != 0) {
        receivedUnits_ = doubleText(*model->units);
        valueString.setValue(*receivedUnits_);
        redeemSelectAmountModel.isAmount = false;
    }
}

void RedeemSelectValueViewModel::setSchemeCode(std::optional<std::string> code)
{
    if (!code)
        return;
    isSchemeValueChanged_ = !schemeCode_ || *schemeCode_ != *code;
    if (isSchemeValueChanged_)
        validationModel.reset(); // another scheme's limits would judge this one's value
    schemeCode_ = std::move(code);
}

void RedeemSelectValueViewModel::prepare(RedeemModel const& request)
{
    auto const& source = request.sourceSchemeModel;
    setSchemeCode(source ? source->schemeCode : std::nullopt);
    folioNumber_ = source ? source->folioNumber : std::nullopt;
    schemeValueModel_ = source ? std::optional(source->schemeValue) : std::nullopt;
}

bool RedeemSelectValueViewModel::takeSchemeChange()
{
    return std::exchange(isSchemeValueChanged_, false);
}

void RedeemSelectValueViewModel::collect(RedeemModel& request) const
{
    request.selectAmountModel = redeemSelectAmountModel;
}

bool RedeemSelectValueViewModel::isLiquidScheme() const
{
    return validationModel && validationModel->schemeType == std::optional<std::string>("LIQUID");
}

void RedeemSelectValueViewModel::bind(rx::Observable<std::string> const& value)
{
    validValue.setValue(ValidationResult::empty());
    value.subscribe([this](std::string const& text) { valueString.setValue(text); }).disposed(disposeBag);
    // Subscribing delivers the current text at once, so a pre-filled value is checked without an
    // edit and the empty result set above lasts only until then.
    valueString.asObservable().subscribe([this](std::string const& text) { validateValue(text); }).disposed(disposeBag);
}

rx::Observable<StatusReply> RedeemSelectValueViewModel::redeemValidation(std::shared_ptr<MakeRedeemTransactionAPI> const& API,
    TransactType transactionType)
{
    // The scheme is remembered as asked, so a late reply can be told apart: if "A" was asked for
    // and "B" is chosen by the time it arrives, A's limits are dropped, though its status is still
    // reported.
    auto asked = schemeCode_.value_or("");
    std::weak_ptr<RedeemSelectValueViewModel> alive = weak_from_this();
    return trackRequest(API->redeemValidation(asked, transactionType)
        .observeOn(rx::MainScheduler::instance)
        .map([alive, asked](RedeemValidationReply const& reply) {
            auto self = alive.lock();
            if (self && reply.success && reply.payload && self->schemeCode_.value_or("") == asked)
                self->validationModel = reply.payload;
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .shareReplay(1), activity);
}

void RedeemSelectValueViewModel::validateValue(std::string const& value)
{
    // One differing text ends the exemption for good: typing the received digits back afterwards
    // makes them the investor's own, checked as typed.
    if (receivedUnits_ && value != *receivedUnits_)
        receivedUnits_.reset(); // edited: now the investor's own
    if (!schemeValueModel_ || !validationModel) {
        spelledOut.setValue("");
        validValue.setValue(ValidationResult::failed());
        return;
    }
    // Unreadable text counts as 0, and the number goes into the model whatever the verdict, so
    // `validValue` alone tells whether it may be used.
    auto number = readDecimal(value).value_or(0);
    if (redeemSelectAmountModel.isAmount) {
        // A holding without a free amount counts as 0, so an amount above 0 exceeds it.
        auto result = validateAmount(value, *validationModel, schemeValueModel_->freeValueAmount.value_or(0));
        spelledOut.setValue(spellOutTaken(value, result));
        redeemSelectAmountModel.amount = number;
        validValue.setValue(result);
        return;
    }
    redeemSelectAmountModel.isAllFreeUnits = isAllFreeUnit;
    spelledOut.setValue("");
    redeemSelectAmountModel.units = number;
    auto source = isAllFreeUnit || receivedUnits_ ? ValueSource::received : ValueSource::typed;
    validValue.setValue(validateUnits(value, validationModel->minRedemptionUnit.value_or(0),
        schemeValueModel_->freeValueUnits.value_or(0), source));
}

ValidationResult RedeemSelectValueViewModel::validateAmount(std::string const& text, RedeemValidationModel const& validationModel,
    double max)
{
    if (text.empty())
        return ValidationResult::empty();
    if (auto fault = typedQuantityFault(text, TypedQuantity::money))
        return ValidationResult::failed(*fault);
    double amount = readDecimal(text).value_or(0);
    if (amount > max)
        return ValidationResult::failed("Amount cannot exceed value of clear units available to redeem");
    double minimum = validationModel.minRedemptionAmt.value_or(0);
    if (amount < minimum)
        return ValidationResult::failed("Amount must be greater or equal to " + doubleText(minimum));
    // Whole rupees against the multiple's whole part, in doubles: no value is forced into an integer.
    double multiple = validationModel.redeemAmtMultiples.value_or(1);
    // With a multiple of 100, 1250.75 becomes 1250, leaves 50 and fails, while 1200 leaves 0 and
    // passes. A multiple below 1, such as 0.5, truncates to 0 and skips the check; `fmod` by 0
    // would give NaN, which differs from 0 and would refuse every amount. An absent multiple
    // counts as 1, which divides every whole amount.
    double wholeMultiple = std::trunc(multiple);
    if (wholeMultiple != 0 && std::fmod(std::trunc(amount), wholeMultiple) != 0)
        return ValidationResult::failed("Please provide amount in multiple of ₹ " + doubleText(multiple));
    return ValidationResult::success();
}

ValidationResult RedeemSelectValueViewModel::validateUnits(std::string const& text, double min, double max, ValueSource source)
{
    if (text.empty())
        return ValidationResult::empty();
    if (auto fault = source == ValueSource::typed ? typedQuantityFault(text, TypedQuantity::units) : std::nullopt)
        return ValidationResult::failed(*fault);
    double units = readDecimal(text).value_or(0);
    if (exceedsFreeUnits(units, max))
        return ValidationResult::failed("Units cannot exceed clear units available to redeem");
    if (units < min)
        return ValidationResult::failed("Unit must be greater or equal to " + doubleText(min));
    // Needed because an absent minimum is passed in as 0, and 0 units are not below 0. The negated
    // comparison would also refuse NaN, which `units <= 0` would let through.
    if (!(units > 0)) // a holding without free units has nothing to redeem
        return ValidationResult::failed("Units must be more than 0");
    return ValidationResult::success();
}

}
