/*
 * Connects the UPI payment screen to its view model: the address text and the Verify and Proceed
 * taps go in, and validity, verification replies and approval replies come back. Verification only
 * fills or hides the payee's details here, while Proceed depends on the view model's validity and
 * the declaration's tick. The view model must be set before the view loads, because binding
 * happens once, in viewDidLoad.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/UPIPaymentViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/UPIPaymentViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Shell/CancelAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/StackView.h"

namespace plenwick {

UPIPaymentViewController::UPIPaymentViewController()
    : API(std::make_shared<PurchaseDataController>())
{
}

UPIPaymentViewController::~UPIPaymentViewController() = default;

void UPIPaymentViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    paymentAddressTextField->delegate = selfAs<UPIPaymentViewController>();
    // The payee's details stay hidden until a verification reply brings some.
    verifiedInfoView->setHidden(true);
    setProceedEnabled(false);
    // Without a view model the screen stops here, with Proceed disabled and nothing subscribed.
    if (!viewModel)
        return;
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    disableWhileBusy({ verifyButton, proceedButton }, { viewModel->activity.asObservable() }).disposed(disposeBag);
    amountLabel->setText(viewModel->amount());
    // A missing button yields a stream that neither emits nor completes, so it can't be mistaken
    // for a tap. A missing address field similarly supplies one empty text.
    auto tap = [](ui::Button* button) { return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(); };
    viewModel->bind({ paymentAddressTextField ? paymentAddressTextField->rx().text().asObservable() : rx::just(std::string()),
                        tap(proceedButton), tap(verifyButton) },
        API, Validation::sharedValidationService());
    viewModel->allFieldValid
        ->subscribe([this](bool valid) {
            // Remembered for declarationButtonChecked, which runs between emissions and has no
            // validity of its own.
            viewModel->isValid = valid;
            setProceedEnabled(valid && checkButton && checkButton->isSelected());
        })
        .disposed(disposeBag);
    viewModel->verifyObserverable
        ->subscribe([this](VerifyAddressViewReply const& reply) {
            // A successful reply without a payload is treated like a failed one. Hiding the row
            // also removes the payee shown by an earlier verification.
            if (!reply.success || !reply.payload) {
                verifiedInfoView->setHidden(true);
                return;
            }
            verifiedInfoView->setHidden(false);
            auto const& model = reply.payload->modelObj;
            nameLabel->setText(model.payeeName.value_or(""));
            // A successful reply can still carry an address that isn't valid: the row then shows
            // with "Not Verified".
            verifiedLabel->setText(model.isValid == true ? "Verified" : "Not Verified");
        })
        .disposed(disposeBag);
    viewModel->proceedObserverable
        ->subscribe([this](UPIApproveReply const& reply) {
            // A failure leaves the screen open with the typed address in place; only a successful
            // approval dismisses it.
            if (!reply.success) {
                showApprovalFailure(*this, reply.message);
                return;
            }
            showToastMessage("You have successfully completed a Transaction.");
            dismiss(true);
        })
        .disposed(disposeBag);
}

void UPIPaymentViewController::setProceedEnabled(bool enabled)
{
    setEnabledLook(*proceedButton, enabled);
}

// The tick is flipped first, so the new state decides: ticked with a valid form enables Proceed,
// any other combination disables it.
void UPIPaymentViewController::declarationButtonChecked()
{
    checkButton->setSelected(!checkButton->isSelected());
    setProceedEnabled(checkButton->isSelected() && viewModel && viewModel->isValid);
}

void UPIPaymentViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(false);
}

// Goes through the leave question, which needs the screen to be owned by a shared_ptr; cancel
// leaves without asking.
void UPIPaymentViewController::cancelAction()
{
    askToLeaveFlow(shared_from_this());
}

void UPIPaymentViewController::cancel()
{
    leaveFlow(*this);
}

}
