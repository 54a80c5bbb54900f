#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSelectValueViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"

namespace plenwick {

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
    return wholePartText(redeemSelectAmountModel.amount);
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
    spelledOut.setValue(spellOutStyle(text_));
    // A maximum that reads as no number is no maximum.
    auto maximum = maxValue_ ? readDecimal(*maxValue_) : std::nullopt;
    auto result = maximum ? validationService_->validateAmount(text_, minimumAmount, *maximum) : ValidationResult::failed();
    redeemSelectAmountModel.amount = result.isValid() ? readDecimal(text_).value_or(0) : 0.0;
    validatedAmount.setValue(result);
}

}
