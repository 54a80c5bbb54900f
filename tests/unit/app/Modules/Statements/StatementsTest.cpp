// Statements as a finger asks for them: the five kinds, the folio and scheme pickers, the
// periods, the checks before sending, and the bodies each kind sends; and the lookups' records.
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"
#include "app/Modules/Statements/Model/FoliosActiveModel.h"
#include "app/Modules/Statements/Model/FoliosSchemesModel.h"
#include "app/Modules/Statements/View/AccountStatementViewController.h"
#include "app/Modules/Statements/View/StatementTypeListViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Toolbar.h"
#include "tests/support/FolioLookupReplies.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/unit/app/CustomViews/PickerOf.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Works the statement screens through taps, picker rows and toolbar buttons. Replies are scripted
// by path before the form opens, and two replies for the same path are used in the order they were
// scripted.
class StatementsTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// The list, then the form of the kind at `row`, with its folio list asked for.
    AccountStatementViewController* openForm(int row)
    {
        auto list = show<StatementTypeListViewController>(AppStoryboard::statements);
        settle();
        // An ASSERT cannot be used in a function that returns a value, so a row that was not
        // selected is recorded here and the caller checks the form for null.
        EXPECT_TRUE(driver.selectRow(list->tableView, { row, 0 }));
        settle();
        return driver.visible<AccountStatementViewController>();
    }
    // Presses the named button in the bar attached to the field's keyboard or picker, then lets
    // pending replies arrive. A missing bar or title is a failure, but it ends just this helper
    // and the calling test goes on.
    void tapToolbar(ui::TextField* field, std::string const& title)
    {
        auto* bar = dynamic_cast<ui::Toolbar*>(field->inputAccessoryView.get());
        ASSERT_NE(bar, nullptr);
        for (auto const& item : bar->items())
            if (item->title == title) {
                ASSERT_TRUE(driver.tapBarButton(item.get()));
                settle();
                return;
            }
        FAIL() << "no " << title;
    }
    /// Picks the folio at `row` and, for the kinds with a scheme, the scheme at `schemeRow`.
    void pick(AccountStatementViewController& form, int row, std::optional<int> schemeRow)
    {
        // The folio picker may already be open, as it opens with the list. A tap is needed when an
        // earlier pick or a send has closed it.
        if (!form.folioNumberTextField->isFirstResponder()) {
            ASSERT_TRUE(driver.tap(form.folioNumberTextField));
        }
        ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(form.folioNumberTextField), row));
        tapToolbar(form.folioNumberTextField, "Done");
        // nullopt stops after the folio. It serves the kinds without a scheme, and tests that want
        // to look at the scheme picker or its failed lookup themselves.
        if (!schemeRow)
            return;
        ASSERT_TRUE(form.schemeNameTextField->isFirstResponder()) << "the scheme picker opens by itself";
        ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(form.schemeNameTextField), *schemeRow));
        tapToolbar(form.schemeNameTextField, "Done");
    }
    // The body of the latest request to this path, or nullopt when none was sent. A comparison
    // with an expected body then fails instead of reading from an empty list.
    std::optional<Dict> lastBody(std::string const& path) const
    {
        auto sent = requestsTo(path);
        return sent.empty() ? std::nullopt : dict::parse(sent.back().body);
    }
};

}

// "All Schemes" is put in front of any scheme list that is present, even an empty one. Without a
// list there is no such entry, so a missing answer cannot pass for a choice of all schemes.
TEST(StatementRecords, schemesAreLedByAllSchemesAndFoliosReadWhatTheyCan)
{
    auto none = FoliosSchemesListModel::fromDict(*dict::parse(R"({"schemes": []})"));
    ASSERT_TRUE(none.foliosSchemesModelArray);
    EXPECT_EQ(*none.foliosSchemesModelArray, (std::vector<FoliosSchemesModel> { { "All Schemes", "ALL", std::nullopt } }));
    // One scheme from the server makes two entries, with the server's at index 1. The picker tests
    // count on this shift when they choose scheme row 1.
    auto one = FoliosSchemesListModel::fromDict(*dict::parse(R"({"schemes": [{"schemeName": "N", "schemeCode": "C"}]})"));
    ASSERT_EQ(one.foliosSchemesModelArray->size(), 2u);
    EXPECT_EQ((*one.foliosSchemesModelArray)[1].schemeCode, "C");
    EXPECT_EQ(FoliosSchemesListModel::fromDict(Dict::object()).foliosSchemesModelArray, std::nullopt) << "no list, no leading entry";

    // folioNumber is a number and activeFlag is text, so both read as nothing. The folio is still
    // listed with its id.
    auto list = FoliosActiveListModel::fromDict(*dict::parse(R"({"folioList": [{"folioNumber": 12, "activeFlag": "true", "folioId": "X"}]})"));
    ASSERT_EQ(list.foliosActiveModelArray->size(), 1u);
    EXPECT_EQ((*list.foliosActiveModelArray)[0], (FoliosActiveModel { "X", std::nullopt, std::nullopt }));
    EXPECT_EQ(FoliosActiveListModel::fromDict(Dict::object()).foliosActiveModelArray, std::nullopt);
}

// The same state gives different bodies. Balance confirmation sends the code as "scheme" together
// with the name, exit load sends it as "schemeCode" without the name, and the dividend statement
// leaves the scheme out although the state holds one.
TEST(StatementRecords, eachKindSendsItsOwnKeys)
{
    AccountStatementViewModel state;
    state.folioNumber = "F1";
    state.schemeCode = "S1";
    state.schemeName = "Scheme One";
    Dict const email { { "docDestination", "email" } };
    EXPECT_EQ(state.body(StatementsTypeEnum::balanceConfirmationReport),
        (Dict { { "commonReportCO", email }, { "folioNumber", "F1" }, { "scheme", "S1" }, { "schemeName", "Scheme One" } }));
    EXPECT_EQ(state.body(StatementsTypeEnum::exitLoadStatement), (Dict { { "commonReportCO", email }, { "folioNumber", "F1" }, { "schemeCode", "S1" } }));
    // "P" is what the form sends when a period is chosen. The dates are still unset, so fromDate
    // and toDate are left out instead of being sent empty.
    state.year = "P";
    EXPECT_EQ(state.body(StatementsTypeEnum::dividendStatement), (Dict { { "commonReportCO", email }, { "folioNumber", "F1" }, { "year", "P" } }))
        << "a period without dates sends none";
    EXPECT_EQ(AccountStatementViewModel::endPoint(StatementsTypeEnum::dividendStatement), EndPointUrl::dividendStatement);
}

// The folio wheel taken before a slow scheme list arrives (by the app: the progress overlay keeps
// a finger off it) keeps the editing: the list opens no wheel over the field taken meanwhile.
TEST_F(StatementsTest, aLateSchemeListLeavesTheFieldTakenMeanwhile)
{
    script("/folio/active-list", test::folioListReply({ "F1", "F2" }));
    auto slow = test::schemeListReply({ { "Scheme One", "S1" } });
    // Holds the scheme reply back until driver.advance(1) below, which leaves a gap in which the
    // folio field can be taken again.
    slow.delay = 1;
    script("/folio/schemes", slow);
    auto* form = openForm(0);
    ASSERT_NE(form, nullptr);
    // The scheme row is left out because the scheme list has not arrived yet and its picker cannot
    // be used.
    pick(*form, 0, std::nullopt);
    ASSERT_TRUE(form->folioNumberTextField->becomeFirstResponder());
    driver.advance(1);
    ASSERT_NE(test::pickerOf(form->schemeNameTextField), nullptr);
    // Row 1 and not 0, as "All Schemes" leads the list. Without this check the focus checks below
    // could pass merely because the reply never came.
    EXPECT_EQ(test::pickerOf(form->schemeNameTextField)->textForRow(1, 0), "Scheme One") << "the list arrived";
    EXPECT_TRUE(form->folioNumberTextField->isFirstResponder());
    EXPECT_FALSE(form->schemeNameTextField->isFirstResponder());
}

// Walks the whole path once: list, form, folio, scheme, send, and back to the list after the
// alert.
TEST_F(StatementsTest, theListOffersFiveKindsAndTheAccountStatementSendsTheChosenFolioForAllSchemes)
{
    script("/folio/active-list", test::folioListReply({ "F1", "F2" }));
    script("/folio/schemes", test::schemeListReply({ { "ZORV Large Cap Fund - Growth", "EQ01G" } }));
    script("/statement/accountStatement", test::envelope(true, "Your statement will be sent shortly."));
    auto list = show<StatementTypeListViewController>(AppStoryboard::statements);
    settle();
    std::vector<std::string> titles;
    for (int row = 0; row < list->tableView->numberOfRows(0); ++row)
        titles.push_back(dynamic_cast<SelectTransactionTableViewCell*>(list->tableView->cellForRow({ row, 0 }))->titleLabel->text().value_or(""));
    // The order matters to the other tests, which open a form by its row: 1 is capital gain, 3 is
    // dividend and 4 is exit load.
    EXPECT_EQ(titles, (std::vector<std::string> { "Account Statement", "Capital Gain Statement", "Balance Confirmation Report", "Dividend Statement",
                          "Exit Load Statement" }));
    ASSERT_TRUE(driver.selectRow(list->tableView, { 0, 0 }));
    settle();
    auto* form = driver.visible<AccountStatementViewController>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->navigationBarTitle->text(), "Account Statement");
    EXPECT_TRUE(form->folioNumberTextField->isFirstResponder()) << "the folio picker opens with the list";

    // Stops after the folio so that the first scheme row can be read before it is chosen. The Done
    // in this step has already brought the scheme list for F1.
    pick(*form, 0, std::nullopt);
    EXPECT_EQ(dict::parse(requestsTo("/folio/schemes").at(0).body), (Dict { { "folioNumber", "F1" } }));
    auto* schemes = test::pickerOf(form->schemeNameTextField);
    ASSERT_NE(schemes, nullptr);
    EXPECT_EQ(schemes->textForRow(0, 0), "All Schemes") << "the scheme picker starts with All Schemes";
    ASSERT_TRUE(driver.selectPickerRow(schemes, 0));
    tapToolbar(form->schemeNameTextField, "Done");
    EXPECT_EQ(form->schemeNameLabel->text(), "All Schemes");

    // No option tapped: the current financial year goes.
    ASSERT_TRUE(driver.tap("sendEmailButton"));
    settle();
    // "ALL" is the code of the leading "All Schemes" entry, sent like that of any other scheme.
    EXPECT_EQ(lastBody("/statement/accountStatement"),
        (Dict { { "commonReportCO", { { "docDestination", "email" } } }, { "folioNumber", "F1" }, { "schemeCode", "ALL" }, { "year", "CFY" } }));
    EXPECT_EQ(driver.alertMessage(), "Your statement will be sent shortly.");
    // Dismissing the alert after a success closes the form. The screen underneath is the same list
    // object, not a new one.
    ASSERT_TRUE(driver.tapAlertAction("OK"));
    settle();
    EXPECT_EQ(driver.visible<StatementTypeListViewController>(), list.get());
}

// A scheme belongs to its folio, so choosing another folio must drop the chosen scheme at once,
// even when the lookup that follows fails.
TEST_F(StatementsTest, anotherFolioClearsTheSchemeBeforeItsLookup)
{
    script("/folio/active-list", test::folioListReply({ "F1", "F2" }));
    script("/folio/schemes", test::schemeListReply({ { "Scheme One", "S1" } }));
    // The second reply for this path answers the lookup for F2, while F1 gets the one above.
    script("/folio/schemes", test::envelope(false, "No schemes in this folio"));
    auto* form = openForm(4);
    ASSERT_NE(form, nullptr);
    // Row 1 is "Scheme One", because row 0 is the leading "All Schemes".
    pick(*form, 0, 1);
    EXPECT_EQ(form->schemeNameTextField->text(), "Scheme One");
    ASSERT_TRUE(driver.tap(form->folioNumberTextField));
    pick(*form, 1, std::nullopt);
    EXPECT_TRUE(isToastShown("No schemes in this folio"));
    EXPECT_EQ(form->schemeNameTextField->text(), "");
    EXPECT_EQ(form->schemeNameLabel->text(), "");
    EXPECT_EQ(form->viewModel.schemeCode, std::nullopt) << "no scheme of F1 goes with F2";

    // The exit load statement needs a scheme. With the old one cleared, the form shows a warning
    // at the field and sends nothing, instead of pairing S1 with F2.
    ASSERT_TRUE(driver.tap("sendEmailButton"));
    settle();
    EXPECT_EQ(form->schemeNameTextField->warningLabel->text(), "Source Scheme is required");
    EXPECT_TRUE(requestsTo("/statement/exitLoad").empty());
    ASSERT_TRUE(driver.tap(form->folioNumberTextField));
    EXPECT_EQ(form->schemeNameTextField->warningLabel->text(), "") << "any field's editing clears the warning";
}

// The capital gain form has no scheme: its view is hidden and choosing a folio asks for no scheme
// list. The date fields stay hidden until the period option is tapped.
TEST_F(StatementsTest, capitalGainSendsAPeriodWithoutAScheme)
{
    script("/folio/active-list", test::folioListReply({ "F1" }));
    script("/statement/capitalGain", test::envelope(true, "Sent"));
    auto* form = openForm(1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->fullStatementButton->isHidden());
    EXPECT_TRUE(form->schemeNamesView->isHidden());
    EXPECT_TRUE(form->periodStackView->isHidden());
    pick(*form, 0, std::nullopt);
    EXPECT_TRUE(requestsTo("/folio/schemes").empty());

    // Moves the manual clock to 20 March 2024 before a date field is opened, so the latest date
    // the picker allows can be compared with a known day.
    auto today = test::ManualClockScope::utc(2024, 3, 20, 12);
    shell.clock.advance(std::chrono::duration<double>(today - shell.clock.now()).count());
    ASSERT_TRUE(driver.tap("periodButton"));
    EXPECT_FALSE(form->periodStackView->isHidden());
    EXPECT_TRUE(form->periodButton->isSelected());

    // No end before a start.
    ASSERT_TRUE(driver.tap(form->endtDateTextField));
    settle();
    EXPECT_TRUE(isToastShown("Select Start Date"));
    EXPECT_FALSE(form->endtDateTextField->isFirstResponder());

    ASSERT_TRUE(driver.tap(form->startDateTextField));
    // Both date fields work with this one picker, so its limits have to be set for the field being
    // edited. A start date cannot lie after today.
    EXPECT_EQ(form->datePicker->maximumDate(), today);
    ASSERT_TRUE(driver.setDate(form->datePicker.get(), test::ManualClockScope::utc(2024, 1, 1, 12)));
    tapToolbar(form->startDateTextField, "Done");
    ASSERT_TRUE(driver.tap(form->endtDateTextField));
    // The lower limit is there now that a start date is chosen, which keeps the end from being set
    // before it.
    ASSERT_TRUE(form->datePicker->minimumDate());
    ASSERT_TRUE(driver.setDate(form->datePicker.get(), test::ManualClockScope::utc(2024, 2, 5, 12)));
    tapToolbar(form->endtDateTextField, "Done");
    EXPECT_EQ(form->endtDateTextField->text(), "05-Feb-2024");

    ASSERT_TRUE(driver.tap("sendEmailButton"));
    settle();
    // The dates go out in the same form as the fields show them, next to the year "P". A
    // financial-year option sends its own code and no dates.
    EXPECT_EQ(lastBody("/statement/capitalGain"), (Dict { { "commonReportCO", { { "docDestination", "email" } } }, { "folioNumber", "F1" },
                                                      { "fromDate", "01-Jan-2024" }, { "toDate", "05-Feb-2024" }, { "year", "P" } }));

    ASSERT_TRUE(driver.tapAlertAction("OK"));
    settle();
    EXPECT_NE(driver.visible<StatementTypeListViewController>(), nullptr);
}

// Choosing a year after a period has to clear the dates as well as hide them, or the old dates
// could go out with the new option.
TEST_F(StatementsTest, aYearOptionForgetsAndEmptiesThePeriod)
{
    script("/folio/active-list", test::folioListReply({ "F1" }));
    script("/statement/dividend", test::envelope(false, "Try later"));
    auto* form = openForm(3);
    ASSERT_NE(form, nullptr);
    pick(*form, 0, std::nullopt);
    ASSERT_TRUE(driver.tap("periodButton"));
    ASSERT_TRUE(driver.tap(form->startDateTextField));
    // Done takes the date the picker already shows, so the field is filled without turning the
    // wheel.
    tapToolbar(form->startDateTextField, "Done");
    EXPECT_NE(form->startDateTextField->text(), "");
    ASSERT_TRUE(driver.tap("previousFYButton"));
    EXPECT_EQ(form->startDateTextField->text(), "");
    EXPECT_TRUE(form->periodStackView->isHidden());
    ASSERT_TRUE(driver.tap("sendEmailButton"));
    settle();
    // The body is compared whole, so a leftover fromDate or toDate would fail here.
    EXPECT_EQ(lastBody("/statement/dividend"), (Dict { { "commonReportCO", { { "docDestination", "email" } } }, { "folioNumber", "F1" }, { "year", "PFY" } }));
    // A refused statement gives a toast and not the alert that leads back to the list, so the
    // choices made in the form are kept.
    EXPECT_TRUE(isToastShown("Try later"));
    EXPECT_NE(driver.visible<AccountStatementViewController>(), nullptr) << "the form stays for another try";
}

// The current year is a silent default: "CFY" is sent although none of the three buttons looks
// selected.
TEST_F(StatementsTest, capitalGainAndDividendSendTheCurrentYearUntilAnOptionIsChosen)
{
    struct Case {
        int row;
        char const* path;
    };
    for (auto const& c : { Case { 1, "/statement/capitalGain" }, Case { 3, "/statement/dividend" } }) {
        SCOPED_TRACE(c.path);
        // Scripted inside the loop, since each round opens a new form that asks for its folios
        // again.
        script("/folio/active-list", test::folioListReply({ "F1" }));
        script(c.path, test::envelope(true, "Sent"));
        auto* form = openForm(c.row);
        ASSERT_NE(form, nullptr);
        pick(*form, 0, std::nullopt);
        for (ui::Button* option : { form->currentFYButton.get(), form->previousFYButton.get(), form->periodButton.get() })
            EXPECT_FALSE(option->isSelected()) << "no option is shown as chosen";
        ASSERT_TRUE(driver.tap("sendEmailButton"));
        settle();
        EXPECT_EQ(lastBody(c.path), (Dict { { "commonReportCO", { { "docDestination", "email" } } }, { "folioNumber", "F1" }, { "year", "CFY" } }));
        EXPECT_EQ(driver.alertMessage(), "Sent");
        // Closes the alert and with it the form, so the next round starts without either.
        ASSERT_TRUE(driver.tapAlertAction("OK"));
        settle();
    }
}

// The form is sent four times, each time with one more gap filled. The first two stop at warnings
// and the last one goes through.
TEST_F(StatementsTest, nothingIsSentUntilTheFolioThePeriodAndItsDatesAreChosen)
{
    script("/folio/active-list", test::folioListReply({ "F1" }));
    script("/statement/capitalGain", test::envelope(true, "Your statement will be sent shortly."));
    auto* form = openForm(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->folioNumberTextField->isFirstResponder()) << "the folio picker opens with the list";

    // The open picker holds a row but Done has not been pressed, so no folio counts as chosen.
    ASSERT_TRUE(driver.tap("sendEmailButton"));
    settle();
    EXPECT_FALSE(form->folioNumberTextField->isFirstResponder()) << "the picker closes when the form is sent";
    EXPECT_EQ(form->folioNumberTextField->warningLabel->text(), "Folio Number is required");
    EXPECT_EQ(driver.alertMessage(), "") << "nothing was sent";

    pick(*form, 0, std::nullopt);
    EXPECT_EQ(form->folioNumberTextField->warningLabel->text(), "") << "editing a field clears the warnings";

    // With the period option chosen, both dates become required. Each missing date gets its own
    // warning in the same attempt, so the user does not learn of them one by one.
    ASSERT_TRUE(driver.tap("periodButton"));
    ASSERT_TRUE(driver.tap("sendEmailButton"));
    settle();
    EXPECT_EQ(form->startDateTextField->warningLabel->text(), "Start Date is required");
    EXPECT_EQ(form->endtDateTextField->warningLabel->text(), "End Date is required");
    EXPECT_TRUE(requestsTo("/statement/capitalGain").empty());

    // Switching to a year option lifts the need for dates, so the same form can now be sent with
    // the folio chosen earlier.
    ASSERT_TRUE(driver.tap("previousFYButton"));
    ASSERT_TRUE(driver.tap("sendEmailButton"));
    settle();
    EXPECT_EQ(lastBody("/statement/capitalGain"),
        (Dict { { "commonReportCO", { { "docDestination", "email" } } }, { "folioNumber", "F1" }, { "year", "PFY" } }));
    EXPECT_EQ(driver.alertMessage(), "Your statement will be sent shortly.");
}
