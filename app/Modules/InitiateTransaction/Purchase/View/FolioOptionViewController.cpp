/*
 * Runs the folio step of a purchase or a SIP. viewDidLoad builds the field, its picker and the
 * bindings, then asks the view model for the folio list, which is kept in folioViewModels and read
 * back by the picker callbacks. A chosen row travels through folioSelection into the view model's
 * folioNumber, and the subscription in dataBinding copies it from there into the text field. The
 * field's text is what proceedAction finally hands to the next wizard, so the bindings have to be
 * in place before a reply can select anything.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

FolioOptionViewController::FolioOptionViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<TransactionDataController>())
{
}

FolioOptionViewController::~FolioOptionViewController() = default;

void FolioOptionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (viewModel)
        overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    setUpView();
    fetchFolioList();
}

void FolioOptionViewController::setUpView()
{
    auto self = selfAs<FolioOptionViewController>();
    // The picker serves as its own data source and delegate, while this controller supplies the
    // row count and titles through customPickerViewDelegate.
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    folioTextField->delegate = self;
    folioTextField->inputView = pickerView;
    folioTextField->inputAccessoryView = inputToolbar({ { "Done", [this] { folioSelected(); } } });
    setupTitle();
    // The preset folio has to reach the field before dataBinding runs below, because that call
    // starts the view model's variable from the field's text. Bound earlier, the variable would
    // start without the preset.
    folioTextField->setText(viewModel && viewModel->folioNumber ? viewModel->folioNumber->value() : "");
    auto const& profile = ProfileSharedManager::shared().profileInvestorViewModel;
    // Without a loaded profile, folio creation stays on offer. Once there is a profile, anything
    // but true in folioCreationEnabled hides both the "or" divider and the creation block.
    bool canCreate = !profile || profile->investorProfileModel.folioCreationEnabled == true;
    orView->setHidden(!canCreate);
    newFolioCreationView->setHidden(!canCreate);
    dataBinding();
}

void FolioOptionViewController::setupTitle()
{
    if (!transactType)
        return;
    if (*transactType == TransactType::sip)
        titleLabel->setText("Make SIP");
    else if (*transactType == TransactType::purchase)
        titleLabel->setText("Make Purchase");
}

void FolioOptionViewController::dataBinding()
{
    if (!viewModel)
        return;
    // Binding comes before the two subscriptions because folioNumber and allFieldValid are
    // dereferenced unchecked right after it.
    viewModel->bind(rx::Variable<std::string>(folioTextField ? folioTextField->text() : std::string()));
    viewModel->folioNumber->asObservable()
        .subscribe([this](std::string const& folio) {
            folioTextField->setText(folio);
        })
        .disposed(disposeBag);
    viewModel->allFieldValid
        ->subscribe([this](bool valid) {
            proceedButton->setEnabled(valid);
            proceedButton->bgColor = valid ? ui::Color::rgb255(36, 133, 189) : ui::Color::lightGray();
            proceedButton->setBackgroundColor(proceedButton->bgColor);
        })
        .disposed(disposeBag);
}

// Called on load and again from textFieldDidBeginEditing while the list is empty. A refused reply
// and a failed request both end in a toast and leave folioViewModels as it was, so the next tap on
// the field can try again.
void FolioOptionViewController::fetchFolioList()
{
    if (!viewModel)
        return;
    trackRequest(viewModel->folioList(API), viewModel->activity)
        .subscribe(
            [this](FolioRowsReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                if (!reply.payload)
                    return;
                folioViewModels = *reply.payload;
                // A saved transaction keeps its folio: the list only serves to find the matching
                // row and refresh the investor name from it. With "12" saved, the first row
                // numbered "12" is used; without a match nothing changes.
                if (isSavedTransaction) {
                    auto chosen = viewModel->folioNumber ? viewModel->folioNumber->value() : std::string();
                    for (auto const& folio : folioViewModels) {
                        if (folio.folioModel.folioNumber.value_or("") == chosen) {
                            viewModel->updateInvestorName(folio);
                            break;
                        }
                    }
                    return;
                }
                // A new transaction takes the row the picker stands on as soon as the list
                // arrives, so the field is filled before the investor touches it.
                folioSelection();
            },
            [this](std::exception_ptr const& error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

// Shared by the list's arrival and the picker's Done. The range check also covers an empty list:
// row 0 against size 0 returns at once, while three folios accept rows 0 to 2.
void FolioOptionViewController::folioSelection()
{
    int row = pickerView->selectedRow(0);
    if (row < 0 || row >= static_cast<int>(folioViewModels.size()) || !viewModel)
        return;
    auto const& folio = folioViewModels[static_cast<size_t>(row)];
    // Only a flag equal to false blocks the row. The folio chosen before then stays in the view
    // model and in the field.
    if (folio.folioModel.activeFlag == false)
        return;
    // The field isn't touched here; the subscription in dataBinding shows the new number. A folio
    // without a number clears it.
    viewModel->folioNumber->setValue(folio.folioModel.folioNumber.value_or(""));
    if (transactType == TransactType::sip)
        viewModel->updateInvestorName(folio);
}

void FolioOptionViewController::folioSelected()
{
    view()->endEditing(true);
    folioSelection();
}

int FolioOptionViewController::numberOfRowsInComponent()
{
    return static_cast<int>(folioViewModels.size());
}

// A row outside the list gets an empty title instead of an out-of-range read, the same text as a
// folio without a number.
std::string FolioOptionViewController::titleForRow(int row)
{
    if (row < 0 || row >= static_cast<int>(folioViewModels.size()))
        return "";
    return folioViewModels[static_cast<size_t>(row)].folioModel.folioNumber.value_or("");
}

void FolioOptionViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    // With folios loaded the picker simply opens. With none, the field gives up focus, so no empty
    // picker stays up, and the list is requested again.
    if (&textField != folioTextField || !folioViewModels.empty())
        return;
    textField.resignFirstResponder();
    fetchFolioList();
}

void FolioOptionViewController::selfMinorAction(ui::Button* sender)
{
    // Clearing both buttons before selecting the sender makes the pair exclusive. isMinor is then
    // read back from the minor button, so a null sender leaves both clear and isMinor false.
    selfButton->setSelected(false);
    minorButton->setSelected(false);
    if (sender)
        sender->setSelected(true);
    isMinor = minorButton && minorButton->isSelected();
}

void FolioOptionViewController::proceedWithNewFolioAction()
{
    if (isMinor) {
        showToastMessage("Under Development");
        return;
    }
    folioCreaionView(std::nullopt);
}

// The wizard gets its data before it is pushed: the draft folio if there is one, a copy of the
// investor profile or nothing when none is loaded, and the self or minor choice.
void FolioOptionViewController::folioCreaionView(std::optional<CreateFolioModel> createFolio)
{
    auto wizard = instantiate<FolioCreationPageViewController>(AppStoryboard::folio);
    if (!wizard)
        return;
    auto const& profile = ProfileSharedManager::shared().profileInvestorViewModel;
    wizard->updateData(std::move(createFolio),
        profile ? std::optional<InvestorProfileModel>(profile->investorProfileModel) : std::nullopt, isMinor);
    if (auto* navigation = navigationController())
        navigation->pushViewController(wizard, true);
}

// Opens the wizard that fits transactType; with the type unset nothing happens. The wizard's view
// model is built from the stored request, if any.
void FolioOptionViewController::proceedAction()
{
    auto folio = folioTextField ? folioTextField->text() : std::string();
    auto* navigation = navigationController();
    if (transactType == TransactType::purchase) {
        auto wizard = instantiate<MakePurchaseViewController>(AppStoryboard::purchase);
        if (!wizard)
            return;
        wizard->viewModel = std::make_shared<MakePurchaseViewModel>(viewModel ? viewModel->purchaseRequestModel : std::nullopt);
        // Set after construction so that the field wins over the folio in the stored request: a
        // request holding "111" with "222" in the field goes on as "222".
        wizard->viewModel->requestModel.folioId = folio;
        wizard->isSavedTransaction = isSavedTransaction;
        if (navigation)
            navigation->show(wizard, this);
    } else if (transactType == TransactType::sip) {
        auto wizard = instantiate<MakeSipViewController>(AppStoryboard::sipStory);
        if (!wizard)
            return;
        wizard->viewModel = std::make_shared<MakeSipViewModel>(viewModel ? viewModel->sipRequestModel : std::nullopt);
        wizard->viewModel->requestModel.folioId = folio;
        wizard->isSavedTransaction = isSavedTransaction;
        if (navigation)
            navigation->show(wizard, this);
    }
}

void FolioOptionViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void FolioOptionViewController::homeAction()
{
    homeTapped();
}

}
