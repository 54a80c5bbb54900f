#include "app/Modules/LeftMenu/View/RUDViewController.h"

#include "app/AppDelegate.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"
#include "app/Modules/LeftMenu/ViewModel/RUDDetailsViewModel.h"
#include "app/Modules/Statements/DataController/StatementsDataController.h"
#include "app/Modules/Statements/View/PickerList.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

RUDViewController::RUDViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<StatementsDataController>())
{
}

RUDViewController::~RUDViewController() = default;

void RUDViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    setupPicker();
    getActiveFoliosList();
}

void RUDViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (auto* app = AppDelegate::shared())
        app->showFabIcon();
}

void RUDViewController::setupPicker()
{
    auto self = std::dynamic_pointer_cast<RUDViewController>(shared_from_this());
    attachCustomPicker(pickerView, self, self, { folioNumberTextField, schemeNameTextField });
    for (auto* field : { folioNumberTextField.get(), schemeNameTextField.get() })
        if (field)
            field->inputAccessoryView = inputToolbar({ { "Done", [this] { pickerDoneButtonAction(); } } });
}

void RUDViewController::getActiveFoliosList()
{
    loadFolioList(*this, viewModel.folioActiveListAPI(*API));
}

void RUDViewController::clearSchemes()
{
    schemeNameTextField->setText("");
    schemeNamesViewModel.clear();
}

void RUDViewController::getSchemeNames()
{
    subscribeOverlaid<SchemeNamesReply>(
        viewModel.folioSchemesAPI(*API),
        [this](SchemeNamesReply const& reply) {
            if (!reply.success) {
                clearSchemes();
                showToastMessage(reply.message);
            } else if (reply.payload) {
                clearSchemes();
                showPickerList(schemeNamesViewModel, *reply.payload, schemeNameTextField, *pickerView);
            }
        },
        [this](std::string const& message) {
            clearSchemes();
            showToastMessage(message);
        })
        .disposed(disposeBag);
}

void RUDViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == folioNumberTextField) {
        if (folioNumbersViewModel.empty())
            getActiveFoliosList();
        pickerType = StatementsPickerType::activeFolios;
    } else if (&textField == schemeNameTextField) {
        pickerType = StatementsPickerType::schemeNames;
    }
    schemeNameTextField->showWarningLabelWithString("");
    reloadPickerComponents();
}

void RUDViewController::reloadPickerComponents()
{
    if (pickerType == StatementsPickerType::activeFolios && folioNumbersViewModel.empty()) {
        showToastMessage(store::localizedString("No Folios found"));
        folioNumberTextField->resignFirstResponder();
    } else if (pickerType == StatementsPickerType::schemeNames && schemeNamesViewModel.empty()) {
        showToastMessage(store::localizedString("No Scheme found"));
        schemeNameTextField->resignFirstResponder();
    } else {
        pickerView->reloadAllComponents();
    }
}

void RUDViewController::pickerDoneButtonAction()
{
    view()->endEditing(true);
    for (auto* field : { folioNumberTextField.get(), schemeNameTextField.get() })
        if (field)
            field->resignFirstResponder();
    int row = pickerView->selectedRow(0);
    if (row < 0)
        return;
    auto index = static_cast<size_t>(row);
    if (pickerType == StatementsPickerType::activeFolios) {
        if (index >= folioNumbersViewModel.size())
            return;
        auto folio = folioNumbersViewModel[index].foliosActivemodel.folioNumber.value_or("");
        viewModel.folioNumber = folio;
        folioNumberTextField->setText(folio);
        // The scheme of another folio never goes with this one.
        clearSchemes();
        viewModel.schemeCode.reset();
        viewModel.schemeName.reset();
        getSchemeNames();
    } else if (pickerType == StatementsPickerType::schemeNames) {
        if (index >= schemeNamesViewModel.size())
            return;
        auto const& scheme = schemeNamesViewModel[index].foliosSchemesModel;
        schemeNameTextField->setText(scheme.schemeName.value_or(""));
        viewModel.schemeName = scheme.schemeName.value_or("");
        viewModel.schemeCode = scheme.schemeCode.value_or("");
    }
}

void RUDViewController::doneButtonAction()
{
    showDetailController();
}

void RUDViewController::showDetailController()
{
    if (schemeNameTextField->text().empty()) {
        schemeNameTextField->showWarningLabelWithString("Source Scheme is required");
        return;
    }
    auto detail = instantiate<RUDDetailViewController>(AppStoryboard::leftMenu);
    auto* navigation = navigationController();
    if (!detail || !navigation)
        return;
    detail->viewModel->folioNumber = viewModel.folioNumber;
    detail->viewModel->schemeCode = viewModel.schemeCode;
    navigation->pushViewController(detail, true);
}

void RUDViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

int RUDViewController::numberOfRowsInComponent()
{
    return pickerRowCount(pickerType, folioNumbersViewModel, schemeNamesViewModel);
}

std::string RUDViewController::titleForRow(int row)
{
    return pickerRowTitle(pickerType, folioNumbersViewModel, schemeNamesViewModel, row);
}

}
