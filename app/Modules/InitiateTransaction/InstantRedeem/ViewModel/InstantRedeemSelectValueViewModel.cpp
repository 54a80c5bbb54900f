/*
 * Decides whether a typed redemption amount may go forward. The request supplies the folio, scheme
 * and maximum, fetchHolding() supplies the free value, and bind() supplies the text; a change in
 * the maximum, the holding or the text leads to validate(), which writes the amount, its words and
 * the result. Nothing is checked until bind() has stored a validation service.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSelectValueViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/RoundTo.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

// nextEnabled is built from validatedAmount, so validatedAmount has to stay declared before it in
// the class.
InstantRedeemSelectValueViewModel::InstantRedeemSelectValueViewModel(std::optional<RedeemAmountModel> model)
    : redeemSelectAmountModel(model ? *model : RedeemAmountModel::fromDict(Dict::object()).value_or(RedeemAmountModel {}))
    , nextEnabled(validatedAmount.asObservable()
                      .map([](ValidationResult const& result) { return result.isValid(); })
                      .distinctUntilChanged()
                      .shareReplay(1))
{
}

std::string InstantRedeemSelectValueViewModel::enteredAmount() const
{
    if (!redeemSelectAmountModel.amount)
        return "";
    return sentValueText(redeemSelectAmountModel.amount);
}

void InstantRedeemSelectValueViewModel::prepare(InstantRedeemModel const& request)
{
    auto const& source = request.sourceSchemeModel;
    schemeCode = source ? source->schemeCode : std::nullopt;
    folioNumber = source ? source->folioNumber : std::nullopt;
    // Folio and scheme are set first because this call may validate at once, and the check
    // compares them with the holding's key.
    setMaxValue(maxAmount(request));
}

void InstantRedeemSelectValueViewModel::collect(InstantRedeemModel& request) const
{
    request.selectAmountModel = redeemSelectAmountModel;
}

std::string InstantRedeemSelectValueViewModel::maxAmount(InstantRedeemModel const& request)
{
    auto const& source = request.sourceSchemeModel;
    auto text = source && source->maxAmount ? *source->maxAmount : std::string("0.0");
    // A missing or unreadable maximum counts as 0, and a value such as 5000.456 is rounded to
    // 5000.46 before it becomes text.
    return doubleText(roundTo(readDecimal(text).value_or(0), 2));
}

void InstantRedeemSelectValueViewModel::setMaxValue(std::optional<std::string> maxValue)
{
    bool changed = maxValue != maxValue_;
    maxValue_ = std::move(maxValue);
    if (changed && validationService_)
        validate();
}

void InstantRedeemSelectValueViewModel::bind(rx::Observable<std::string> const& value, ValidationService const& validationService)
{
    // Only the address is kept, so the service must outlive this view model or at least its last
    // check.
    validationService_ = &validationService;
    value.subscribe([this](std::string const& text) {
             text_ = text;
             validate();
         })
        .disposed(disposeBag_);
}

void InstantRedeemSelectValueViewModel::validate()
{
    if (!validationService_)
        return;
    // A maximum that reads as no number is no maximum.
    auto maximum = maxValue_ ? readDecimal(*maxValue_) : std::nullopt;
    // The holdings of another folio or scheme say nothing about this one.
    double const freeValue = hasHolding() ? freeValueAmount_.value_or(0) : 0;
    auto result = maximum && hasHolding() ? validationService_->validateAmount(text_, minimumAmount, *maximum) : ValidationResult::failed();
    // Like an ordinary redemption, no more than the units free in the folio are paid out.
    if (result.isValid() && readDecimal(text_).value_or(0) > freeValue)
        result = ValidationResult::failed("Amount cannot exceed value of clear units available to redeem");
    // The amount is stored before the result is published, so an observer that collects the
    // request on a new result finds the matching amount.
    redeemSelectAmountModel.amount = result.isValid() ? readDecimal(text_).value_or(0) : 0.0;
    spelledOut.setValue(spellOutTaken(text_, result));
    validatedAmount.setValue(result);
}

rx::Observable<SchemeValueReply> InstantRedeemSelectValueViewModel::fetchHolding(std::shared_ptr<MakeTransactionAPI> const& API)
{
    // The folio and scheme are captured at the time of asking and compared again on reply. If the
    // user has moved to another folio meanwhile, the holding is not stored, though the caller
    // still receives the reply.
    auto asked = chosen();
    std::weak_ptr<InstantRedeemSelectValueViewModel*> alive = self_;
    return API->folioSchemeValue(asked.first, asked.second, std::string(value(TransactType::instantRedeem)))
        .observeOn(rx::MainScheduler::instance)
        .map([alive, asked](SchemeValueReply const& reply) {
            auto self = alive.lock();
            if (self && reply.success && reply.payload && (*self)->chosen() == asked) {
                (*self)->freeValueAmount_ = reply.payload->freeValueAmount.value_or(0);
                (*self)->holdingOf_ = asked;
                (*self)->validate();
            }
            return reply;
        });
}

}
