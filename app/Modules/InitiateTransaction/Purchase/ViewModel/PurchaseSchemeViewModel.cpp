/*
 * Runs the scheme page of a purchase. Typed text and a counter of validation replies feed one
 * amount check, which writes the accepted amount both to the page and to the request. The server's
 * rules set the option flags and the minimum, and raising the counter checks the same text again.
 * The page is complete when scheme, code, amount, rules and option are all there.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

PurchaseSchemeViewModel::PurchaseSchemeViewModel(std::optional<PurchaseSchemeModel> model)
    : SchemeOptionsViewModel(model.value_or(PurchaseSchemeModel {}))
{
    if (purchaseSchemeModel.amount)
        amount.setValue(doubleText(*purchaseSchemeModel.amount));
}

void PurchaseSchemeViewModel::bind(Input const& input)
{
    bindOptions(input.schemeName, input.reinvestTape, input.payoutTaps);
    input.amount.subscribe([this](std::string const& text) { amountText_.setValue(text); }).disposed(disposeBag_);
    // The check also writes the amount, so nothing is accepted until someone subscribes to this
    // stream; allFieldValid depends on that too. The replay lets several subscribers share one run
    // per change.
    validatedAmountObservable = rx::combineLatest(amountText_.asObservable(), validationCount_.asObservable(),
        [this](std::string const& text, int) {
            auto result = validateAmount(text);
            auto value = readDecimal(text);
            // Only a number above 0 is an amount. A refused one greys Review but leaves the last
            // accepted amount in the scheme part; only an empty field takes it out.
            if (result.isValid() && value && *value > 0) {
                // With a minimum of 500, "5000" is stored in both places. Editing it to "50"
                // clears the page's amount while the request keeps 5000, and clearing the field
                // removes that as well.
                amount.setValue(text);
                purchaseSchemeModel.amount = *value;
            } else {
                amount.setValue("");
            }
            // An empty field sends no amount: a draft saved now keeps none behind it.
            if (text.empty())
                purchaseSchemeModel.amount.reset();
            return result;
        })
                                    .shareReplay(1);
    allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(),
        isValidationModelValid.asObservable(), amount.asObservable(), isDividendSelected.asObservable(),
        [](std::string const& name, std::string const& code, bool validated, std::string const& amountText, bool selected) {
            return !name.empty() && !code.empty() && !amountText.empty() && validated && selected;
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

rx::Observable<PurchaseSchemeValidationReply> PurchaseSchemeViewModel::schemeValidations(
    std::shared_ptr<MakePurchaseTransactionAPI> const& API, TransactType transactionType, std::string const& folioNumber)
{
    return API->schemeValidation(schemeCode.value(), transactionType, folioNumber)
        .observeOn(rx::MainScheduler::instance)
        .map([this](PurchaseSchemeValidationReply const& reply) {
            if (reply.success) {
                schemeValidationModel = reply.payload;
                // The rules are stored and applied before the counter is raised, because the check
                // it triggers reads the minimum from them.
                validate();
                // A typed or pre-filled amount meets this scheme's minimum now.
                validationCount_.setValue(validationCount_.value() + 1);
            }
            return reply;
        });
}

void PurchaseSchemeViewModel::validate()
{
    // Cleared first so that missing rules, or rules that fix no option, leave the page incomplete.
    isDividendSelected.setValue(false);
    if (!schemeValidationModel) {
        isValidationModelValid.setValue(false);
        return;
    }
    auto choice = applyDividendChoice(*schemeValidationModel);
    isDividendSelected.setValue(!choice.dividendOption.empty());
    isValidationModelValid.setValue(true);
}

void PurchaseSchemeViewModel::emptyAmount()
{
    // Goes through the typed text rather than the amount, so the bound check itself clears the
    // page's amount and the request's.
    amountText_.setValue("");
}

double PurchaseSchemeViewModel::minimumAmount() const
{
    // Before any rules arrive the minimum is 0, so typed text is not refused as too small; the
    // later reply repeats the check.
    if (!schemeValidationModel)
        return 0;
    // An additional purchase has its own minimum. A missing flag counts as a first purchase, and a
    // missing minimum as 0.
    if (schemeValidationModel->addlPurchase.value_or(false))
        return schemeValidationModel->minAddlPurchaseAmt.value_or(0);
    return schemeValidationModel->minFirstPurchaseAmt.value_or(0);
}

ValidationResult PurchaseSchemeViewModel::validateAmount(std::string const& text)
{
    auto result = amountResult(text);
    spelledOut.setValue(spellOutTaken(text, result));
    return result;
}

ValidationResult PurchaseSchemeViewModel::amountResult(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    // A purchase names no maximum of its own: the catalogue's largest bounds it.
    if (auto fault = typedQuantityFault(text, TypedQuantity::money, largestTypedAmount))
        return ValidationResult::failed(store::localizedString(*fault));
    double minimum = minimumAmount();
    // The minimum itself passes: for 500, "500" succeeds and "499.5" gets the message.
    if (readDecimal(text).value_or(0) >= minimum)
        return ValidationResult::success();
    return ValidationResult::failed(store::localizedString("Minimum amount should be ₹ " + doubleText(minimum)));
}

}
