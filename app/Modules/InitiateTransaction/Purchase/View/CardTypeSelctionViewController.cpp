/*
 * Lets the investor choose a bank for a debit-card or net-banking payment, and an account where
 * the bank needs one, then approves the purchase and opens the payment page. Choices go from the
 * picker into the view model, whose validity stream comes back to switch the proceed button, which
 * also needs the declaration ticked. One picker serves both text fields, and `isBankListPicker`
 * says whose rows it shows. The view model and `paymentType` must be set before the view loads,
 * since loading binds the streams and decides whether the bank list is fetched at once.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/CardTypeSelctionViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/EditingMoment.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Common/View/NetbankingPopupViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentWebViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/CardTypeSelectionViewModel.h"
#include "app/Shell/CancelAction.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

CardTypeSelctionViewController::CardTypeSelctionViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<PurchaseDataController>())
{
}

CardTypeSelctionViewController::~CardTypeSelctionViewController() = default;

// Call this before the view loads: `viewDidLoad` skips the binding when there is no view model,
// and one put in later would not be bound by it.
void CardTypeSelctionViewController::initViewModel(PurchaseRequestModel const& model)
{
    viewModel = std::make_shared<CardTypeSelectionViewModel>(model);
}

void CardTypeSelctionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<CardTypeSelctionViewController>();
    // Locked until there is a list to choose from: `cardChosen` unlocks it, or the net-banking
    // branch below.
    bankTextField->setEnabled(false);
    bankTextField->inputView = pickerView;
    accNumberField->inputView = pickerView;
    pickerView->customPickerViewDelegate = self;
    // The picker is its own data source and delegate; this page supplies the row count and titles
    // as its `customPickerViewDelegate`.
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    bankTextField->delegate = self;
    accNumberField->delegate = self;
    if (auto* label = visaButton ? visaButton->titleLabel() : nullptr)
        label->setNumberOfLines(2);
    for (auto* field : { bankTextField.get(), accNumberField.get() }) {
        field->inputAccessoryView = inputToolbar({ { "Cancel", [this] { cancelButtonAction(); } },
            { "Done", [this] { doneButtonAction(); } } });
    }
    accNumberView->setHidden(true);
    if (viewModel)
        amountLabel->setText(viewModel->amount());
    setProceedEnabled(false);
    if (!viewModel)
        return;
    // Net banking has no card to choose, so the list is fetched straight away instead of waiting
    // for `cardChosen`.
    if (paymentType == PaymentType::netbanking) {
        selectCardView->setHidden(true);
        bankTextField->setEnabled(true);
        bankList();
    }
    dataBinding();
}

void CardTypeSelctionViewController::dataBinding()
{
    auto bankName = rx::Variable<std::string>(bankTextField->text());
    // Must come before the subscriptions, which dereference the view model's streams without a
    // check.
    viewModel->bind({ bankName, visaButton->rx().tap(), maestroButton->rx().tap(), proceedButton->rx().tap() }, API);
    viewModel->visaTappedObserverable->subscribe([this](bool) { cardChosen(visaButton, maestroButton); }).disposed(disposeBag);
    viewModel->maestroTappedObserverable->subscribe([this](bool) { cardChosen(maestroButton, visaButton); }).disposed(disposeBag);
    viewModel->bankName->asObservable().subscribe([this](std::string const& name) { bankTextField->setText(name); })
        .disposed(disposeBag);
    viewModel->allFieldValid->subscribe([this](bool valid) {
        // Kept so that `declarationButtonChecked` can work out the button's state without waiting
        // for the stream to emit again.
        viewModel->isValid = valid;
        setProceedEnabled(valid && checkButton->isSelected());
    }).disposed(disposeBag);
    overlayWhileBusy(*viewModel->approving).disposed(disposeBag);
    // Keeps a second tap from sending another approval while one is out.
    disableWhileBusy({ proceedButton }, { *viewModel->approving }).disposed(disposeBag);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    // A failed approval shows its message and stays on the page. A successful one goes on to the
    // payment page, directly or, when a popup is due, after the investor agrees there and
    // `agreeClicked` runs.
    viewModel->proceedObserverable->subscribe([this](PaymentOutcome const& outcome) {
        if (!outcome.success) {
            showApprovalFailure(*this, outcome.message);
            return;
        }
        if (!viewModel->isShowPopup()) {
            openWebView();
            return;
        }
        auto popup = instantiate<NetbankingPopupViewController>(AppStoryboard::common);
        if (!popup)
            return;
        popup->delegate = selfAs<NetBankingPopupDelegate>();
        present(popup, true);
    }).disposed(disposeBag);
}

void CardTypeSelctionViewController::cardChosen(ui::Button* tapped, ui::Button* other)
{
    other->setSelected(false);
    bankTextField->setEnabled(true);
    // Tapping the card that is already selected fetches nothing; the list is asked for again just
    // when the card changes.
    if (tapped->isSelected())
        return;
    tapped->setSelected(true);
    bankList();
}

void CardTypeSelctionViewController::setProceedEnabled(bool enabled)
{
    setEnabledLook(*proceedButton, enabled);
}

void CardTypeSelctionViewController::bankList()
{
    if (!viewModel || !paymentType)
        return;
    trackRequest(viewModel->bankList(*paymentType, API), viewModel->activity)
        .subscribe(
            [this](PaymentBankRowsReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                bankDataSource = reply.payload;
                // An open picker has to be told about new rows; a closed one reloads in
                // `textFieldDidBeginEditing`.
                if (bankTextField->isEditing())
                    pickerView->reloadAllComponents();
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void CardTypeSelctionViewController::doneButtonAction()
{
    view()->endEditing(true);
    int row = pickerView->selectedRow(0);
    if (isBankListPicker) {
        // The negative test comes before the cast, since -1 as a `size_t` would be a huge index.
        // With three banks, rows 0 to 2 are taken and any other leaves the bank as it was.
        if (bankDataSource && row >= 0 && static_cast<size_t>(row) < bankDataSource->size())
            viewModel->updateBankInfo((*bankDataSource)[static_cast<size_t>(row)]);
        accountNumber();
        return;
    }
    if (!accountNumbers || row < 0 || static_cast<size_t>(row) >= accountNumbers->size())
        return;
    auto const& account = (*accountNumbers)[static_cast<size_t>(row)];
    viewModel->updateAccountNumber(account);
    // The account's text is set here by hand, whereas the bank's name reaches its field through
    // the view model's `bankName` stream.
    accNumberField->setText(account.accountNumberModel.accNumber.value_or(""));
}

void CardTypeSelctionViewController::cancelButtonAction()
{
    view()->endEditing(true);
}

// Runs after Done on the bank list and decides whether an account must be chosen as well. A bank
// that needs none sets the flag to true at once, so true does not prove that an account was
// picked.
void CardTypeSelctionViewController::accountNumber()
{
    if (!viewModel)
        return;
    if (paymentType && viewModel->needsAccountNumber(*paymentType)) {
        accNumberView->setHidden(false);
        viewModel->isAccNumberSelectedForTPVEnabledBank.setValue(false);
        // Editing the account field does not change this flag, so it must be cleared before that
        // field opens, or the picker would show banks under it.
        isBankListPicker = false;
        fetchAccountNumber();
        return;
    }
    viewModel->isAccNumberSelectedForTPVEnabledBank.setValue(true);
}

void CardTypeSelctionViewController::fetchAccountNumber()
{
    EditingMoment asked;
    trackRequest(viewModel->accountNumberList(API), viewModel->activity)
        .subscribe(
            [this, asked](AccountNumberRowsReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                // Stored before the field is raised, because the picker reloads from this list as
                // soon as editing starts.
                accountNumbers = reply.payload;
                asked.raise(accNumberField);
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void CardTypeSelctionViewController::declarationButtonChecked()
{
    checkButton->setSelected(!checkButton->isSelected());
    // The tick and the validity may arrive in either order: this uses the last validity seen, and
    // the `allFieldValid` subscription looks at the tick. Unticking disables the button even when
    // the fields are valid.
    setProceedEnabled(checkButton->isSelected() && viewModel && viewModel->isValid);
}

void CardTypeSelctionViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(false);
}

void CardTypeSelctionViewController::cancelAction()
{
    askToLeaveFlow(shared_from_this());
}

// Leaves at once, unlike `cancelAction`, which asks first.
void CardTypeSelctionViewController::cancel()
{
    leaveFlow(*this);
}

void CardTypeSelctionViewController::openWebView()
{
    auto page = instantiate<PaymentWebViewController>(AppStoryboard::purchase);
    auto* navigation = navigationController();
    if (!page || !navigation || !viewModel)
        return;
    // The page is filled before it is pushed, so that the link and payment details are there when
    // its view loads. The link is read at this point because it belongs to an approval that has
    // already succeeded.
    page->paymentWebLink = viewModel->paymentWebLink;
    page->paymentType = paymentType;
    page->paymentInfoViewModel = PaymentInfoViewModel { viewModel->requestModel.paymentInfoModel };
    navigation->pushViewController(page, true);
}

void CardTypeSelctionViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    // Opening the bank field starts the choice over: the account field is hidden and emptied until
    // `accountNumber` shows it again for a bank that needs it.
    if (&textField == bankTextField) {
        isBankListPicker = true;
        accNumberView->setHidden(true);
        accNumberField->setText("");
        // The account chosen so far belongs to the bank about to be replaced.
        if (viewModel && paymentType)
            viewModel->clearAccountNumber(*paymentType);
        // Asks again when no list is held, for instance after a failed fetch; a list already held
        // is reused.
        if (!bankDataSource)
            bankList();
    }
    // Needed for either field, since the shared picker may still show the other one's rows.
    pickerView->reloadAllComponents();
}

int CardTypeSelctionViewController::numberOfRowsInComponent()
{
    if (isBankListPicker)
        return bankDataSource ? static_cast<int>(bankDataSource->size()) : 0;
    return accountNumbers ? static_cast<int>(accountNumbers->size()) : 0;
}

// The index is checked against the list held now, because a reply may have replaced it since the
// picker counted its rows. A row outside the list, or one without a name or number, gets an empty
// title.
std::string CardTypeSelctionViewController::titleForRow(int row)
{
    if (row < 0)
        return {};
    auto index = static_cast<size_t>(row);
    if (isBankListPicker)
        return bankDataSource && index < bankDataSource->size() ? (*bankDataSource)[index].bankNameModel.bankName.value_or("") : "";
    return accountNumbers && index < accountNumbers->size() ? accountNumbers->at(index).accountNumberModel.accNumber.value_or("") : "";
}

void CardTypeSelctionViewController::agreeClicked()
{
    openWebView();
}

}
