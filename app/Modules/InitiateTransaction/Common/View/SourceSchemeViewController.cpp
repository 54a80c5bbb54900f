/*
 * Lets the investor choose a folio and then one of its schemes, and shows that scheme's holdings.
 * A flow calls its `prepare` before the view loads and `collect` to take the choice back; in
 * between, the choice lives in `viewModel`, whose streams fill the fields and drive the validity
 * told to the wizard. Choosing a folio empties the scheme, and choosing a scheme blanks the old
 * figures, checks the model and asks for new values. Requests report to the view model's activity,
 * which drives the busy overlay.
 */
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"

#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/EditingMoment.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/rx/Error.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

namespace {

// A number missing from a reply is shown as zero with two decimals; labels are blank only when
// there is no reply to show, which updateValidationView decides.
std::string figure(std::optional<double> value)
{
    return twoDecimalText(value.value_or(0));
}

}

SourceSchemeViewController::SourceSchemeViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<TransactionDataController>())
{
}

SourceSchemeViewController::~SourceSchemeViewController() = default;

void SourceSchemeViewController::initViewModel(std::optional<SourceSchemeModel> modelObj)
{
    viewModel = std::make_shared<SwitchSourceSchemeViewModel>(std::move(modelObj));
}

// Repeats the stored verdict and checks nothing itself, so `isValid` must be set before the call.
void SourceSchemeViewController::reportValidity()
{
    validity_.setValue(isValid);
}

rx::Observable<bool> SourceSchemeViewController::validity()
{
    return validity_.asObservable();
}

// The request's scheme seeds the view model only the first time. When the same page is prepared
// again, the view model is kept, so a folio or scheme picked here is not overwritten by an older
// request. The other `prepare` overloads keep the same rule.
void SourceSchemeViewController::prepare(RedeemModel const& request)
{
    transactionType = TransactType::redeem;
    if (!viewModel)
        initViewModel(request.sourceSchemeModel);
}

// Without a view model the request's source scheme is cleared, not left at its former value; the
// other `collect` overloads do the same.
void SourceSchemeViewController::collect(RedeemModel& request)
{
    request.sourceSchemeModel = viewModel ? std::optional(viewModel->sourceSchemeModel()) : std::nullopt;
}

void SourceSchemeViewController::prepare(SwitchModel const& request)
{
    transactionType = TransactType::switchTrans;
    isDistributor = goesThroughDistributor(request.distributorModel);
    if (!viewModel)
        initViewModel(request.sourceSchemeModel);
}

void SourceSchemeViewController::collect(SwitchModel& request)
{
    request.sourceSchemeModel = viewModel ? std::optional(viewModel->sourceSchemeModel()) : std::nullopt;
}

// The type is taken from the request here, where the other flows set a fixed one.
void SourceSchemeViewController::prepare(STPRequestModel const& request)
{
    transactionType = request.transactionType;
    isDistributor = goesThroughDistributor(request.distributorModel);
    if (!viewModel)
        initViewModel(request.sourceSchemeModel);
}

void SourceSchemeViewController::collect(STPRequestModel& request)
{
    request.sourceSchemeModel = viewModel ? std::optional(viewModel->sourceSchemeModel()) : std::nullopt;
}

// As for a redemption, `isDistributor` is not touched, since nothing is read from the request
// about a distributor.
void SourceSchemeViewController::prepare(SWPRequestModel const& request)
{
    transactionType = TransactType::swp;
    if (!viewModel)
        initViewModel(request.sourceSchemeModel);
}

void SourceSchemeViewController::collect(SWPRequestModel& request)
{
    request.sourceSchemeModel = viewModel ? std::optional(viewModel->sourceSchemeModel()) : std::nullopt;
}

void SourceSchemeViewController::prepare(DTPRequestModel const& request)
{
    transactionType = TransactType::dtp;
    isDistributor = goesThroughDistributor(request.distributorModel);
    if (!viewModel)
        initViewModel(request.sourceSchemeModel);
}

void SourceSchemeViewController::collect(DTPRequestModel& request)
{
    request.sourceSchemeModel = viewModel ? std::optional(viewModel->sourceSchemeModel()) : std::nullopt;
}

void SourceSchemeViewController::prepare(FlexIndexRequestModel const& request)
{
    transactionType = TransactType::flexIndex;
    isDistributor = goesThroughDistributor(request.distributorModel);
    if (!viewModel)
        initViewModel(request.sourceSchemeModel);
}

void SourceSchemeViewController::collect(FlexIndexRequestModel& request)
{
    request.sourceSchemeModel = viewModel ? std::optional(viewModel->sourceSchemeModel()) : std::nullopt;
}

void SourceSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        initViewModel(std::nullopt); // a container that gave none starts the page empty
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    // Made only when both outlets are connected; setHoldingsHidden copes with its absence.
    if (scrollView && schemeValueStcakView)
        holdingsRow_.emplace(*scrollView, std::vector<ui::View*> { schemeValueStcakView.get() });
    setupFolioPicker();
    setUpView();
}

// The picker replaces the keyboard as the folio field's input. It is its own data source and
// delegate, and the page, as its custom delegate, supplies the row count and titles from
// `folioViewModels`.
void SourceSchemeViewController::setupFolioPicker()
{
    auto self = selfAs<SourceSchemeViewController>();
    folioTextField->delegate = self;
    schemeTextField->delegate = self;
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    folioTextField->inputView = pickerView;
}

// Joins the controls to the view model, then asks for whatever the request did not bring. A
// request without a folio leads to the folio list; one with a scheme code has that scheme looked
// up again in its folio's list.
void SourceSchemeViewController::setUpView()
{
    schemeTextField->addTarget(ui::ControlEvent::EditingDidBegin, [this] { openSchemeList(); });
    folioTextField->inputAccessoryView = inputToolbar({ { "Next", [this] { textFielfNextTapped(); } },
        { "Done", [this] { folioSelected(); } } });
    dataBinding();
    // listSourceScheme reads the folio from this field, not from the view model, so the text must
    // be in place before it runs.
    folioTextField->setText(viewModel->folioNumber.value());
    schemeNameLabel->setText(viewModel->schemeName.value());
    if (!viewModel->isFolioNumberAvailable())
        fetchFolioList();
    if (viewModel->isSchemeCodeAvailable())
        listSourceScheme();
    // Returns at once when no scheme code is known, so a page that starts empty asks for nothing
    // here.
    schemeValues();
}

void SourceSchemeViewController::dataBinding()
{
    viewModel->bind();
    // Each change of the model re-checks the holdings; a complaint is shown once, when they
    // arrive (updateValidationView), not at every re-set of the model.
    viewModel->schemeName.asObservable()
        .subscribe([this](std::string const& name) {
            viewModel->validate(transactionType);
            schemeTextField->setText(name);
            schemeNameLabel->setText(name);
        })
        .disposed(disposeBag);
    viewModel->folioNumber.asObservable()
        .subscribe([this](std::string const& folio) {
            viewModel->validate(transactionType);
            // Schemes are listed by folio, so the scheme field stays disabled until there is one.
            schemeTextField->setEnabled(!folio.empty());
            folioTextField->setText(folio);
        })
        .disposed(disposeBag);
    // Both this stream and `showValues` decide whether the holdings are seen, and the one that
    // spoke last wins. `isValid` is stored before reportValidity, which reads it.
    viewModel->allFieldValid->subscribe([this](bool valid) {
                                isValid = valid;
                                setHoldingsHidden(!valid);
                                reportValidity();
                            })
        .disposed(disposeBag);
    viewModel->showValues->subscribe([this](bool show) { setHoldingsHidden(!show); }).disposed(disposeBag);
}

void SourceSchemeViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    reportValidity();
    schemeTextField->resignFirstResponder();
    folioTextField->resignFirstResponder();
}

// Changes of the holdings' visibility go through here, so that `holdingsRow_` is updated after
// each one.
void SourceSchemeViewController::setHoldingsHidden(bool hidden)
{
    schemeValueStcakView->setHidden(hidden);
    if (holdingsRow_)
        holdingsRow_->update();
}

// Loads the folios, applies the row the picker stands on and, after a short wait, opens the
// picker. The field gives up the focus first, and `asked` is taken after that, so the focus just
// dropped does not count as the investor's next step.
void SourceSchemeViewController::fetchFolioList()
{
    folioTextField->resignFirstResponder();
    EditingMoment asked;
    trackRequest(viewModel->folioList(API), viewModel->activity)
        .subscribe(
            [this, asked](FolioRowsReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                if (!reply.payload)
                    return;
                folioViewModels = *reply.payload;
                if (folioViewModels.empty()) {
                    showToastMessage("No folio found");
                } else {
                    std::weak_ptr<ui::ViewController> weak = weak_from_this();
                    // Opens the folio picker unless the investor has meanwhile taken a field
                    // (this one too) or left the page: it would otherwise pop up over their next
                    // step.
                    dispatch::MainQueue::main().asyncAfter(0.4, [weak, this, asked] {
                        // The delayed call can come after the page is gone, so the weak pointer is
                        // tested before anything is reached through `this`.
                        if (weak.lock() && isOnScreen())
                            asked.raise(folioTextField);
                    });
                }
                // The picker reads its rows from `folioViewModels`, so it is reloaded only after
                // the new list is stored. folioSelection then applies the current row without
                // waiting for Done; with an empty list it finds no valid row and does nothing.
                pickerView->reloadAllComponents();
                folioSelection();
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

// With folios loaded, the picker is refreshed and stays open. With none, the field closes and the
// list is fetched again, so a failed or empty first load can be retried by tapping the field.
void SourceSchemeViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == folioTextField) {
        if (!folioViewModels.empty()) {
            pickerView->reloadAllComponents();
            return;
        }
        folioTextField->resignFirstResponder();
        fetchFolioList();
        return;
    }
    if (&textField == schemeTextField)
        schemeTextField->resignFirstResponder();
}

void SourceSchemeViewController::folioSelected()
{
    view()->endEditing(true);
    folioSelection();
}

// Moves the page to the folio under the picker. With three folios, rows 0 to 2 are accepted; a
// negative row or row 3 changes nothing.
void SourceSchemeViewController::folioSelection()
{
    int row = pickerView->selectedRow(0);
    if (row < 0 || static_cast<size_t>(row) >= folioViewModels.size())
        return;
    auto const& folio = folioViewModels[static_cast<size_t>(row)].folioModel;
    if (folio.activeFlag == false)
        return; // an inactive folio takes no transaction
    viewModel->setFolioModel(folio);
    // The former scheme was chosen for the former folio, so it is replaced by an empty one and its
    // holdings are hidden.
    viewModel->updateSourceSchemeModel(SchemeModel::fromDict(Dict::object()));
    setHoldingsHidden(true);
    isValid = false;
}

// Opens the list in source mode for the chosen folio; without a folio nothing is pushed. The pick
// comes back through didSelectScheme, as this page is the list's delegate.
void SourceSchemeViewController::openSchemeList()
{
    folioTextField->resignFirstResponder();
    auto list = instantiate<SchemeListViewController>(AppStoryboard::switchStory);
    if (folioTextField->text().empty())
        return;
    list->isSource = true;
    list->folio = viewModel->folioNumber.value();
    list->transactionType = transactionType;
    list->delegate = selfAs<SchemeListProtocol>();
    list->isDistributor = isDistributor;
    list->API = API;
    if (auto* navigation = navigationController())
        navigation->pushViewController(list, true);
}

void SourceSchemeViewController::listButtonTapped()
{
    openSchemeList();
}

void SourceSchemeViewController::textFielfNextTapped()
{
    folioTextField->resignFirstResponder();
    schemeTextField->resignFirstResponder();
}

// The model is updated first because both later steps read it: the check judges the new scheme,
// and schemeValues asks by its code.
void SourceSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    schemeTextField->resignFirstResponder();
    viewModel->updateSourceSchemeModel(scheme);
    // Passing no values blanks the six figures, so the former scheme's holdings do not stand
    // beside the new name while the request is out.
    updateValidationView(std::nullopt);
    schemeValues();
}

// Finds the scheme named by a prefilled request in the folio's current list, so the page goes on
// with the listed model. It only fetches; the matching is left to filterSchemeViewModel.
void SourceSchemeViewController::listSourceScheme()
{
    if (!transactionType)
        return;
    trackRequest(SwitchListViewModel()
        .sourceSchemeList(API, folioTextField ? folioTextField->text() : std::string(), *transactionType), viewModel->activity)
        .subscribe(
            [this](SchemeRowsReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                if (reply.payload)
                    filterSchemeViewModel(*reply.payload);
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

// Takes a match through the same steps as a tap in the scheme list. If the code is not in the
// list, the model and the figures stay as they were.
void SourceSchemeViewController::filterSchemeViewModel(std::vector<SchemeCellViewModel> const& schemeCellVMs)
{
    auto scheme = viewModel->filterSchemeWithSchemeCode(schemeCellVMs, viewModel->schemeCode.value());
    if (!scheme)
        return;
    schemeTextField->resignFirstResponder();
    viewModel->updateSourceSchemeModel(*scheme);
    updateValidationView(std::nullopt);
    schemeValues();
}

// Needs both a scheme code and a transaction type, and otherwise sends nothing. A successful reply
// goes to updateValidationView, which checks the model again and fills in the figures.
void SourceSchemeViewController::schemeValues()
{
    if (viewModel->schemeCode.value().empty() || !transactionType)
        return;
    trackRequest(viewModel->schemeValues(API, viewModel->folioNumber.value(), viewModel->schemeCode.value(), *transactionType), viewModel->activity)
        .subscribe(
            [this](SchemeValueViewReply const& reply) {
                if (reply.success) {
                    updateValidationView(reply.payload);
                    return;
                }
                // The page stays invalid; the message says why.
                showToastMessage(reply.message);
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

// Checks the model and shows its complaint, if there is one, then fills the holdings. The
// complaint comes from the view model, not from the argument, which supplies only the figures.
void SourceSchemeViewController::updateValidationView(std::optional<SchemeValueViewMode> const& schemeValueViewMode)
{
    if (auto message = viewModel->validate(transactionType))
        showToastMessage(*message);
    // This type shows no holdings, so the labels are hidden and not filled.
    if (transactionType == TransactType::dtp) {
        setHoldingsHidden(true);
        return;
    }
    // In each pair the label named for an amount takes the money figure and the one named for a
    // value takes the units. Without a reply all six are empty; with a reply that lacks, say, the
    // locked units, only that label falls back to zero.
    std::pair<ui::Label*, std::string> const figures[] = {
        { currentAmount, schemeValueViewMode ? figure(schemeValueViewMode->schemeValueModel.totalCurrentValueAmount) : "" },
        { currentValue, schemeValueViewMode ? figure(schemeValueViewMode->schemeValueModel.totalCurrentValueUnits) : "" },
        { lockedAmount, schemeValueViewMode ? figure(schemeValueViewMode->schemeValueModel.lockedValueAmount) : "" },
        { lockedValue, schemeValueViewMode ? figure(schemeValueViewMode->schemeValueModel.lockedValueUnits) : "" },
        { freeAmount, schemeValueViewMode ? figure(schemeValueViewMode->schemeValueModel.freeValueAmount) : "" },
        { freeValue, schemeValueViewMode ? figure(schemeValueViewMode->schemeValueModel.freeValueUnits) : "" },
    };
    for (auto const& [label, text] : figures) {
        if (label)
            label->setText(text);
    }
}

int SourceSchemeViewController::numberOfRowsInComponent()
{
    return static_cast<int>(folioViewModels.size());
}

// Inactive folios are listed here like the others; folioSelection is what refuses them. A row out
// of range, or a folio without a number, gets an empty title.
std::string SourceSchemeViewController::titleForRow(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= folioViewModels.size())
        return "";
    return folioViewModels[static_cast<size_t>(row)].folioModel.folioNumber.value_or("");
}

}
