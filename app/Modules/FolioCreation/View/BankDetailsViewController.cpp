/*
 * Runs the bank account page of the folio form. The outer flow calls prepare with the request,
 * listens to validity and calls collect to write the result back. In between, saved values fill
 * the fields, the fields are bound to the view model, and its rule results and picked values flow
 * back to the fields. Reference lists arrive in two steps, account types on appearing and the
 * other two after the opening message is confirmed, with focus on a field as the retry. The cheque
 * leaf photo is uploaded on its own as soon as it is picked, which needs a folio id.
 */
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/ImageViewImageFrom.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/FolioPageSupport.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Modules/Validation/ValidationColors.h"
#include "platform/json/Dict.h"
#include "platform/services/KeyboardManager.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

BankDetailsViewController::BankDetailsViewController()
    : API(std::make_shared<CreateFolioDataController>())
{
}

BankDetailsViewController::~BankDetailsViewController() = default;

// Replaces the view model outright. Without a saved model it is built from an empty dictionary, so
// the page has a view model to bind to for a new folio too. Call it before the view loads: the
// binding in viewDidLoad is made once, to the view model of that moment.
void BankDetailsViewController::updateModel(std::optional<BankDetailsModel> modelObj, std::optional<std::string> folioId)
{
    this->folioId = std::move(folioId);
    bankDetailsVM = std::make_shared<BankDetailsViewModel>(modelObj ? std::move(*modelObj) : BankDetailsModel::fromDict(Dict::object()));
}

void BankDetailsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(activity).disposed(disposeBag);
    auto self = selfAs<BankDetailsViewController>();
    for (auto* field : { bankNameField.get(), accountTypeField.get(), payoutMechanismField.get() })
        fieldPicker(field);
    for (auto* field : { bankNameField.get(), accountTypeField.get(), payoutMechanismField.get(), branchLocationField.get(), branchNameField.get() }) {
        if (field)
            field->delegate = self;
    }
    // The collapsing row needs both the scroll view and the label; without either, statusRow_
    // stays unset, which is why later uses check it.
    if (formScrollView && imageUploadStatusLabel) {
        statusRow_.emplace(*formScrollView, std::vector<ui::View*> { imageUploadStatusLabel });
        statusRow_->update();
    }
    chequeLeafImageView->setUserInteractionEnabled(true);
    // An image view ignores touches by default, so the line above has to enable them for this tap
    // to arrive.
    chequeLeafImageView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) { openActionSheet(); }));
    updateAndBindViews();
}

void BankDetailsViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // Coming back from the camera or the gallery keeps the account type picked before.
    if (!isPickerViewOpen) {
        // The account types on offer depend on taxStatusCode, which prepare may have changed since
        // the last visit, so the old choice is dropped before the new list is requested.
        if (bankDetailsVM)
            bankDetailsVM->resetAccountTypeValue();
        accountTypeList();
    }
    // The flag covers a single return: cleared here, it lets the next ordinary appearance reload
    // the account types.
    isPickerViewOpen = false;
    // Repeats the last known result for the flow around the page, since the rules emit on a change
    // of input and not on a change of page. Before the first result there is nothing to tell.
    if (allFieldValid) {
        tellValidity(*allFieldValid);
    }
}

void BankDetailsViewController::viewDidAppear(bool animated)
{
    ui::ViewController::viewDidAppear(animated);
    // Once per page: a screen can present only once it is on screen.
    if (isOpeningMessageShown)
        return;
    isOpeningMessageShown = true;
    showAlert();
}

// The order matters: the fields are filled first because dataBinding reads their current text as
// the starting values. Binding first would start the picker values off blank. With no view model,
// the fields are cleared and dataBinding returns at once.
void BankDetailsViewController::updateAndBindViews()
{
    auto fill = [](CustomTextField* field, std::string text) {
        if (field)
            field->setText(std::move(text));
    };
    auto const* vm = bankDetailsVM.get();
    fill(bankNameField, vm ? vm->bankNameStr() : "");
    fill(accountTypeField, vm ? vm->accountTypeStr() : "");
    fill(payoutMechanismField, vm ? vm->payoutMechanismStr() : "");
    fill(micrNumberField, vm ? vm->micrNumberStr() : "");
    fill(accountNumberField, vm ? vm->accountNumberStr() : "");
    fill(verifyAccountNumberField, vm ? vm->verifyAccNumberStr() : "");
    fill(ifscCodeField, vm ? vm->ifscCodeStr() : "");
    fill(branchLocationField, vm ? vm->branchLoactionStr() : "");
    fill(branchNameField, vm ? vm->branchNameStr() : "");
    auto imageUrl = vm ? vm->chequeLeafStr() : std::string();
    // The download may finish much later, so the placeholder is set below for the box as it is now
    // and again when the picture arrives.
    if (!imageUrl.empty())
        loadSavedChequeLeaf(imageUrl);
    showChequeLeafPlaceholder();
    dataBinding(imageUrl);
}

// The saved leaf loads beside the box and takes it only while the box is still empty: a failed
// download leaves the box as it is, and a photo picked meanwhile is not replaced by the older one.
void BankDetailsViewController::loadSavedChequeLeaf(std::string const& url)
{
    auto loaded = std::make_shared<ui::ImageView>();
    auto weak = weakSelfAs<BankDetailsViewController>();
    imageFrom(*loaded, url, nullptr, [weak, loaded] {
        auto page = weak.lock();
        if (!page || !page->chequeLeafImageView || !loaded->image() || page->chequeLeafImageView->image())
            return;
        page->chequeLeafImageView->setImage(loaded->image());
        page->showChequeLeafPlaceholder();
    });
}

// Hands the view model two kinds of input. Typed fields go in as live text streams, while the
// three picker fields go in as variables holding their present text, because their later values
// come from the chosen row and not from typing. The inputs are positional, so their order must
// match what bind expects.
void BankDetailsViewController::dataBinding(std::string const& withImageUrl)
{
    if (!bankDetailsVM)
        return;
    // A field absent from the layout supplies one empty string, so the set of inputs stays
    // complete.
    auto text = [](CustomTextField* field) { return field ? rx::Observable<std::string>(field->rx().text()) : rx::just(std::string()); };
    auto current = [](CustomTextField* field) { return rx::Variable<std::string>(field ? field->text() : std::string()); };
    bankDetailsVM->bind({ current(bankNameField), current(accountTypeField), current(payoutMechanismField), text(micrNumberField),
                            text(accountNumberField), text(verifyAccountNumberField), text(ifscCodeField), text(branchLocationField),
                            text(branchNameField), rx::Variable<std::string>(withImageUrl) },
        Validation::sharedValidationService());
    // Both calls read members of the view model that depend on bind, so they must come after it.
    bindProperties();
    subscribeProperties();
}

void BankDetailsViewController::bindProperties()
{
    auto& vm = *bankDetailsVM;
    showRuleResults(vm.validatedMICRNumber, micrNumberField, disposeBag);
    showRuleResults(vm.validatedAccountNumber, accountNumberField, disposeBag);
    showRuleResults(vm.validatedVerifyAccNumber, verifyAccountNumberField, disposeBag);
    showRuleResults(vm.validatedIFSCCode, ifscCodeField, disposeBag);
    showRuleResults(vm.validatedBranchLocation, branchLocationField, disposeBag);
    showRuleResults(vm.validatedBranchName, branchNameField, disposeBag);
}

void BankDetailsViewController::subscribeProperties()
{
    auto& vm = *bankDetailsVM;
    // Carries a picked value from the view model to its field: ending the edit applies the row,
    // the row handler updates the view model, and the variable then sets the text. A variable that
    // is unset, or a field that is missing, is skipped.
    auto follow = [this](std::optional<rx::Variable<std::string>> const& value, CustomTextField* field) {
        if (value && field)
            value->subscribe([field](std::string const& text) { field->setText(text); }).disposed(disposeBag);
    };
    follow(vm.bankName, bankNameField);
    follow(vm.accountType, accountTypeField);
    follow(vm.payoutMechanism, payoutMechanismField);
    if (vm.allValuesValid) {
        vm.allValuesValid->subscribe([this](bool valid) {
            // Kept besides being told, so that viewWillAppear can repeat it.
            allFieldValid = valid;
            tellValidity(valid);
        }).disposed(disposeBag);
    }
}

// Shows the opening message; confirming it starts the bank name and payout requests. Waiting for
// OK keeps their busy overlay and any error message from competing with the alert for the screen.
void BankDetailsViewController::showAlert()
{
    auto alert = std::make_shared<ui::AlertController>("", "", ui::AlertControllerStyle::Alert);
    if (bankDetailsVM)
        alert->setValue(BankDetailsViewModel::getAttributtedString(), ui::AlertController::attributedMessageKey);
    auto weak = weakSelfAs<BankDetailsViewController>();
    // The action is owned by the alert, which may outlast the page, hence the weak reference.
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto page = weak.lock()) {
            page->bankNameList();
            page->payoutMechanismList();
        }
    }));
    present(alert, true);
}

// Stores the rows, or the lack of them, and refills the picker. An unset result leaves bankNameVMs
// unset, so the picker is empty and the next focus on the field asks again; the other two lists
// work the same way.
void BankDetailsViewController::bankNameList()
{
    if (!bankDetailsVM)
        return;
    loadReferenceList<BankNameViewModel>(*this, disposeBag, activity, bankDetailsVM->bankNameList(API), [this](std::optional<std::vector<BankNameViewModel>> rows) {
        bankNameVMs = std::move(rows);
        bindPickerRows(bankNameField, bankNameVMs.value_or(std::vector<BankNameViewModel> {}),
            [](BankNameViewModel const& row) { return row.bankNameModel.bankName.value_or(""); },
            [this](BankNameViewModel const& row) { bankDetailsVM->updateSelectedBankDetail(row); });
    });
}

void BankDetailsViewController::accountTypeList()
{
    if (!bankDetailsVM)
        return;
    // Uses the tax status code as it stands at this moment, so prepare has to run before the page
    // appears.
    loadReferenceList<AccountTypeViewModel>(*this, disposeBag, activity, bankDetailsVM->accountTypeList(taxStatusCode, API),
        [this](std::optional<std::vector<AccountTypeViewModel>> rows) {
            accountTypeVMs = std::move(rows);
            bindPickerRows(accountTypeField, accountTypeVMs.value_or(std::vector<AccountTypeViewModel> {}),
                [](AccountTypeViewModel const& row) { return row.accountTypeModel.accountType.value_or(""); },
                [this](AccountTypeViewModel const& row) { bankDetailsVM->updateSelectedAccountDetail(row); });
        });
}

void BankDetailsViewController::payoutMechanismList()
{
    if (!bankDetailsVM)
        return;
    loadReferenceList<PayoutMechanismViewModel>(*this, disposeBag, activity, bankDetailsVM->payoutMechanismList(API),
        [this](std::optional<std::vector<PayoutMechanismViewModel>> rows) {
            payoutMechanismVMs = std::move(rows);
            bindPickerRows(payoutMechanismField, payoutMechanismVMs.value_or(std::vector<PayoutMechanismViewModel> {}),
                [](PayoutMechanismViewModel const& row) { return row.payoutMechanismModel.payoutDescription.value_or(""); },
                [this](PayoutMechanismViewModel const& row) { bankDetailsVM->updateSelectedPayoutMechanismDetail(row); });
        });
}

void BankDetailsViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == bankNameField) {
        if (!bankNameVMs)
            bankNameList();
    } else if (&textField == accountTypeField) {
        if (!accountTypeVMs)
            accountTypeList();
    } else if (&textField == payoutMechanismField) {
        if (!payoutMechanismVMs)
            payoutMechanismList();
    }
}

// For the fields that report here, ending the edit is when a picked row takes effect. The row
// handlers use bankDetailsVM without a check, so nothing is applied while it is missing.
void BankDetailsViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (bankDetailsVM)
        applyChosenRow(textField);
}

// Filters the two branch fields by the text being inserted, before it reaches the field and its
// rules. The other fields accept any edit here; their content is left to the pickers or to
// validation.
bool BankDetailsViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range, std::string const& replacementString)
{
    if (&textField != branchNameField && &textField != branchLocationField)
        return true;
    return acceptsNameReplacement(replacementString);
}

void BankDetailsViewController::openActionSheet()
{
    auto sheet = std::make_shared<ui::AlertController>("", store::localizedString("Upload Cheque Leaf"), ui::AlertControllerStyle::ActionSheet);
    auto weak = weakSelfAs<BankDetailsViewController>();
    sheet->addAction(std::make_shared<ui::AlertAction>(store::localizedString("Camera"), ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto page = weak.lock())
            page->openPicker(ui::ImagePickerControllerSourceType::Camera);
    }));
    sheet->addAction(std::make_shared<ui::AlertAction>(store::localizedString("Gallery"), ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto page = weak.lock())
            page->openPicker(ui::ImagePickerControllerSourceType::PhotoLibrary);
    }));
    sheet->addAction(std::make_shared<ui::AlertAction>(store::localizedString("Dismiss"), ui::AlertActionStyle::Cancel));
    // Where an action sheet is shown as a popover, it needs a view to point at; the cheque leaf
    // box is the one that was tapped.
    sheet->popoverPresentationController()->sourceView = chequeLeafImageView;
    present(sheet, true);
}

void BankDetailsViewController::openPicker(ui::ImagePickerControllerSourceType sourceType)
{
    // Tested before the flag is set: otherwise a missing source would leave isPickerViewOpen true
    // with no picker shown, and the next appearance would wrongly keep the old account types.
    if (!ui::ImagePickerController::isSourceTypeAvailable(sourceType)) {
        showToastMessage(store::localizedString("No Camera Found"));
        return;
    }
    // Must be set before presenting, because viewWillAppear reads it when the picker closes.
    isPickerViewOpen = true;
    auto picker = std::make_shared<ui::ImagePickerController>();
    picker->delegate = selfAs<ui::ImagePickerControllerDelegate>();
    picker->allowsEditing = true;
    picker->sourceType = sourceType;
    present(picker, true);
}

void BankDetailsViewController::didFinishPickingMediaWithInfo(ui::ImagePickerController& picker, ui::ImagePickerMediaInfo const& info)
{
    // Without an original image the box and the earlier upload stay as they were, and the picker
    // still closes.
    if (info.originalImage) {
        // The box is the source for the upload, so the picture must be in it before
        // updateChequeLeaf runs.
        chequeLeafImageView->setImage(info.originalImage);
        showChequeLeafPlaceholder();
        updateChequeLeaf();
    }
    picker.dismiss(true);
}

void BankDetailsViewController::imagePickerControllerDidCancel(ui::ImagePickerController& picker)
{
    picker.dismiss(true);
}

// Sends whatever picture the box holds now, so a failed upload can be repeated without picking
// again.
void BankDetailsViewController::retryAction()
{
    updateChequeLeaf();
}

void BankDetailsViewController::showChequeLeafPlaceholder()
{
    chequeLeafPlaceholder->setHidden(chequeLeafImageView && chequeLeafImageView->image());
}

// Uploads the picture in the box after checking picture, folio id and view model in turn. The
// first two failures tell the investor why nothing was sent. The previous outcome is hidden while
// the request runs, and showUploadLabel brings the row back with the new one.
void BankDetailsViewController::updateChequeLeaf()
{
    auto image = chequeLeafImageView ? chequeLeafImageView->image() : nullptr;
    if (!image) {
        showToastMessage(store::localizedString("Upload cheque leaf"));
        return;
    }
    if (!folioId || folioId->empty()) {
        showToastMessage(store::localizedString("Folio id is not found"));
        return;
    }
    if (!bankDetailsVM)
        return;
    // Taken after the checks, since an early return past this point would leave the page marked
    // busy with nothing to release it.
    auto release = trackCallback(activity);
    retryButton->setHidden(true);
    imageUploadStatusLabel->setHidden(true);
    if (statusRow_)
        statusRow_->update();
    auto weak = weakSelfAs<BankDetailsViewController>();
    bankDetailsVM->uploadChequeLeaf(API, *image, *folioId, [weak, release](ChequeLeafUploadReply const& reply) {
        // Released before the page is looked up, so the activity ends even when the page has gone.
        release();
        auto page = weak.lock();
        if (!page)
            return;
        // Success without a file URL counts as a failure, because there would be nothing to store
        // for the leaf.
        if (reply.success && reply.payload) {
            page->showUploadLabel(true, reply.payload);
            return;
        }
        // A failure is never silent: the red status, Retry and the reason.
        page->showUploadLabel(false, std::nullopt);
        page->showToastMessage(reply.message);
    });
}

// Shows how an upload ended. With true and a URL, the label reads "Saved" in the ok colour, Retry
// stays hidden and the URL goes to the view model. With false and no URL, it reads "Failed" in the
// error colour, Retry appears and the URL stored earlier is left alone.
void BankDetailsViewController::showUploadLabel(bool isUploaded, std::optional<std::string> const& withFileUrl)
{
    imageUploadStatusLabel->setHidden(false);
    imageUploadStatusLabel->setTextColor(isUploaded ? ValidationColors::okColor : ValidationColors::errorColor);
    imageUploadStatusLabel->setText(store::localizedString(isUploaded ? "Saved" : "Failed"));
    retryButton->setHidden(isUploaded);
    // Runs after the label is unhidden, so that the row is laid out for its new state before it is
    // scrolled into view.
    if (statusRow_)
        statusRow_->update();
    // The row gave up its place while the upload ran: the investor sees how it ended.
    for (ui::View* part : { static_cast<ui::View*>(imageUploadStatusLabel.get()), static_cast<ui::View*>(retryButton.get()) })
        services::KeyboardManager::shared().bringIntoSight(*part);
    if (withFileUrl && bankDetailsVM && bankDetailsVM->chequeLeaf)
        bankDetailsVM->chequeLeaf->setValue(*withFileUrl);
}

// May be called repeatedly. The tax status code and folio id are refreshed on each call, but the
// bank details are taken from the request only while there is no view model, so a later call does
// not overwrite what the investor has entered.
void BankDetailsViewController::prepare(CreateFolioModel const& request)
{
    taxStatusCode = request.incomeDetailsModel ? request.incomeDetailsModel->taxStatusCode.value_or("") : std::string();
    if (!bankDetailsVM)
        updateModel(request.bankDetailsModel, request.folioId);
    // The first save may have brought the id after the page was prepared: uploads need it.
    folioId = request.folioId;
}

// Writes the page's details into the request and marks the new folio complete. Without a view
// model the request's bank details are cleared, so prepare should have run first.
void BankDetailsViewController::collect(CreateFolioModel& request)
{
    request.bankDetailsModel = bankDetailsVM ? bankDetailsVM->bankDetailsModel : std::nullopt;
    request.newFolioComplete = true;
}

// Hands out a view for observing, which leaves tellValidity as the place where this code sets the
// value.
rx::Observable<bool> BankDetailsViewController::validity()
{
    return validity_.asObservable();
}

void BankDetailsViewController::tellValidity(bool valid)
{
    validity_.setValue(valid);
}

}
