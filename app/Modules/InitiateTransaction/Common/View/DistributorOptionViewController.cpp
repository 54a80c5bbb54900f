/*
 * Runs the form page where an investor says whether a distributor is involved and gives the ARN,
 * the sub-broker and either an EUIN or a self-declaration. A flow hands its request to prepare
 * before the view loads and takes the answers back through collect; between the two, the view
 * model holds them. Ending the edit of an ARN starts a lookup, whose reply names the distributor
 * and, for the main ARN, fills the EUIN picker. Details from an earlier transaction may be fetched
 * at the start, but the investor's first action cancels that fetch. Validity flows from the view
 * model to whoever observes the page.
 */
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormRows.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

DistributorOptionViewController::DistributorOptionViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<TransactionDataController>())
{
}

DistributorOptionViewController::~DistributorOptionViewController() = default;

// Call this before the view loads: dataBinding ties the fields to the model present at that
// moment, and a model set later would not be connected to them.
void DistributorOptionViewController::initViewModel(std::optional<DistributorModel> distributorModel)
{
    viewModel = std::make_shared<SwitchDistributorOptionViewModel>(std::move(distributorModel));
}

void DistributorOptionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        initViewModel(std::nullopt); // a container that gave none starts a new transaction
    // The three subscription holders join the bag before setUpView, which can already start
    // lookups and the prefill.
    arnLookup_.disposed(disposeBag);
    subBrokerLookup_.disposed(disposeBag);
    prefill_.disposed(disposeBag);
    setUpView();
}

// Wires the fields, picker and rows first, then fills the form from the view model, then binds it.
// Needs a view model, which viewDidLoad guarantees.
void DistributorOptionViewController::setUpView()
{
    auto self = selfAs<DistributorOptionViewController>();
    for (auto* field : { arnTextField.get(), subBrokerArnTxtField.get(), subBrokerCodeTxtField.get(), euinNumberTextField.get() }) {
        if (field)
            field->delegate = self;
    }
    // The picker serves as its own data source and delegate, and this screen supplies the rows
    // through numberOfRowsInComponent and titleForRow.
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    // The names and warnings above the EUIN rows move them; the part and the page follow.
    FormRows::whenRowsPlaced(*euinOptionView, weakCall(&DistributorOptionViewController::fitEuinOptions));
    // Sets the part to the state it already has; the point is the row update that comes with it.
    showEuinOptions(!euinOptionView->isHidden());
    euinNumberTextField->inputView = pickerView;
    euinNumberTextField->inputAccessoryView = inputToolbar({ { "Cancel", [this] { cancelEuinPicker(); } },
        { "Done", [this] { euinSelected(); } } });
    updateFieldData();
    dataBinding();
    // The EUIN field starts closed. lookUp opens it when the main ARN's reply brings a list to
    // choose from.
    euinNumberTextField->setEnabled(false);
    // Earlier details are fetched only for a new transaction with a folio; a saved one keeps the
    // distributor it was stored with.
    if (!isSavedTransaction && folioNumber)
        previousTransactionDistributorDetail();
}

void DistributorOptionViewController::dataBinding()
{
    // A field absent from the scene is replaced by a constant empty text, so the view model still
    // gets its three inputs.
    auto text = [](CustomTextField* field) {
        return field ? field->rx().text().asObservable() : rx::just(std::string());
    };
    viewModel->bind({ text(arnTextField), text(subBrokerArnTxtField), text(euinNumberTextField) },
        { API, Validation::sharedValidationService() });
    viewModel->validatedArn->bind(validationResult(arnTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedSubBrokerArn->bind(validationResult(subBrokerArnTxtField->warningLabel)).disposed(disposeBag);
    viewModel->isValid.asObservable()
        .subscribe([this](bool valid) {
            // The result is kept as well as reported, so that viewWillAppear can report it again
            // without a new validation.
            isValid = valid;
            reportValidity();
        })
        .disposed(disposeBag);
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) { view()->endEditing(true); }));
}

void DistributorOptionViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // Repeats the last known validity each time the page appears, so its container need not wait
    // for an edit.
    reportValidity();
}

void DistributorOptionViewController::reportValidity()
{
    validity_.setValue(isValid);
}

rx::Observable<bool> DistributorOptionViewController::validity()
{
    return validity_.asObservable();
}

// The request is read only while there is no view model. Coming back to the page therefore keeps
// the investor's answers instead of replacing them with the request's. The other overloads follow
// the same rule.
void DistributorOptionViewController::prepare(SwitchModel const& request)
{
    if (!viewModel)
        initViewModel(request.distributorModel);
}

void DistributorOptionViewController::collect(SwitchModel& request)
{
    // Writes a copy of the model's answers into the request; without a view model, the request's
    // distributor is cleared.
    request.distributorModel = viewModel ? std::optional(viewModel->distributorModel) : std::nullopt;
}

void DistributorOptionViewController::prepare(PurchaseRequestModel const& request)
{
    if (!viewModel) {
        initViewModel(request.distributorModel);
        // The folio enables the fetch of earlier details in setUpView. It is taken together with
        // the model, so a later call changes neither.
        folioNumber = request.folioId;
    }
}

void DistributorOptionViewController::collect(PurchaseRequestModel& request)
{
    request.distributorModel = viewModel ? std::optional(viewModel->distributorModel) : std::nullopt;
}

void DistributorOptionViewController::prepare(SipRequestModel const& request)
{
    if (!viewModel) {
        initViewModel(request.distributorModel);
        // As for a purchase, the folio lets a new plan start from the folio's earlier distributor.
        folioNumber = request.folioId;
    }
}

void DistributorOptionViewController::collect(SipRequestModel& request)
{
    request.distributorModel = viewModel ? std::optional(viewModel->distributorModel) : std::nullopt;
}

void DistributorOptionViewController::prepare(STPRequestModel const& request)
{
    // No folio is taken from this request, so this call does not enable the fetch of earlier
    // details.
    if (!viewModel)
        initViewModel(request.distributorModel);
}

void DistributorOptionViewController::collect(STPRequestModel& request)
{
    request.distributorModel = viewModel ? std::optional(viewModel->distributorModel) : std::nullopt;
}

void DistributorOptionViewController::prepare(DTPRequestModel const& request)
{
    if (!viewModel)
        initViewModel(request.distributorModel);
}

void DistributorOptionViewController::collect(DTPRequestModel& request)
{
    request.distributorModel = viewModel ? std::optional(viewModel->distributorModel) : std::nullopt;
}

void DistributorOptionViewController::prepare(FlexIndexRequestModel const& request)
{
    if (!viewModel)
        initViewModel(request.distributorModel);
}

void DistributorOptionViewController::collect(FlexIndexRequestModel& request)
{
    request.distributorModel = viewModel ? std::optional(viewModel->distributorModel) : std::nullopt;
}

void DistributorOptionViewController::setEuinViewModels(std::vector<EuinViewModel> rows, EditingMoment const& asked)
{
    euinViewModels_ = std::move(rows);
    // An empty list or a saved transaction still replaces the rows, but does not ask for the EUIN
    // field to be raised.
    if (!euinViewModels_.empty() && !isSavedTransaction)
        asked.raise(euinNumberTextField);
}

// Redraws the whole form from the view model, both at set-up and after a successful prefill. The
// ARN texts must be set before the lookups at the end, which read them from the fields.
void DistributorOptionViewController::updateFieldData()
{
    arnTextField->setText(withoutArnPrefix(viewModel->arnNumber()));
    if (!viewModel->brokerName.empty()) {
        // The warning label doubles as the place for the distributor's name, so its colour is set
        // before each use to tell a name from a refusal.
        arnTextField->warningTextColor = nameColor;
        arnTextField->showWarningLabelWithString(store::localizedString("Distributor Name") + ": " + viewModel->brokerName);
    }
    subBrokerArnTxtField->setText(withoutArnPrefix(viewModel->subBrokerARN()));
    subBrokerCodeTxtField->setText(viewModel->subBrokerCode());
    euinNumberTextField->setText(viewModel->euinName());
    bool through = viewModel->isThroughDistributor();
    distributorYesButton->setSelected(through);
    distributorNoButton->setSelected(!through);
    showEuinOptions(through);
    // The EUIN and the self-declaration exclude each other: one button is selected and only its
    // row is shown.
    bool selfDeclared = viewModel->isSelfDeclr();
    selfDeclerationButton->setSelected(selfDeclared);
    selfDeclerationCheckButton->setSelected(selfDeclared);
    euinButton->setSelected(!selfDeclared);
    selfDeclerationView->setHidden(!selfDeclared);
    euinNumberTextField->setHidden(selfDeclared);
    viewModel->validate();
    fetchEuinList();
    fetchSubBrokerEuinList();
}

void DistributorOptionViewController::fetchEuinList()
{
    lookUp(arnTextField, /*isSubBroker=*/false);
}

void DistributorOptionViewController::fetchSubBrokerEuinList()
{
    lookUp(subBrokerArnTxtField, /*isSubBroker=*/true);
}

// Serves both ARNs: it shows progress, asks through the view model, and then either shows the name
// found or empties the field with the reason. An empty field starts no lookup.
void DistributorOptionViewController::lookUp(CustomTextField* field, bool isSubBroker)
{
    if (!field || field->text().empty())
        return;
    // An ARN of the wrong form is not sent; its rule's message is already under the field.
    if (!viewModel->isLookupAllowed(field->text()))
        return;
    lookupProgress(isSubBroker).show();
    // Taken as the ARN's editing ends: the field the investor goes on to keeps the keys.
    EditingMoment asked;
    // The callbacks hold this screen and the field as plain pointers, so the subscription must not
    // outlive the screen. It is kept in a holder that viewDidLoad put in the bag.
    auto subscription = viewModel->euinList(API, field->text())
                            .subscribe(
                                [this, field, isSubBroker, asked](EuinLookupReply const& reply) {
                                    // Progress is hidden on a reply, on an error and on
                                    // completion, so a lookup that ends without a reply does not
                                    // leave it showing.
                                    lookupProgress(isSubBroker).hide();
                                    if (!reply.success) {
                                        // A refused ARN is removed from the view model as well as
                                        // the field; otherwise collect would still hand it to the
                                        // flow.
                                        field->setText("");
                                        if (isSubBroker)
                                            viewModel->setSubBrokerARN("");
                                        else
                                            viewModel->setArnNumber("");
                                        field->warningTextColor = refusalColor;
                                        field->showWarningLabelWithString(reply.message);
                                        return;
                                    }
                                    // Only the main ARN's reply may change the picker's rows; a
                                    // sub-broker's reply just shows a name.
                                    if (!isSubBroker && reply.euinViewModels) {
                                        setEuinViewModels(*reply.euinViewModels, asked);
                                        euinNumberTextField->setEnabled(true);
                                        // A single EUIN is chosen at once, with several the
                                        // investor picks, and with none a message says so.
                                        if (euinViewModels_.size() == 1)
                                            setSelectedEUINNumber(0);
                                        else if (euinViewModels_.empty())
                                            showToastMessage("No EUIN found");
                                    }
                                    field->warningTextColor = nameColor;
                                    auto caption = isSubBroker ? "Sub Broker Name" : "Distributor Name";
                                    field->showWarningLabelWithString(store::localizedString(caption) + ": " + reply.distributorName);
                                },
                                [this, isSubBroker](std::exception_ptr error) {
                                    lookupProgress(isSubBroker).hide();
                                    showToastMessage(rx::localizedDescription(error));
                                },
                                [this, isSubBroker] { lookupProgress(isSubBroker).hide(); });
    (isSubBroker ? subBrokerLookup_ : arnLookup_).setDisposable(subscription);
}

services::ProgressHold& DistributorOptionViewController::lookupProgress(bool isSubBroker)
{
    // Each lookup has its own hold because updateFieldData can start both, and the end of one must
    // not hide the progress of the other.
    return isSubBroker ? subBrokerLookupProgress_ : arnLookupProgress_;
}

// folioNumber must be set, since it is read without a test; setUpView checks it first.
void DistributorOptionViewController::previousTransactionDistributorDetail()
{
    prefillProgress_.show();
    prefill_.setDisposable(viewModel->previousTransactionDistributorDetail(API, *folioNumber)
            .subscribe(
                [this](PreviousDistributorViewReply const& reply) {
                    // The form is redrawn from the view model, not from the reply. An unsuccessful
                    // reply changes nothing on the page and shows no message.
                    if (reply.success)
                        updateFieldData();
                },
                [this](std::exception_ptr error) {
                    prefillProgress_.hide();
                    showToastMessage(rx::localizedDescription(error));
                },
                [this] { prefillProgress_.hide(); }));
}

// Drops a prefill still under way so that a late reply cannot overwrite what the investor has
// begun to enter. The handlers for editing and for the choices call it before anything else.
void DistributorOptionViewController::keepInvestorChoice()
{
    prefill_.setDisposable(rx::Disposable());
    // The dropped subscription will no longer run the callbacks that hide the progress, so it is
    // hidden here.
    prefillProgress_.hide();
}

void DistributorOptionViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    keepInvestorChoice();
    if (&textField == arnTextField) {
        // The rows go too, leaving the picker empty until the next ARN has been looked up.
        euinViewModels_.clear();
        euinNumberTextField->setText("");
        // The EUIN belongs to the ARN being replaced: a request must not carry it with the
        // next one.
        viewModel->setEuinCode("");
        viewModel->setEuinName("");
    } else if (&textField == subBrokerArnTxtField) {
        euinNumberTextField->setText("");
    }
}

void DistributorOptionViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (&textField == arnTextField) {
        // The ARN is stored before the lookup starts, so a refusal that empties it comes
        // afterwards and wins.
        viewModel->setArnNumber(arnTextField->text());
        fetchEuinList();
    } else if (&textField == subBrokerArnTxtField) {
        viewModel->setSubBrokerARN(subBrokerArnTxtField->text());
        fetchSubBrokerEuinList();
        // The sub-broker code goes with the sub-broker ARN, so it is cleared in both field and
        // model and must be entered after the ARN.
        subBrokerCodeTxtField->setText("");
        viewModel->setSubBrokerCode("");
    } else if (&textField == subBrokerCodeTxtField) {
        // The code is only stored; it needs no lookup.
        viewModel->setSubBrokerCode(subBrokerCodeTxtField->text());
    }
}

// Handles both Yes and No, told apart by comparing the sender with distributorYesButton. A null
// sender counts as No and leaves both buttons unselected.
void DistributorOptionViewController::distributorSelectionTapped(ui::Button* sender)
{
    keepInvestorChoice();
    viewModel->setEuinCode("");
    viewModel->setEuinName("");
    viewModel->setSubBrokerCode("");
    viewModel->setSubBrokerARN("");
    for (auto* field : { euinNumberTextField.get(), arnTextField.get(), subBrokerArnTxtField.get(), subBrokerCodeTxtField.get() }) {
        if (field)
            field->setText("");
    }
    for (auto* field : { arnTextField.get(), subBrokerArnTxtField.get() }) {
        if (field)
            field->warningLabel->setText("");
    }
    viewModel->setIsSelfDeclr(false);
    selfDeclerationCheckButton->setSelected(false);
    distributorYesButton->setSelected(false);
    distributorNoButton->setSelected(false);
    if (sender)
        sender->setSelected(true);
    bool through = sender && sender == distributorYesButton;
    // After Yes the EUIN field is closed again, because its choices come only with the lookup of a
    // new ARN.
    euinNumberTextField->setEnabled(!through);
    showEuinOptions(through);
    // A changed choice goes through the view model's setter and ends here. Tapping the choice
    // already in force, say Yes twice, skips the setter, so euinOpted is written and validation
    // run directly below.
    if (through != viewModel->isThroughDistributor()) {
        viewModel->setIsThroughDistributor(through);
        return;
    }
    viewModel->distributorModel.euinOpted = through ? "Y" : "N";
    viewModel->validate();
}

void DistributorOptionViewController::showEuinOptions(bool shown)
{
    euinOptionView->setHidden(!shown);
    // Hiding alone does not move the rows; this asks for them to be placed anew, which is the
    // event fitEuinOptions is registered for.
    FormRows::update(*euinOptionView);
}

void DistributorOptionViewController::fitEuinOptions()
{
    if (!scrollView)
        return;
    // The part ends under its lowest row shown (the EUIN field or the self-declaration) where the
    // warnings above put it, and the page under the part; closed, it leaves nothing below the
    // choices to scroll to.
    auto part = euinOptionView->frame();
    part.size.height = FormRows::footOfRows(*euinOptionView);
    euinOptionView->setFrame(part);
    auto size = scrollView->contentSize();
    // With the part starting at 200 and 300 high, the page ends at 500 plus contentBelowRows when
    // the part is shown, and at 200 plus contentBelowRows when it is hidden.
    size.height = (euinOptionView->isHidden() ? part.minY() : part.maxY()) + contentBelowRows;
    scrollView->setContentSize(size);
}

// Switches between the EUIN field and the self-declaration. Choosing the declaration only reveals
// its check box; the view model hears of it when the box is ticked. A null sender counts as the
// declaration.
void DistributorOptionViewController::euinOptionTapped(ui::Button* sender)
{
    keepInvestorChoice();
    euinButton->setSelected(false);
    selfDeclerationButton->setSelected(false);
    if (sender)
        sender->setSelected(true);
    bool euinChosen = sender && sender == euinButton;
    selfDeclerationView->setHidden(euinChosen);
    downArrow->setHidden(!euinChosen);
    euinNumberTextField->setHidden(!euinChosen);
    FormRows::update(*euinOptionView);
    if (!euinChosen) {
        // The EUIN is dropped from the model too, so the request does not carry one beside a
        // declaration.
        viewModel->setEuinCode("");
        viewModel->setEuinName("");
        euinNumberTextField->setText("");
        return;
    }
    // Choosing the EUIN withdraws a declaration made earlier, in the model and in the check box.
    viewModel->setIsSelfDeclr(false);
    selfDeclerationCheckButton->setSelected(false);
}

void DistributorOptionViewController::selfDeclerationCheckTapped()
{
    keepInvestorChoice();
    selfDeclerationCheckButton->setSelected(!selfDeclerationCheckButton->isSelected());
    // Reads the box after it was toggled, so the model gets the new state.
    viewModel->setIsSelfDeclr(selfDeclerationCheckButton->isSelected());
}

// Puts one EUIN into the field and the view model; a row outside the list changes nothing. It
// serves both the picker's Done and the automatic choice of a single row.
void DistributorOptionViewController::setSelectedEUINNumber(int selectedRow)
{
    if (selectedRow < 0 || static_cast<size_t>(selectedRow) >= euinViewModels_.size())
        return;
    auto const& euin = euinViewModels_[static_cast<size_t>(selectedRow)].euinModel;
    auto name = euin.euinName.value_or("");
    auto code = euin.euinCode.value_or("");
    // The field shows name and code joined, while the model gets them apart. A missing name counts
    // as empty, so code E1 alone shows as " - E1".
    euinNumberTextField->setText(name + " - " + code);
    viewModel->setEuinCode(code);
    viewModel->setEuinName(name);
}

void DistributorOptionViewController::euinSelected()
{
    view()->endEditing(true);
    int row = pickerView->selectedRow(0);
    // Done on an empty picker, or on a row beyond the current list, closes the keyboard and keeps
    // the earlier choice.
    if (!euinViewModels_.empty() && row >= 0 && static_cast<size_t>(row) < euinViewModels_.size())
        setSelectedEUINNumber(row);
}

void DistributorOptionViewController::cancelEuinPicker()
{
    // Only closes the picker; the EUIN chosen before stays in the field and the model.
    view()->endEditing(true);
}

int DistributorOptionViewController::numberOfRowsInComponent()
{
    return static_cast<int>(euinViewModels_.size());
}

std::string DistributorOptionViewController::titleForRow(int row)
{
    // A row beyond the list gets an empty title, which covers a picker still asking after the rows
    // were cleared.
    if (row < 0 || static_cast<size_t>(row) >= euinViewModels_.size())
        return "";
    auto const& euin = euinViewModels_[static_cast<size_t>(row)].euinModel;
    // Keep this form the same as in setSelectedEUINNumber, so the field shows what the picker
    // offered.
    return euin.euinName.value_or("") + " - " + euin.euinCode.value_or("");
}

}
