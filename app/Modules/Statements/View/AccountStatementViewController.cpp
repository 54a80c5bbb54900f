/*
 * Runs the form that asks for a statement by e-mail. Loading lays out the rows for the statement
 * type, ties the pickers to their fields and asks for the folios; choosing a folio stores it and,
 * where the type has schemes, asks for those. Choices gather in viewModel while the text fields
 * show them, so the two have to change together. sendToEmail() checks the choices and
 * accountStatement() sends them. The layout is worked out once, at loading, so statementType must
 * be set by then.
 */
#include "app/Modules/Statements/View/AccountStatementViewController.h"

#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/EditingMoment.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/Statements/DataController/StatementsDataController.h"
#include "app/Modules/Statements/View/PickerList.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

namespace {

// The same format writes the date fields and reads them back in periodsDidBeginEditing(), so a
// change here has to work in both directions. The fifth of April 2024 shows as 05-Apr-2024.
DateFormatter const& statementDates()
{
    static DateFormatter const formatter("dd-MMM-yyyy");
    return formatter;
}

// Decides both whether the scheme row shows and whether sendToEmail() requires a scheme, so the
// two agree. An unset type has no schemes.
bool hasSchemePicker(std::optional<StatementsTypeEnum> type)
{
    return type == StatementsTypeEnum::accountStatement || type == StatementsTypeEnum::balanceConfirmationReport
        || type == StatementsTypeEnum::exitLoadStatement;
}

// Has to match configureUI(), which hides the options for the other two types; those are sent
// without a check of the dates.
bool hasPeriodOptions(std::optional<StatementsTypeEnum> type)
{
    return type == StatementsTypeEnum::accountStatement || type == StatementsTypeEnum::capitalGainStatement
        || type == StatementsTypeEnum::dividendStatement;
}

}

// One date picker serves both date fields, so periodsDidBeginEditing() has to set its limits for
// the field in use.
AccountStatementViewController::AccountStatementViewController()
    : datePicker(std::make_shared<ui::DatePicker>())
    , API(std::make_shared<StatementsDataController>())
{
    datePicker->name = "statementDatePicker";
    datePicker->datePickerMode = ui::DatePickerMode::Date;
}

AccountStatementViewController::~AccountStatementViewController() = default;

bool AccountStatementViewController::hasSchemes() const
{
    return hasSchemePicker(statementType);
}

void AccountStatementViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    if (statementType)
        navigationBarTitle->setText(std::string(plenwick::title(*statementType)));
    configureUI();
    setupPicker();
    getActiveFoliosList();
}

void AccountStatementViewController::configureUI()
{
    fullStatementButton->setHidden(statementType == StatementsTypeEnum::capitalGainStatement);
    statementOptionsView->setHidden(statementType == StatementsTypeEnum::balanceConfirmationReport
        || statementType == StatementsTypeEnum::exitLoadStatement);
    schemeNamesView->setHidden(!hasSchemes());
    periodStackView->setHidden(true);
    // Rows below a hidden one move up into its place.
    auto raise = [](ui::View* view, double by) {
        if (view && by > 0) {
            auto frame = view->frame();
            frame.origin.y -= by;
            view->setFrame(frame);
        }
    };
    // Just a hidden row leaves a gap, so the heights are read after the hiding. No set type hides
    // both rows. If capital gain hides a scheme row of height 60, the options, period row and
    // e-mail button rise 60; if exit load hides options of height 80, schemeGap is 0 and the last
    // two rise 80.
    double schemeGap = schemeNamesView && schemeNamesView->isHidden() ? schemeNamesView->frame().height() : 0;
    double optionsGap = statementOptionsView && statementOptionsView->isHidden() ? statementOptionsView->frame().height() : 0;
    raise(statementOptionsView, schemeGap);
    // The period row is hidden at this point, yet it moves too, so that it is in place when
    // statementOptionSelected() shows it.
    raise(periodStackView, schemeGap + optionsGap);
    raise(sendEmailButton, schemeGap + optionsGap);
}

void AccountStatementViewController::setupPicker()
{
    auto self = selfAs<AccountStatementViewController>();
    attachFieldPickers(self, { folioNumberTextField, schemeNameTextField });
    schemeNameTextField->inputAccessoryView
        = inputToolbar({ { "Cancel", [this] { schemeCancelButtonAction(); } }, { "Done", [this] { schemeDoneButtonAction(); } } });
    folioNumberTextField->inputAccessoryView
        = inputToolbar({ { "Cancel", [this] { folioCancelButtonAction(); } }, { "Done", [this] { folioDoneButtonAction(); } } });
    for (auto* field : { startDateTextField.get(), endtDateTextField.get() }) {
        if (!field)
            continue;
        field->delegate = self;
        field->inputView = datePicker;
    }
    startDateTextField->inputAccessoryView = inputToolbar({ { "Done", [this] { startDateDoneButtonAction(); } } });
    endtDateTextField->inputAccessoryView = inputToolbar({ { "Done", [this] { endDatedDoneButtonAction(); } } });
}

void AccountStatementViewController::getActiveFoliosList()
{
    loadFolioList(*this, viewModel.folioActiveListAPI(*API), [this](ActiveFoliosViewModel const& row) { folioSelected(row); });
}

void AccountStatementViewController::getSchemeNames()
{
    EditingMoment asked;
    subscribeOverlaid<SchemeNamesReply>(
        viewModel.folioSchemesAPI(*API), viewModel.activity,
        [this, asked](SchemeNamesReply const& reply) {
            // The old rows go before the result is looked at, so a failed request leaves an empty
            // scheme picker instead of earlier schemes. A success without a payload also leaves it
            // empty, and shows no message.
            resetSchemePickerDataSource();
            if (!reply.success)
                showToastMessage(reply.message);
            else if (reply.payload)
                showPickerList(schemeNamesViewModel, *reply.payload, schemeNameTextField, schemeRowTitle,
                    [this](SchemeNamesViewModel const& row) { schemeSelected(row); }, asked);
        },
        [this](std::string const& message) {
            resetSchemePickerDataSource();
            showToastMessage(message);
        })
        .disposed(disposeBag);
}

void AccountStatementViewController::resetSchemePickerDataSource()
{
    // Types without a scheme row have nothing to clear. The rest empties the field, label and
    // rows; the chosen code and name in viewModel are reset in folioSelected().
    if (!hasSchemes())
        return;
    schemeNameTextField->setText("");
    schemeNameLabel->setText("");
    schemeNamesViewModel.clear();
    clearPickerRows(schemeNameTextField);
}

void AccountStatementViewController::folioDoneButtonAction()
{
    // Without a row there is nothing to choose.
    if (!selectPickedRow(folioNumberTextField))
        folioNumberTextField->resignFirstResponder();
}

void AccountStatementViewController::folioSelected(ActiveFoliosViewModel const& row)
{
    auto folio = folioRowTitle(row);
    // The folio is stored before getSchemeNames() runs, because that call passes no folio and
    // leaves the request to viewModel.
    viewModel.folioNumber = folio;
    folioNumberTextField->setText(folio);
    folioNumberTextField->resignFirstResponder();
    if (hasSchemes()) {
        // The scheme of another folio never goes with this one.
        resetSchemePickerDataSource();
        viewModel.schemeCode.reset();
        viewModel.schemeName.reset();
        getSchemeNames();
    }
}

void AccountStatementViewController::folioCancelButtonAction()
{
    folioNumberTextField->resignFirstResponder();
}

void AccountStatementViewController::schemeDoneButtonAction()
{
    selectPickedRow(schemeNameTextField);
    schemeNameTextField->resignFirstResponder();
}

void AccountStatementViewController::schemeSelected(SchemeNamesViewModel const& row)
{
    auto const& scheme = row.foliosSchemesModel;
    // A scheme without a name leaves the field empty, and sendToEmail() then stops at the scheme
    // check, even if the scheme has a code.
    auto name = scheme.schemeName.value_or("");
    schemeNameTextField->setText(name);
    schemeNameLabel->setText(name);
    viewModel.schemeCode = scheme.schemeCode.value_or("");
    viewModel.schemeName = name;
}

void AccountStatementViewController::schemeCancelButtonAction()
{
    schemeNameTextField->resignFirstResponder();
}

void AccountStatementViewController::startDateDoneButtonAction()
{
    auto text = statementDates().stringFrom(datePicker->date());
    viewModel.fromDate = text;
    startDateTextField->setText(text);
    startDateTextField->resignFirstResponder();
    // Every new start asks for a new end.
    endtDateTextField->setText("");
    // The end is dropped even if it would still fit: with an end of 01-Mar-2024, moving the start
    // to 01-Jun-2024 would otherwise leave a period that runs backwards.
    viewModel.toDate.reset();
}

void AccountStatementViewController::endDatedDoneButtonAction()
{
    auto text = statementDates().stringFrom(datePicker->date());
    viewModel.toDate = text;
    endtDateTextField->setText(text);
    endtDateTextField->resignFirstResponder();
}

void AccountStatementViewController::statementOptionSelected(ui::Button& sender)
{
    static char const* const years[] = { "CFY", "PFY", "FS", "P" };
    // The tag is the index into years, so it is checked before use, and the buttons' tags have to
    // follow that order: 0 gives CFY, 3 gives P, and 4 changes nothing.
    if (sender.tag < 0 || sender.tag > 3)
        return;
    viewModel.year = years[sender.tag];
    if (sender.tag == 3) {
        periodStackView->setHidden(false);
    } else {
        viewModel.fromDate.reset();
        viewModel.toDate.reset();
        // Dates that will not be sent are not shown either.
        for (auto* field : { startDateTextField.get(), endtDateTextField.get() })
            if (field)
                field->setText("");
        periodStackView->setHidden(true);
    }
    for (auto* button : { currentFYButton.get(), previousFYButton.get(), fullStatementButton.get(), periodButton.get() })
        if (button)
            button->setSelected(false);
    sender.setSelected(true);
}

void AccountStatementViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void AccountStatementViewController::sendToEmail()
{
    // The picker the folio list opened closes before anything else shows: a message under a
    // field, the request's overlay or the alert that follows it.
    view()->endEditing(true);
    // A statement goes out only with everything its type asks for; each missing choice is
    // named at its own field.
    auto missing = [](CustomTextField* field, std::optional<std::string> const& value, char const* message) {
        // An empty text counts as missing, just like no value, so a folio row without a number is
        // stopped here.
        if (value && !value->empty())
            return false;
        if (field)
            field->showWarningLabelWithString(message);
        return true;
    };
    if (missing(folioNumberTextField, viewModel.folioNumber, "Folio Number is required"))
        return;
    if (hasSchemes() && schemeNameTextField->text().empty()) {
        schemeNameTextField->showWarningLabelWithString("Source Scheme is required");
        return;
    }
    // No option tapped yet sends the current financial year.
    if (hasPeriodOptions(statementType) && viewModel.year == "P") {
        // Both checks run before either result is used, so two missing dates show two warnings;
        // joining the calls with || would skip the second.
        bool noStart = missing(startDateTextField, viewModel.fromDate, "Start Date is required");
        bool noEnd = missing(endtDateTextField, viewModel.toDate, "End Date is required");
        if (noStart || noEnd)
            return;
    }
    accountStatement();
}

void AccountStatementViewController::accountStatement()
{
    if (!statementType)
        return;
    subscribeOverlaid<StatusReply>(
        viewModel.accountStatementAPI(*API, *statementType), viewModel.activity,
        [this](StatusReply const& reply) {
            // Only a success leads off the screen; a failure keeps the form and its choices, so
            // the request can be sent again.
            if (reply.success)
                showSuccessAlert(reply.message);
            else
                showToastMessage(reply.message);
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void AccountStatementViewController::showSuccessAlert(std::string const& message)
{
    auto alert = std::make_shared<ui::AlertController>("", message, ui::AlertControllerStyle::Alert);
    // The action holds the screen weakly, so the alert does not keep it alive, and OK does nothing
    // once the screen is gone.
    auto weak = weakSelfAs<AccountStatementViewController>();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto screen = weak.lock())
            screen->backButtonTapped();
    }));
    present(alert, true);
}

void AccountStatementViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == startDateTextField) {
        periodsDidBeginEditing(textField);
    } else if (&textField == endtDateTextField) {
        // The end date needs a start to limit it, so the field gives up focus at once; returning
        // here also leaves the warnings as they are.
        if (!startDateTextField || startDateTextField->text().empty()) {
            textField.resignFirstResponder();
            showToastMessage(store::localizedString("Select Start Date"));
            return;
        }
        periodsDidBeginEditing(textField);
    }
    for (auto* field : { folioNumberTextField.get(), schemeNameTextField.get(), startDateTextField.get(), endtDateTextField.get() })
        if (field)
            field->showWarningLabelWithString("");
}

void AccountStatementViewController::periodsDidBeginEditing(ui::TextField& textField)
{
    auto now = dispatch::MainQueue::main().clock().now();
    // The shared picker may still carry the lower limit set for the end date, which would shut out
    // an earlier start. The upper limit is the present moment for both fields.
    datePicker->setMinimumDate(std::nullopt);
    datePicker->setMaximumDate(now);
    if (&textField == startDateTextField) {
        // Reopening the start field returns the picker to the date shown; text that gives no date
        // leaves the picker where it was.
        if (auto date = statementDates().dateFrom(textField.text()))
            datePicker->setDate(*date, false);
    } else if (startDateTextField) {
        // With a start of 05-Apr-2024 the end can be picked from that day up to now.
        datePicker->setMinimumDate(statementDates().dateFrom(startDateTextField->text()));
    }
}

}
