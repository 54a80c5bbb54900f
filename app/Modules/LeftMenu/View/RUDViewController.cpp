/*
 * Leads from a folio to its schemes and on to the detail screen. Loading starts with the folio
 * list; choosing a folio drops the old scheme and asks for the new ones, and choosing a scheme
 * completes what Submit hands over. The view model holds the chosen values, while the two row
 * vectors tell whether a field has anything to pick from.
 */
#include "app/Modules/LeftMenu/View/RUDViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/EditingMoment.h"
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
    : API(std::make_shared<StatementsDataController>())
{
}

RUDViewController::~RUDViewController() = default;

void RUDViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    setupPicker();
    getActiveFoliosList();
}

void RUDViewController::setupPicker()
{
    auto self = selfAs<RUDViewController>();
    attachFieldPickers(self, { folioNumberTextField, schemeNameTextField });
    // Each toolbar captures its own field, so Done knows whose wheel it closes.
    for (auto* field : { folioNumberTextField.get(), schemeNameTextField.get() })
        if (field)
            field->inputAccessoryView = inputToolbar({ { "Done", [this, field] { pickerDoneButtonAction(field); } } });
}

void RUDViewController::getActiveFoliosList()
{
    loadFolioList(*this, viewModel.folioActiveListAPI(*API), [this](ActiveFoliosViewModel const& row) { folioSelected(row); });
}

// Empties the text, the rows and the picker together, so that none shows another folio's schemes.
// The chosen code and name in the view model are left alone; folioSelected resets those itself.
void RUDViewController::clearSchemes()
{
    schemeNameTextField->setText("");
    schemeNamesViewModel.clear();
    clearPickerRows(schemeNameTextField);
}

void RUDViewController::getSchemeNames()
{
    // Made before the request and copied into the callback, so showPickerList gets the moment of
    // asking, not that of the reply.
    EditingMoment asked;
    subscribeOverlaid<SchemeNamesReply>(
        viewModel.folioSchemesAPI(*API), viewModel.activity,
        [this, asked](SchemeNamesReply const& reply) {
            // A failed reply leaves the scheme field empty, which also makes Submit warn. A
            // successful reply without a payload changes nothing here, since folioSelected has
            // already cleared the schemes.
            if (!reply.success) {
                clearSchemes();
                showToastMessage(reply.message);
            } else if (reply.payload) {
                clearSchemes();
                showPickerList(schemeNamesViewModel, *reply.payload, schemeNameTextField, schemeRowTitle,
                    [this](SchemeNamesViewModel const& row) { schemeSelected(row); }, asked);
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
        // A retry for a list that is still empty. It does not hold up closeEmptyPicker below: if
        // the rows are not there yet, the field closes with its message.
        if (folioNumbersViewModel.empty())
            getActiveFoliosList();
    }
    schemeNameTextField->showWarningLabelWithString("");
    closeEmptyPicker(textField);
}

void RUDViewController::closeEmptyPicker(ui::TextField& textField)
{
    if (&textField == folioNumberTextField && folioNumbersViewModel.empty()) {
        showToastMessage(store::localizedString("No Folios found"));
        folioNumberTextField->resignFirstResponder();
    } else if (&textField == schemeNameTextField && schemeNamesViewModel.empty()) {
        showToastMessage(store::localizedString("No Scheme found"));
        schemeNameTextField->resignFirstResponder();
    }
}

void RUDViewController::pickerDoneButtonAction(ui::TextField* field)
{
    view()->endEditing(true);
    for (auto* open : { folioNumberTextField.get(), schemeNameTextField.get() })
        if (open)
            open->resignFirstResponder();
    // Comes last and uses the field passed in, since by now neither field is being edited and the
    // first responder could not tell which wheel it was.
    selectPickedRow(field);
}

void RUDViewController::folioSelected(ActiveFoliosViewModel const& row)
{
    auto folio = folioRowTitle(row);
    viewModel.folioNumber = folio;
    folioNumberTextField->setText(folio);
    // The scheme of another folio never goes with this one.
    clearSchemes();
    // Without these resets, the code of the previous folio's scheme would stay beside the new
    // folio number.
    viewModel.schemeCode.reset();
    viewModel.schemeName.reset();
    getSchemeNames();
}

void RUDViewController::schemeSelected(SchemeNamesViewModel const& row)
{
    auto const& scheme = row.foliosSchemesModel;
    // A scheme without a name leaves the field empty, so Submit still asks for one even though the
    // code below is set.
    schemeNameTextField->setText(scheme.schemeName.value_or(""));
    // Submit may have warned while the wheel was open: a chosen scheme answers it.
    schemeNameTextField->showWarningLabelWithString("");
    viewModel.schemeName = scheme.schemeName.value_or("");
    viewModel.schemeCode = scheme.schemeCode.value_or("");
}

void RUDViewController::doneButtonAction()
{
    showDetailController();
}

void RUDViewController::showDetailController()
{
    // The visible text decides, not the code. Because choosing a folio clears it, text here means
    // a scheme was picked after the folio.
    if (schemeNameTextField->text().empty()) {
        schemeNameTextField->showWarningLabelWithString("Source Scheme is required");
        return;
    }
    auto detail = instantiate<RUDDetailViewController>(AppStoryboard::leftMenu);
    auto* navigation = navigationController();
    if (!detail || !navigation)
        return;
    // Both values must be in place before the push, because the detail screen sends its request
    // from viewDidLoad.
    detail->viewModel->folioNumber = viewModel.folioNumber;
    detail->viewModel->schemeCode = viewModel.schemeCode;
    navigation->pushViewController(detail, true);
}

void RUDViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
