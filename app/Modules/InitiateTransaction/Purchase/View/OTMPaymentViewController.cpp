/*
 * Pays a purchase through a bank mandate. bankList loads the mandates into bankDataSource, the
 * picker reads them from there, and bankSelected shows the chosen one's details and passes it to
 * the view model, which answers with the bank name, overall validity and whether the mandate's
 * maximum covers the purchase. Proceed needs both that validity and the ticked declaration, so
 * each of the two events recomputes the button from the other's stored state. The approval's
 * outcome comes back through proceedObserverable and ends in a success alert or a failure message.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/OTMPaymentViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/OTMPaymentViewModel.h"
#include "app/Shell/CancelAction.h"
#include "platform/rx/Error.h"
#include "platform/services/KeyboardManager.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StackView.h"

namespace plenwick {

namespace {

constexpr char const* notCoveredMessage = "You can not proceed with this bank, Please choose other bank/payment option";

}

OTMPaymentViewController::OTMPaymentViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<PurchaseDataController>())
{
}

OTMPaymentViewController::~OTMPaymentViewController() = default;

// Has to run before the view loads: without a view model the screen shows no amount, binds nothing
// and requests no mandates.
void OTMPaymentViewController::initViewModel(PurchaseRequestModel const& model)
{
    viewModel = std::make_shared<OTMPaymentViewModel>(model);
    viewModel->transactionType = TransactType::purchase;
}

void OTMPaymentViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<OTMPaymentViewController>();
    bankTextField->inputView = pickerView;
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    bankTextField->delegate = self;
    bankTextField->inputAccessoryView = inputToolbar({ { "Done", [this] { bankSelected(); } } });
    bankInfoView->setHidden(true);
    maxAmountValidationLabel->setHidden(true);
    // The mandate's maximum tells why Proceed stays grey: it shows whole once the keyboard goes.
    services::KeyboardManager::shared().nameRule(*maxAmountValidationLabel, [weak = weakSelfAs<OTMPaymentViewController>()] {
        // The callback is registered with a shared service that can outlive this screen, hence the
        // weak reference. A page that is gone, or has no view model, answers false.
        auto page = weak.lock();
        return page && page->viewModel && !page->viewModel->maxAmountValidation.value();
    });
    // Proceed starts disabled, as neither a bank nor the declaration has been chosen yet.
    setProceedEnabled(false);
    if (viewModel)
        amountLabel->setText(viewModel->amount());
    // Binding comes before the request so that the busy overlay and the list subscription are
    // already listening when bankList starts.
    dataBinding();
    bankList();
}

void OTMPaymentViewController::dataBinding()
{
    bankDataSource.asObservable()
        .subscribe([this](auto const&) {
            // A list that arrives while the picker is open must be reloaded into it, or the
            // investor would keep looking at the old rows.
            if (bankTextField->isEditing())
                pickerView->reloadAllComponents();
        })
        .disposed(disposeBag);
    if (!viewModel)
        return;
    viewModel->bind({ rx::Variable<std::string>(bankTextField->text()), proceedButton->rx().tap() }, API);
    viewModel->bankName->asObservable().subscribe([this](std::string const& name) { bankTextField->setText(name); })
        .disposed(disposeBag);
    viewModel->allFieldValid->subscribe([this](bool valid) {
        // Stored so that declarationButtonChecked can combine it with a later tick. A valid bank
        // with the box clear keeps Proceed off; ticking the box then turns it on without another
        // event from the view model.
        viewModel->isValid = valid;
        setProceedEnabled(valid && checkButton->isSelected());
    }).disposed(disposeBag);
    viewModel->maxAmountValidation.asObservable()
        .subscribe([this](bool covers) {
            // Without a message it gives up its room, so Proceed follows the bank's details.
            maxAmountValidationLabel->setText(covers ? "" : notCoveredMessage);
            maxAmountValidationLabel->setHidden(covers);
        })
        .disposed(disposeBag);
    overlayWhileBusy(*viewModel->approving).disposed(disposeBag);
    // Proceed is blocked while an approval is under way, so a second tap can't start another one.
    disableWhileBusy({ proceedButton }, { *viewModel->approving }).disposed(disposeBag);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    viewModel->proceedObserverable->subscribe([this](PaymentOutcome const& outcome) {
        if (outcome.success)
            successAlertPopUp();
        else
            showApprovalFailure(*this, outcome.message);
    }).disposed(disposeBag);
}

void OTMPaymentViewController::bankList()
{
    if (!viewModel)
        return;
    trackRequest(viewModel->bankList(API), viewModel->activity)
        .subscribe(
            [this](MandateListReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                // Publishing through the variable triggers the reload subscribed in dataBinding. A
                // refused reply or an error never gets here and leaves the previous value in
                // place.
                bankDataSource.setValue(reply.payload);
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void OTMPaymentViewController::bankSelected()
{
    view()->endEditing(true);
    // Holding the list by value keeps the mandate reference below valid for the whole method, even
    // if bankDataSource is replaced meanwhile.
    auto const mandates = bankDataSource.value();
    int row = pickerView->selectedRow(0);
    // Covers a list that hasn't loaded, an empty one and a missing view model. With two mandates,
    // rows 0 and 1 pass and row 2 returns before any label changes.
    if (!mandates || row < 0 || static_cast<size_t>(row) >= mandates->size() || !viewModel)
        return;
    auto const& mandate = (*mandates)[static_cast<size_t>(row)];
    bankInfoView->setHidden(false);
    // Details the mandate lacks are written as empty text, so nothing from a previously chosen
    // bank remains on screen.
    maxAmountLabel->setText(mandate.bankNameModel.maxAmount.value_or(""));
    umrnNoLabel->setText(mandate.bankNameModel.omUmrn.value_or(""));
    expiryDateLabel->setText(mandate.bankNameModel.omExpiryDate.value_or(""));
    // Last step of the choice: the view model takes over the mandate, and the bank field is filled
    // by the bankName subscription, not here.
    viewModel->updateBankInfo(mandate);
}

void OTMPaymentViewController::setProceedEnabled(bool enabled)
{
    setEnabledLook(*proceedButton, enabled);
}

void OTMPaymentViewController::declarationButtonChecked()
{
    // The button's selected state is the only record of the declaration, so it has to flip before
    // Proceed is worked out from it on the next line.
    checkButton->setSelected(!checkButton->isSelected());
    setProceedEnabled(checkButton->isSelected() && viewModel && viewModel->isValid);
}

void OTMPaymentViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(false);
}

void OTMPaymentViewController::cancelAction()
{
    askToLeaveFlow(shared_from_this());
}

void OTMPaymentViewController::successAlertPopUp()
{
    auto alert = std::make_shared<ui::AlertController>("", "You have successfully completed a Transaction.",
        ui::AlertControllerStyle::Alert);
    // The action holds the screen weakly, so the alert neither keeps it alive nor calls into it
    // once it is gone.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock())
            leaveFlow(*self);
    }));
    present(alert, true);
}

void OTMPaymentViewController::cancel()
{
    leaveFlow(*this);
}

void OTMPaymentViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    // Retries only while no list is held. An empty list that did arrive counts as loaded and isn't
    // requested again.
    if (&textField == bankTextField && !bankDataSource.value())
        bankList();
}

int OTMPaymentViewController::numberOfRowsInComponent()
{
    auto const& mandates = bankDataSource.value();
    // No list counts as zero rows, so the picker can ask before the reply is in.
    return mandates ? static_cast<int>(mandates->size()) : 0;
}

std::string OTMPaymentViewController::titleForRow(int row)
{
    auto const mandates = bankDataSource.value();
    // A row asked for before the list arrives, or beyond its end, gets an empty title, as does a
    // mandate without a bank name.
    if (!mandates || row < 0 || static_cast<size_t>(row) >= mandates->size())
        return {};
    return (*mandates)[static_cast<size_t>(row)].bankNameModel.bankName.value_or("");
}

}
