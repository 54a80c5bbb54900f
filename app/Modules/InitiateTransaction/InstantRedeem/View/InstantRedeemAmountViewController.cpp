/*
 * Runs the amount page of an instant redemption. `prepare` has to come before the view loads,
 * because `dataBinding` runs once and does nothing without a view model. From then on the typed
 * text flows into the view model, and its verdict comes back as the warning, the amount in words
 * and the Next flag. Each appearance checks the amount again and asks for the holding while there
 * is none; `collect` finally writes the page's part into the request.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemAmountViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/AmountWords.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/EstimatedExitLoad.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSelectValueViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/rx/Error.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

char const* const InstantRedeemAmountViewController::conditionsText
    = "■ Status of the investor is Resident Indian Individual or Minor.\n\n"
      "■ Folio has units available in ZORV Liquid Fund Growth (Regular or Direct plan).\n\n"
      "■ Investor’s bank is Immediate Payment Service (IMPS) enabled through NPCI.\n\n"
      "■ CBS (Core Banking System) account number is registered in the folio along with IFSC code.\n\n"
      "■ No change of bank has been done in the folio for the past 7 days.";

InstantRedeemAmountViewController::InstantRedeemAmountViewController()
    : API(std::make_shared<TransactionDataController>())
{
}

InstantRedeemAmountViewController::~InstantRedeemAmountViewController() = default;

void InstantRedeemAmountViewController::prepare(InstantRedeemModel const& request)
{
    transactionType = TransactType::instantRedeem;
    // Later calls keep the view model, because the fields are bound to it only once: a new one
    // would get no text and its verdict would reach nobody.
    if (!viewModel)
        viewModel = std::make_shared<InstantRedeemSelectValueViewModel>(request.selectAmountModel);
    viewModel->prepare(request);
    isOnClickOfNext = true;
}

void InstantRedeemAmountViewController::collect(InstantRedeemModel& request)
{
    // A page that was never prepared empties the amount part, so no older amount stays in the
    // request.
    if (viewModel)
        viewModel->collect(request);
    else
        request.selectAmountModel.reset();
}

rx::Observable<bool> InstantRedeemAmountViewController::validity()
{
    return validity_.asObservable();
}

void InstantRedeemAmountViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    infoLabel->setText(conditionsText);
    valueTextField->delegate = selfAs<ui::TextFieldDelegate>();
    // Filled before `dataBinding`, so the text the view model first hears is the amount entered
    // earlier and not an empty field.
    valueTextField->setText(viewModel ? viewModel->enteredAmount() : "");
    valueTextField->showWarningLabelWithString("");
    dataBinding();
}

void InstantRedeemAmountViewController::dataBinding()
{
    if (!viewModel)
        return;
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    viewModel->bind(valueTextField ? valueTextField->rx().text().asObservable() : rx::just(std::string()),
        Validation::sharedValidationService());
    viewModel->validatedAmount.asObservable().bind(validationResult(valueTextField->warningLabel)).disposed(disposeBag);
    // The verdict is held twice: `validity_` tells the wizard, `isValid` remembers it for the next
    // appearance.
    viewModel->nextEnabled
        .subscribe([this](bool enabled) {
            validity_.setValue(enabled);
            isValid = enabled;
        })
        .disposed(disposeBag);
    showAmountWords(viewModel->spelledOut.asObservable(), *valueTextField, *amoutSpellLabel, *valueTextField->warningLabel).disposed(disposeBag);
}

void InstantRedeemAmountViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // The scheme, and with it the maximum, may have changed since the amount was checked.
    if (viewModel)
        viewModel->validate();
    if (viewModel && !viewModel->hasHolding())
        fetchHolding();
    // Sent again even when unchanged, so that the wizard hears this page's state whenever the page
    // comes back.
    validity_.setValue(isValid);
    // Lowering the flag keeps a return without a new `prepare` from opening the keyboard.
    if (isOnClickOfNext) {
        valueTextField->becomeFirstResponder();
        isOnClickOfNext = false;
    }
}

void InstantRedeemAmountViewController::fetchHolding()
{
    // Needs a view model, which `viewWillAppear` checks first. The callbacks hold the page weakly,
    // so a pending request does not keep it alive and a late reply is dropped.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    trackRequest(viewModel->fetchHolding(API), viewModel->activity)
        .subscribe(
            [weak](SchemeValueReply const& reply) {
                // Without the holding the amount stays refused; the message says why.
                auto self = weak.lock();
                if (self && !reply.success)
                    showToastMessage(*self, reply.message);
            },
            [weak](std::exception_ptr const& error) {
                if (auto self = weak.lock())
                    showToastMessage(*self, rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void InstantRedeemAmountViewController::exitLoadClicked()
{
    showEstimatedExitLoad(*this, viewModel ? viewModel->folioNumber.value_or("") : "", viewModel ? viewModel->schemeCode.value_or("") : "");
}

}
