/*
 * Drives the dividend change from folio to scheme to submission. The folio list is fetched on
 * load; taking a folio row stores it in the view model, clears the old scheme and requests the
 * folio's schemes. Taking a scheme row stores its name, code and current option, from which the
 * bindings set the fields, the radios and Submit. A pre-filled folio and scheme code replace both
 * picks once. Submit then leads through the terms, a confirmation, the server call and a success
 * alert that leaves the screen.
 */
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
    : API(std::make_shared<ChangeDividendDataController>())
{
}

ChangeDividendViewController::~ChangeDividendViewController() = default;

void ChangeDividendViewController::initViewModel(std::optional<Dict> const& modelObj)
{
    viewModel = std::make_shared<ChangeDividendViewModel>(modelObj);
}

// The view model must exist before the rest, as the overlay, the bindings and the fetch all use
// it. The bindings come before the fetch so that a folio set by the reply reaches the fields.
void ChangeDividendViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        initViewModel(std::nullopt);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    disableWhileBusy({ submitButton }, { viewModel->activity.asObservable() }).disposed(disposeBag);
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
    auto self = selfAs<ChangeDividendViewController>();
    attachFieldPickers(self, { folioTextField, schemeTextField });
}

void ChangeDividendViewController::dataBinding()
{
    // bind() builds allFieldValid, which is dereferenced below, so it has to run first. The
    // subscriptions capture `this` bare: disposeBag is the class's last member, so it is destroyed
    // first and ends them while the outlets still exist.
    viewModel->bind();
    viewModel->schemeName.asObservable()
        .subscribe([this](std::string const& name) {
            schemeTextField->setText(name);
            schemeNameLabel->setText(name);
            // Until a scheme is chosen its lines take no room: the options follow the field.
            schemeNameLabel->setHidden(name.empty());
        })
        .disposed(disposeBag);
    // A change of folio makes the scheme stale: its name, code and option are cleared, the
    // current-option line goes, and the scheme field is enabled only while a folio is set. While a
    // pre-fill is pending clearAllSchemeData does nothing, which keeps the pre-filled code for the
    // scheme list to match.
    viewModel->folioNumber.asObservable()
        .subscribe([this](std::string const& folio) {
            schemeTextField->setEnabled(!folio.empty());
            folioTextField->setText(folio);
            viewModel->clearAllSchemeData();
            showCurrentDividend(std::nullopt);
        })
        .disposed(disposeBag);
    viewModel->allFieldValid->bind(enabledLook(*submitButton)).disposed(disposeBag);
    viewModel->reinvest.asObservable().subscribe([this](std::string const&) { setRadioButtons(); }).disposed(disposeBag);
}

// Runs whenever `reinvest` is set. With "Y" payout is lit and reinvest is off, and submitClicked
// sends "N"; with "N", or while no scheme is chosen, reinvest is lit.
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
    folioTextField->resignFirstResponder();
    // A failed reply is shown as a toast and a success without a payload changes nothing; both
    // leave the rows already bound.
    subscribeOverlaid<ReinvestFolioRowsReply>(
        viewModel->folioList(API), viewModel->activity,
        [this](ReinvestFolioRowsReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            if (!reply.payload)
                return;
            folioViewModels = *reply.payload;
            bindPickerRows(folioTextField, folioViewModels, [](MyFolioCellViewModel const& row) { return row.folioNumber; },
                [this](MyFolioCellViewModel const& row) {
                    // The folio is set first: schemeValues reads it for the request, and the view
                    // model drops replies for a folio other than the current one.
                    viewModel->folioNumber.setValue(row.folioNumber);
                    schemeValues();
                });
            // With a pre-fill the folio is already known, so its schemes are loaded at once;
            // otherwise the picker's row is taken as if Done had been tapped.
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
    selectPickedRow(folioTextField);
}

void ChangeDividendViewController::schemeValues()
{
    subscribeOverlaid<FolioSchemesReply>(
        viewModel->schemeValues(API, viewModel->folioNumber.value()), viewModel->activity,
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
    // An absent list empties the rows and the picker together, so textFieldDidBeginEditing finds
    // no schemes and turns the field away.
    if (!schemeValueViewMode) {
        schemeListModel.clear();
        clearPickerRows(schemeTextField);
        return;
    }
    schemeListModel = *schemeValueViewMode;
    // Scheme names run long: taller rows than the folios'.
    bindPickerRows(schemeTextField, schemeListModel, [](FoliosSchemesModel const& row) { return row.schemeName.value_or(""); },
        [this](FoliosSchemesModel const& row) { schemeChosen(row); }, 50);
    if (viewModel->isRedirectFromMyFolioList())
        schemeSelected();
}

void ChangeDividendViewController::schemeSelected()
{
    schemeTextField->resignFirstResponder();
    if (viewModel->schemeCodeAvailable != SchemeCodeAvailable::available) {
        selectPickedRow(schemeTextField);
        return;
    }
    // The pre-fill is used up before the search, so it applies once even if no row matches, and
    // later folio changes clear the scheme as usual. A result of -1 chooses nothing, which leaves
    // schemeName empty and allFieldValid false.
    viewModel->schemeCodeAvailable = SchemeCodeAvailable::notAvailable;
    int row = viewModel->getSelectedSchemeRowInCaseOfMyFolioList(schemeListModel);
    if (row >= 0 && static_cast<size_t>(row) < schemeListModel.size())
        schemeChosen(schemeListModel[static_cast<size_t>(row)]);
}

void ChangeDividendViewController::schemeChosen(FoliosSchemesModel const& scheme)
{
    // The view model goes first: the line is built from the option it has just stored.
    viewModel->schemeSelected(scheme);
    showCurrentDividend(viewModel->attributedStringForCurrentDividend());
}

void ChangeDividendViewController::showCurrentDividend(std::optional<ui::AttributedString> text)
{
    // Visibility is worked out before the move below gives `text` away.
    currentDividendInfoLabel->setHidden(!text || text->string().empty());
    currentDividendInfoLabel->setAttributedText(std::move(text));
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

// With no folios the tap starts another fetch, so a failed load can be retried here; with no
// schemes there is only a message.
void ChangeDividendViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == folioTextField) {
        if (folioViewModels.empty()) {
            folioTextField->resignFirstResponder();
            fetchFolioList();
        }
    } else if (&textField == schemeTextField) {
        if (schemeListModel.empty()) {
            schemeTextField->resignFirstResponder();
            showToastMessage("No Data Found");
        }
    }
}

void ChangeDividendViewController::backButtonClicked()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// First of the steps before sending: agreeing to the terms leads to the confirmation alert, and
// nothing is sent until Confirm. If the pop-up cannot be made, the tap has no effect.
void ChangeDividendViewController::submitButtonClicked()
{
    auto popUp = instantiate<TermsPopUpViewController>(AppStoryboard::common);
    if (!popUp)
        return;
    popUp->onAgree = weakCall(&ChangeDividendViewController::agreeButtonClicked);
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
    // The handler holds the screen weakly, so the alert does not keep it alive, and Confirm does
    // nothing once the screen is gone. Cancel has no handler and sends nothing.
    auto weak = weakSelfAs<ChangeDividendViewController>();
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
    // Only success or failure matters here: the schemes in the reply are ignored, and a failure
    // keeps the screen and its choice for another try.
    subscribeOverlaid<FolioSchemesReply>(
        viewModel->submitClicked(API), viewModel->activity,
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
    auto weak = weakSelfAs<ChangeDividendViewController>();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Cancel,
        [weak](ui::AlertAction&) {
            if (auto screen = weak.lock())
                screen->backButtonClicked();
        }));
    present(alert, true);
}

}
