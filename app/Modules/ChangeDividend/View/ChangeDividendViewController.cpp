#include "app/Modules/ChangeDividend/View/ChangeDividendViewController.h"

#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/ChangeDividend/DataController/ChangeDividendDataController.h"
#include "app/Modules/ChangeDividend/ViewModel/ChangeDividendViewModel.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/services/ProgressHUD.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

ChangeDividendViewController::ChangeDividendViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<ChangeDividendDataController>())
{
}

ChangeDividendViewController::~ChangeDividendViewController() = default;

void ChangeDividendViewController::initViewModel(std::optional<Dict> const& modelObj)
{
    viewModel = std::make_shared<ChangeDividendViewModel>(modelObj);
}

void ChangeDividendViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        initViewModel(std::nullopt);
    setupFolioPicker();
    folioTextField->inputAccessoryView = inputToolbar({ { "Cancel", [this] { resignKeyBoard(); } },
        { "Next", [this] { textFielfNextTapped(); } }, { "Done", [this] { folioSelected(); } } });
    schemeTextField->inputAccessoryView
        = inputToolbar({ { "Cancel", [this] { resignKeyBoard(); } }, { "Done", [this] { schemeSelected(); } } });
    dataBinding();
    fetchFolioList();
}

void ChangeDividendViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    schemeTextField->resignFirstResponder();
    folioTextField->resignFirstResponder();
}

void ChangeDividendViewController::setupFolioPicker()
{
    auto self = std::dynamic_pointer_cast<ChangeDividendViewController>(shared_from_this());
    folioTextField->delegate = self;
    folioTextField->inputView = pickerView;
    schemeTextField->delegate = self;
    schemeTextField->inputView = pickerView;
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
}

void ChangeDividendViewController::dataBinding()
{
    viewModel->bind();
    viewModel->schemeName.asObservable()
        .subscribe([this](std::string const& name) {
            schemeTextField->setText(name);
            schemeNameLabel->setText(name);
        })
        .disposed(disposeBag);
    viewModel->folioNumber.asObservable()
        .subscribe([this](std::string const& folio) {
            schemeTextField->setEnabled(!folio.empty());
            folioTextField->setText(folio);
            viewModel->clearAllSchemeData();
            currentDividendInfoLabel->setAttributedText(std::nullopt);
        })
        .disposed(disposeBag);
    viewModel->allFieldValid->bind(enabledLook(*submitButton)).disposed(disposeBag);
    viewModel->reinvest.asObservable().subscribe([this](std::string const&) { setRadioButtons(); }).disposed(disposeBag);
}

void ChangeDividendViewController::setRadioButtons()
{
    bool const current = viewModel && viewModel->isReinvestAvailable();
    // The current option's radio is off and disabled; the other one is what Submit asks for.
    payoutButton->setSelected(current);
    payoutButton->setEnabled(current);
    reinvestButton->setSelected(!current);
    reinvestButton->setEnabled(!current);
}

void ChangeDividendViewController::fetchFolioList()
{
    services::ProgressHUD::show();
    folioTextField->resignFirstResponder();
    subscribeOverlaid<ReinvestFolioRowsReply>(
        viewModel->folioList(API),
        [this](ReinvestFolioRowsReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            if (!reply.payload)
                return;
            folioViewModels = *reply.payload;
            pickerView->reloadAllComponents();
            if (viewModel->isRedirectFromMyFolioList()) {
                folioTextField->setText(viewModel->folioNumber.value());
                schemeValues();
            } else {
                folioSelection();
            }
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void ChangeDividendViewController::folioSelected()
{
    folioTextField->resignFirstResponder();
    folioSelection();
}

void ChangeDividendViewController::folioSelection()
{
    pickerType = InstantPickerType::folio;
    int const row = pickerView->selectedRow(0);
    if (row < 0 || static_cast<size_t>(row) >= folioViewModels.size())
        return;
    viewModel->folioNumber.setValue(folioViewModels[static_cast<size_t>(row)].folioNumber);
    schemeValues();
}

void ChangeDividendViewController::schemeValues()
{
    services::ProgressHUD::show();
    subscribeOverlaid<FolioSchemesReply>(
        viewModel->schemeValues(API, viewModel->folioNumber.value()),
        [this](FolioSchemesReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            updateValidationView(reply.payload);
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void ChangeDividendViewController::updateValidationView(std::optional<std::vector<FoliosSchemesModel>> const& schemeValueViewMode)
{
    if (!schemeValueViewMode) {
        schemeListModel.clear();
        return;
    }
    schemeListModel = *schemeValueViewMode;
    pickerView->reloadAllComponents();
    if (viewModel->isRedirectFromMyFolioList())
        schemeSelected();
}

void ChangeDividendViewController::schemeSelected()
{
    schemeTextField->resignFirstResponder();
    int row = pickerView->selectedRow(0);
    if (viewModel->schemeCodeAvailable == SchemeCodeAvailable::available) {
        viewModel->schemeCodeAvailable = SchemeCodeAvailable::notAvailable;
        row = viewModel->getSelectedSchemeRowInCaseOfMyFolioList(schemeListModel);
    }
    if (row < 0 || static_cast<size_t>(row) >= schemeListModel.size())
        return;
    viewModel->schemeSelected(schemeListModel[static_cast<size_t>(row)]);
    currentDividendInfoLabel->setAttributedText(viewModel->attributedStringForCurrentDividend());
}

void ChangeDividendViewController::resignKeyBoard()
{
    schemeTextField->resignFirstResponder();
    folioTextField->resignFirstResponder();
}

void ChangeDividendViewController::openSchemeList()
{
    folioTextField->resignFirstResponder();
}

void ChangeDividendViewController::listButtonTapped()
{
    folioTextField->resignFirstResponder();
}

void ChangeDividendViewController::textFielfNextTapped()
{
    resignKeyBoard();
}

void ChangeDividendViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == folioTextField) {
        pickerType = InstantPickerType::folio;
        if (folioViewModels.empty()) {
            folioTextField->resignFirstResponder();
            fetchFolioList();
        }
    } else if (&textField == schemeTextField) {
        if (schemeListModel.empty()) {
            schemeTextField->resignFirstResponder();
            showToastMessage("No Data Found");
        }
        pickerType = InstantPickerType::scheme;
    }
    pickerView->reloadAllComponents();
}

int ChangeDividendViewController::numberOfRowsInComponent()
{
    return static_cast<int>(pickerType == InstantPickerType::scheme ? schemeListModel.size() : folioViewModels.size());
}

std::string ChangeDividendViewController::titleForRow(int row)
{
    if (row < 0)
        return "";
    auto const index = static_cast<size_t>(row);
    if (pickerType == InstantPickerType::scheme)
        return index < schemeListModel.size() ? schemeListModel[index].schemeName.value_or("") : "";
    return index < folioViewModels.size() ? folioViewModels[index].folioNumber : "";
}

double ChangeDividendViewController::rowHeightForComponent()
{
    return pickerType == InstantPickerType::scheme ? 50 : 30;
}

void ChangeDividendViewController::backButtonClicked()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void ChangeDividendViewController::submitButtonClicked()
{
    auto popUp = instantiate<TermsPopUpViewController>(AppStoryboard::common);
    if (!popUp)
        return;
    popUp->delegate = std::dynamic_pointer_cast<TermsPopupDelegate>(shared_from_this());
    present(popUp, true);
}

void ChangeDividendViewController::agreeButtonClicked()
{
    submitConfermationAlert();
}

void ChangeDividendViewController::submitConfermationAlert()
{
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString("Do you want to change the Dividend Options?"),
        ui::AlertControllerStyle::Alert);
    std::weak_ptr<ChangeDividendViewController> weak = std::dynamic_pointer_cast<ChangeDividendViewController>(shared_from_this());
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("Confirm"), ui::AlertActionStyle::Default,
        [weak](ui::AlertAction&) {
            if (auto screen = weak.lock())
                screen->submitToServer();
        }));
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("Cancel"), ui::AlertActionStyle::Cancel));
    present(alert, true);
}

void ChangeDividendViewController::submitToServer()
{
    services::ProgressHUD::show();
    subscribeOverlaid<FolioSchemesReply>(
        viewModel->submitClicked(API),
        [this](FolioSchemesReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            transactionSuccessfullAlert();
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void ChangeDividendViewController::transactionSuccessfullAlert()
{
    auto alert = std::make_shared<ui::AlertController>("",
        store::localizedString("Your request for change in dividend options has been received successfully."),
        ui::AlertControllerStyle::Alert);
    std::weak_ptr<ChangeDividendViewController> weak = std::dynamic_pointer_cast<ChangeDividendViewController>(shared_from_this());
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Cancel,
        [weak](ui::AlertAction&) {
            if (auto screen = weak.lock())
                screen->backButtonClicked();
        }));
    present(alert, true);
}

}
