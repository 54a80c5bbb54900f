// The STP wizard driven as a person would: its four pages, the target's limits and dividend
// choice, the transfer option, the saved id, a saved plan reopened with its amount, the review,
// the terms and the approval.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/DateUtils.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPReviewViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPReviewViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace plenwick;

namespace {

// Drives the STP wizard against scripted server replies: a test queues the reply for a path, makes
// the tap that sends the request, lets the screen settle, then reads the page or the request body.
// Pages are taken from the wizard by index: 1 the source, 2 the target, 3 the transfer option. The
// limits answered for the target are handed on to the transfer page, and what the pages gather
// ends in the wizard's request model, which saving and approving draw on. A reply has to be queued
// before the step that asks for it. The last test opens the review alone, without the wizard.
Dict const monthlyTransferLimits = { { "monMinAmt", 1000 }, { "monMaxAmt", 100000 }, { "monAmtMultiples", 1 },
    { "monMinInstallmentNumber", 6 }, { "monMaxInstallmentNumber", 120 }, { "investmentOption", "DIVIDEND" },
    { "dividendReinvestmentApplicable", false }, { "schemeType", "EQUITY" } };

// The helpers hold ASSERT checks, and a failed ASSERT leaves only the helper it stands in, not the
// test that called it. Where later steps would be meaningless after such a failure, the call is
// wrapped in ASSERT_NO_FATAL_FAILURE.
class STPWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// The wizard over a new plan, or over a saved one as its saved record reopens it.
    std::shared_ptr<MakeSTPViewController> showWizard(TransactType type, Dict const& saved = Dict::object())
    {
        auto wizard = instantiate<MakeSTPViewController>(AppStoryboard::stpStory);
        auto request = STPRequestModel::fromDict(saved);
        // The type comes from the caller even when the saved record carries an stpType, and it is
        // in place before the wizard receives the request.
        request->transactionType = type;
        wizard->initViewModel(request);
        showRoot(wizard);
        settle();
        return wizard;
    }

    // The cast is to a reference, so a page of another type at that index throws std::bad_cast and
    // ends the test there, rather than giving a null to check.
    template<class Page>
    Page& page(MakeSTPViewController& wizard, size_t index)
    {
        return dynamic_cast<Page&>(*(*wizard.viewModel->orderedViewControllers)[index]);
    }

    /// Distributor (direct) and source pages passed, the source given as the page would hold it.
    void passSource(MakeSTPViewController& wizard)
    {
        // Queued before Next is tapped, so that the source page finds its folio list answered as
        // it opens.
        script("/folio/active-list", test::envelope(true, "OK",
            Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" }, { "activeFlag", true } } }) } }));
        ASSERT_TRUE(driver.tap(wizard.nextButton));
        settle();
        auto& source = page<SourceSchemeViewController>(wizard, 1);
        ASSERT_TRUE(source.viewModel);
        auto model = SourceSchemeModel::fromDict(Dict { { "folioNumber", "F1" }, { "schemeCode", "SRC1" } });
        // The dictionary gives only the folio and the code, so the name is set by hand.
        model.schemeName = "Alpha Equity Fund";
        source.viewModel->setSourceSchemeModel(model);
        // The source went straight into the view model, past the page's own list, so Next is
        // turned on by hand; otherwise the tap below would have nothing to press.
        wizard.nextButtonEnable(true);
        // Nothing settles after this tap: callers read the target page's folio and type at once,
        // so the handover from the source must happen within the tap itself.
        ASSERT_TRUE(driver.tap(wizard.nextButton));
    }

    /// A saved plan's source page passed as it opens again: the folio's schemes hold the saved
    /// one, whose holding is asked as the page opens and again once the list has found it. Every
    /// request is answered: a refused one reaches the page only after the session's retry check,
    /// on its own thread, which settle() does not wait for, so its overlay could still cover Next.
    void passSavedSource(MakeSTPViewController& wizard)
    {
        // The code SRC1 has to match the saved plan's sourceSchemeCode, or the page could not find
        // its scheme in this list.
        script("/folio/schemes", test::envelope(true, "OK",
            Dict { { "schemes", Dict::array({ test::scheme("SRC1", "Alpha Equity Fund", "EQUITY") }) } }));
        for (int asked = 0; asked < 2; ++asked)
            script("/transaction/folio/scheme-value", test::envelope(true, "OK", Dict { { "freeValueAmount", 150000 } }));
        ASSERT_TRUE(driver.tap(wizard.nextButton));
        settle();
        // The saved record holds only the code SRC1. The name can come only from the scripted
        // list, so seeing it shows that the lookup worked.
        ASSERT_EQ(page<SourceSchemeViewController>(wizard, 1).schemeNameLabel->text(), "Alpha Equity Fund");
        ASSERT_TRUE(wizard.nextButton->isEnabled()) << "the saved source holds enough";
        ASSERT_TRUE(driver.tap(wizard.nextButton));
        settle();
    }

    // Takes two requests in turn: tapping the list button asks for the schemes, and choosing the
    // only row asks for the limits of that scheme. After it returns, the limits request is the
    // last one sent, which callers rely on when they read lastRequest(). Calling it again counts
    // as taking a new target, even with the same code.
    void pickTarget(MakeSTPViewController& wizard, std::string const& listPath, Dict const& limits, std::string const& code = "TGT1")
    {
        auto& target = page<STPTargetSchemeViewController>(wizard, 2);
        script(listPath, test::envelope(true, "OK",
            Dict { { "schemeList", Dict::array({ test::scheme(code, "Beta Dividend Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(target.listButton));
        settle();
        // The scheme list is a screen pushed on the stack, so it is found at the top only once the
        // tap has settled. The pointer is not used after the row is chosen, as the list may then
        // be gone.
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        // The same reply carries the amount limits and the dividend settings, so one dictionary
        // decides both what the target page offers and what the transfer page accepts.
        script("/schemeValidation/stp", test::envelope(true, "OK", limits));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
    }

    // Rows count from 0: row 2 of the frequencies is Monthly, and row 2 of the days is "10". The
    // row is set on the picker before pickerViewDone is called, so that the page takes the new row
    // and not the one before it.
    void pick(STPTransferOptionViewController& transfer, CustomTextField* field, int row)
    {
        ASSERT_TRUE(driver.tap(field));
        driver.selectPickerRow(test::pickerOf(field), row);
        transfer.pickerViewDone(field);
        settle();
    }

    // The parsed date is dereferenced at once, so the text must be a valid date in the form
    // 10-Jan-2027.
    static dispatch::Time date(std::string const& text) { return *DateUtils().convertStringToDate(text); }
};

// Follows the plan's id through its changes: the first save gets S-101, the second sends S-101 and
// keeps it, the review's save gets S-202, and the approval must carry S-202.
TEST_F(STPWizardScreenTest, aFlexPlanWalksItsPagesToAnApprovalThatCarriesTheSavedId)
{
    auto wizard = showWizard(TransactType::flexSTP);
    EXPECT_EQ(wizard->headerLabel->text(), "Make Flex STP");
    // The button's title follows the page: Proceed here on the first, "Next  >" with two spaces on
    // the target page, and Review on the transfer page.
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->previousButton->isHidden());
    passSource(*wizard);
    // The folio was set on the source page's view model, so finding it here shows that Next copied
    // the choice into the wizard's request.
    EXPECT_EQ(wizard->viewModel->stpRequestModel.sourceSchemeModel->folioNumber, "F1");
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Next  >");

    auto& target = page<STPTargetSchemeViewController>(*wizard, 2);
    EXPECT_EQ(target.transactionType, TransactType::flexSTP);
    EXPECT_EQ(target.isDistributor, false);
    EXPECT_EQ(target.folioNumber, "F1");
    // passSource turned Next on by hand; arriving at a target page with no target must turn it off
    // again.
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    // A flex plan asks for its own list of targets, flexstpenabled, where a plain STP asks for
    // stpenabled.
    pickTarget(*wizard, "/scheme/ALL/flexstpenabled/false/false", monthlyTransferLimits);
    EXPECT_EQ(Dict::parse(lastRequest().body), (Dict { { "schemeCode", "TGT1" }, { "sourceSchemeCode", "SRC1" } }))
        << "a flex target has the plain limits, asked naming the source";
    // The limits say DIVIDEND, so the choice is shown, and dividendReinvestmentApplicable is
    // false, so reinvestment is disabled and payout is the one selected. Payout is held as "N",
    // reinvestment as "Y" and a growth scheme as "Z".
    EXPECT_FALSE(target.dividentView->isHidden());
    EXPECT_TRUE(target.payoutButton->isSelected());
    EXPECT_FALSE(target.reinveestButton->isEnabled());
    EXPECT_EQ(target.viewModel->targetSchemeModel().dividendOption, "N");
    EXPECT_EQ(target.schemeNameLabel->text(), "Beta Dividend Fund");
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    ASSERT_TRUE(driver.tap(wizard->nextButton));
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    auto& transfer = page<STPTransferOptionViewController>(*wizard, 3);
    EXPECT_TRUE(transfer.transferView->isHidden()) << "a flex STP has no type to choose";
    EXPECT_FALSE(target.isTargetSchemeChanged) << "handed on to the transfer page";
    ASSERT_TRUE(transfer.transferOptionViewModel->schemeValidationModel);
    // The limits were answered on the target page; reading them here shows they reached the
    // transfer page with this one tap of Next.
    EXPECT_EQ(transfer.transferOptionViewModel->schemeValidationModel->monMinAmt, 1000.0);
    EXPECT_FALSE(wizard->nextButton->isEnabled());

    pick(transfer, transfer.selectFrequencyTextField, 2);
    EXPECT_EQ(transfer.selectFrequencyTextField->text(), "Monthly");
    EXPECT_FALSE(transfer.selectDayView->isHidden());
    pick(transfer, transfer.selectDayTextField, 2);
    EXPECT_EQ(transfer.selectDayTextField->text(), "10");
    ASSERT_TRUE(driver.tap(transfer.startDateTextField));
    settle();
    auto* months = dynamic_cast<CustomCalendarViewController*>(transfer.presentedViewController());
    ASSERT_NE(months, nullptr) << "a monthly plan picks its months";
    // The expected day is written out in full, so it rests on the fixture's clock and not on the
    // date of the machine running the test.
    EXPECT_EQ(DateUtils().convertDateToString(months->minimumDate), "11-Dec-2026");
    EXPECT_EQ(months->selectedDay, "10");
    // The calendar is closed without a choice, and the dates are then given to the page through
    // the calls it takes them by. This keeps the test free of how the calendar lays out its
    // months.
    months->dismiss(false);
    settle();
    transfer.selectedStartDate(date("10-Jan-2027"));
    // From 10 January to 10 July there are seven monthly dates with both ends counted, which
    // clears the minimum of 6 in monthlyTransferLimits.
    transfer.selectedEndDate(date("10-Jul-2027"));
    EXPECT_EQ(transfer.startDateTextField->text(), "10-Jan-2027");
    EXPECT_EQ(transfer.endDateTextField->text(), "10-Jul-2027");
    // One rupee under monMinAmt, to test the edge. The warning prints the limit as a decimal
    // number, hence 1000.0.
    replaceText(transfer.stpAmountTextField, "999");
    EXPECT_EQ(transfer.stpAmountTextField->warningLabel->text(), "Minimum amount should be ₹ 1000.0");
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    // 5000 lies between 1000 and 100000 and fits multiples of 1. With the frequency, day and dates
    // already given, this was the last thing Next waited for.
    replaceText(transfer.stpAmountTextField, "5000");
    EXPECT_EQ(transfer.amountSpellLabel->text(), "Five Thousand Rupees Only");
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    script("/transaction/stp/save", test::envelope(true, "Saved", Dict { { "transactionId", "S-101" } }));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    auto saved = Dict::parse(lastRequest().body);
    // "T" marks a flex plan, where "F" is a fixed amount. The frequency goes out as the code OM
    // and the day as text, while the amount stays a number.
    EXPECT_EQ(saved["stpType"], "T");
    EXPECT_EQ(saved["amount"], 5000.0);
    EXPECT_EQ(saved["stpDay"], "10");
    EXPECT_EQ(saved["frequency"], "OM");
    EXPECT_EQ(wizard->viewModel->stpRequestModel.transactionId, "S-101");
    // This reply has no transactionId on purpose: an empty answer must not wipe the id the wizard
    // holds, or the next save would go out without it.
    script("/transaction/stp/save", test::envelope(true, "Saved again", Dict::object()));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_EQ(Dict::parse(lastRequest().body)["id"], "S-101");
    EXPECT_EQ(wizard->viewModel->stpRequestModel.transactionId, "S-101") << "a reply without an id keeps the known one";

    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto* review = dynamic_cast<STPReviewViewController*>(stack->topViewController());
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->headerLabel->text(), "Make Flex STP");
    EXPECT_EQ(review->tableView->numberOfRows(0), 4);
    // The cell is asked for directly, so the check does not depend on whether the fourth row is
    // scrolled into view. The transfer option is the last of the four rows, index 3.
    auto row = std::dynamic_pointer_cast<ReviewTransferOptionTableViewCell>(review->cellForRowAt(*review->tableView, ui::IndexPath(3, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->amountLabel->text(), "₹  5000.0");
    EXPECT_EQ(row->typeLabel->text(), "Flex STP");

    // A different id from S-101, so that the approval's body tells whether the latest id was used
    // or the wizard's older one.
    script("/transaction/stp/save", test::envelope(true, "Saved", Dict { { "transactionId", "S-202" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_EQ(wizard->viewModel->stpRequestModel.transactionId, "S-202") << "the review's id goes back to the wizard";

    ASSERT_TRUE(driver.tap(review->submitButton));
    settle();
    auto* terms = dynamic_cast<TermsPopUpViewController*>(review->presentedViewController());
    ASSERT_NE(terms, nullptr);
    // The requests are counted before agreeing, so the check below proves that agreeing sends
    // exactly one approval.
    auto approvals = requestsTo("/transaction/stp/approve").size();
    script("/transaction/stp/approve", test::envelope(true, "Done", Dict { { "data", "REF-9" } }));
    terms->agreeBtnAction();
    settle();
    ASSERT_EQ(requestsTo("/transaction/stp/approve").size(), approvals + 1);
    EXPECT_EQ(Dict::parse(requestsTo("/transaction/stp/approve").back().body)["id"], "S-202");
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->transactionLabel->text(), "You have successfully initiated a Systematic Transfer Plan Transaction.");
}

// The target list offers the source itself: taken, the server refuses it in its words, which the
// page says, and Next stays grey; back on the page with the same target, they are said again.
TEST_F(STPWizardScreenTest, theSourceTakenAsTheTargetKeepsNextGreyAndSaysWhy)
{
    auto const refusal = "The target scheme cannot be the scheme transferred out of in the same folio.";
    struct Case {
        TransactType type;
        char const* listPath;
    };
    // The two types differ in the list they ask for but share one path for the limits, so the same
    // refusal is scripted for both.
    for (auto const& c : { Case { TransactType::stp, "/scheme/ALL/stpenabled/false/false" },
             Case { TransactType::flexSTP, "/scheme/ALL/flexstpenabled/false/false" } }) {
        SCOPED_TRACE(c.listPath);
        auto wizard = showWizard(c.type);
        passSource(*wizard);
        auto& target = page<STPTargetSchemeViewController>(*wizard, 2);
        // pickTarget is not used here because its list has one scheme and its limits always
        // succeed. This list puts the source in row 0, the row chosen below, and the reply to come
        // is a refusal.
        script(c.listPath, test::envelope(true, "OK", Dict { { "schemeList",
            Dict::array({ test::scheme("SRC1", "Alpha Equity Fund", "EQUITY"), test::scheme("TGT1", "Beta Dividend Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(target.listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        script("/schemeValidation/stp", test::envelope(false, refusal, Dict::object()));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
        // Both codes are SRC1: the page does not stop the choice itself but sends it, and the
        // refusal is the server's.
        EXPECT_EQ(Dict::parse(lastRequest().body), (Dict { { "schemeCode", "SRC1" }, { "sourceSchemeCode", "SRC1" } }));
        EXPECT_TRUE(isToastShown(refusal));
        EXPECT_FALSE(wizard->nextButton->isEnabled());

        test::refusalSaidAgain(*this, *wizard, "/schemeValidation/stp", refusal);
        // The screen and its clock are shared by both cases, so time is moved on before the next
        // wizard is shown.
        shell.clock.advance(5);
    }
}

// Payout tapped, then Previous, another source and Next: the target's limits are asked again and
// payout stays, and is what the plan sends. An ask that failed is asked again as the page shows
// again; limits that no longer allow payout take the default, as does a target just taken; a
// reopened plan keeps the option saved with it.
TEST_F(STPWizardScreenTest, aChosenDividendOptionOutlivesTheAskAgain)
{
    // Neither option is ruled out here, so both may be chosen and the page starts on reinvestment.
    // The second dictionary rules payout out, which leaves reinvestment alone.
    Dict const both = { { "investmentOption", "DIVIDEND" }, { "schemeType", "EQUITY" } };
    Dict const reinvestOnly = { { "investmentOption", "DIVIDEND" }, { "dividendPayoutApplicable", false } };
    struct Case {
        TransactType type;
        char const* listPath;
    };
    for (auto const& c : { Case { TransactType::stp, "/scheme/ALL/stpenabled/false/false" },
             Case { TransactType::flexSTP, "/scheme/ALL/flexstpenabled/false/false" } }) {
        SCOPED_TRACE(c.listPath);
        auto wizard = showWizard(c.type);
        passSource(*wizard);
        auto& target = page<STPTargetSchemeViewController>(*wizard, 2);
        pickTarget(*wizard, c.listPath, both);
        EXPECT_TRUE(target.reinveestButton->isSelected()) << "a target just taken";
        // Payout is not the default, so finding it selected later can only mean that the choice
        // was kept.
        ASSERT_TRUE(driver.tap(target.payoutButton));
        settle();
        // Checks the two buttons and the stored code together, since they could disagree.
        auto shows = [&](char const* option) {
            // The option is made a std::string first, because comparing two char pointers would
            // compare addresses and not text.
            bool payout = std::string(option) == "N";
            EXPECT_EQ(target.payoutButton->isSelected(), payout);
            EXPECT_EQ(target.reinveestButton->isSelected(), !payout);
            EXPECT_EQ(target.viewModel->targetSchemeModel().dividendOption, option);
        };
        // Previous, another source, then Next with the limits answered by `reply`.
        auto fromSource = [&](char const* code, net::FakeReply reply) {
            ASSERT_TRUE(driver.tap(wizard->previousButton));
            settle();
            auto& source = page<SourceSchemeViewController>(*wizard, 1);
            source.viewModel->setSourceSchemeModel(SourceSchemeModel::fromDict(Dict { { "folioNumber", "F1" }, { "schemeCode", code } }));
            // Queued after the source page has settled and just before Next, so that it answers
            // the ask made on returning to the target page.
            script("/schemeValidation/stp", std::move(reply));
            wizard->nextButtonEnable(true);
            // Counted just before the tap, so that exactly one new ask is proved: none would leave
            // the old source's limits in use, and two would be a repeat.
            auto asks = requestsTo("/schemeValidation/stp").size();
            ASSERT_TRUE(driver.tap(wizard->nextButton));
            settle();
            ASSERT_EQ(requestsTo("/schemeValidation/stp").size(), asks + 1) << "asked again for " << code;
            EXPECT_EQ(Dict::parse(requestsTo("/schemeValidation/stp").back().body)["sourceSchemeCode"], code);
        };

        // The source changes from SRC1 to SRC2, so the limits are asked again. They still allow
        // payout, so "N" must stay.
        fromSource("SRC2", test::envelope(true, "OK", both));
        shows("N");
        EXPECT_TRUE(wizard->nextButton->isEnabled());
        script("/transaction/stp/save", test::envelope(true, "Saved", Dict { { "transactionId", "S-1" } }));
        ASSERT_TRUE(driver.tap(wizard->saveButton));
        settle();
        EXPECT_EQ(Dict::parse(requestsTo("/transaction/stp/save").back().body)["dividendOption"], "N") << "the body Save and the approval send";

        // An empty body with status 500 is a failed ask and not a refusal in words, so the page
        // has no limits from it.
        fromSource("SRC3", net::FakeReply::json("", 500));
        ASSERT_NO_FATAL_FAILURE(test::failedAskSaid(*this, *wizard));
        ASSERT_TRUE(driver.tap(wizard->previousButton));
        settle();
        // The source is left as SRC3, so a second ask cannot come from a changed source; it must
        // come from the first one having failed. Payout has to outlast both the failure and the
        // retry.
        script("/schemeValidation/stp", test::envelope(true, "OK", both));
        wizard->nextButtonEnable(true);
        auto asks = requestsTo("/schemeValidation/stp").size();
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        EXPECT_EQ(requestsTo("/schemeValidation/stp").size(), asks + 1) << "the failed ask is asked again";
        shows("N");
        EXPECT_TRUE(wizard->nextButton->isEnabled());

        // Payout is no longer allowed, so the kept "N" gives way to "Y".
        fromSource("SRC4", test::envelope(true, "OK", reinvestOnly));
        shows("Y");
        fromSource("SRC5", test::envelope(true, "OK", both));
        // Payout is chosen again after SRC4 reset it, so that the next step has a choice to lose:
        // taking TGT2 must return to "Y" although both options are allowed.
        ASSERT_TRUE(driver.tap(target.payoutButton));
        settle();
        pickTarget(*wizard, c.listPath, both, "TGT2");
        shows("Y");
        shell.clock.advance(5);
    }

    // A reopened plan looks up its saved target without any tap on the list, so both replies are
    // queued before the wizard is shown.
    script("/scheme/ALL/stpenabled/false/false", test::envelope(true, "OK",
        Dict { { "schemeList", Dict::array({ test::scheme("TGT1", "Beta Dividend Fund", "EQUITY") }) } }));
    script("/schemeValidation/stp", test::envelope(true, "OK", both));
    // The saved option is "N" while a target just taken would start on "Y", so payout being
    // selected below can only come from the record.
    auto reopened = showWizard(TransactType::stp, Dict { { "euinOpted", "N" }, { "folioNumber", "F1" }, { "sourceSchemeCode", "SRC1" },
        { "targetSchemeCode", "TGT1" }, { "dividendOption", "N" }, { "stpType", "F" } });
    ASSERT_NO_FATAL_FAILURE(passSavedSource(*reopened));
    auto& target = page<STPTargetSchemeViewController>(*reopened, 2);
    EXPECT_TRUE(target.payoutButton->isSelected()) << "a reopened plan keeps its saved option";
    EXPECT_EQ(target.viewModel->targetSchemeModel().dividendOption, "N");
}

// Visits the transfer page three times: to fill it, after going back and forth with the target
// untouched, and after a target is taken again. Only the last visit may empty the entries.
TEST_F(STPWizardScreenTest, aNewTargetEmptiesTheTransferOptionButItsFrequency)
{
    auto wizard = showWizard(TransactType::stp);
    EXPECT_EQ(wizard->headerLabel->text(), "Make STP");
    passSource(*wizard);
    pickTarget(*wizard, "/scheme/ALL/stpenabled/false/false", monthlyTransferLimits);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    // The wizard keeps its page objects, so this reference stays good through Previous and Next,
    // and the same page is checked before and after the change.
    auto& transfer = page<STPTransferOptionViewController>(*wizard, 3);
    EXPECT_FALSE(transfer.transferView->isHidden());
    pick(transfer, transfer.selectFrequencyTextField, 2);
    pick(transfer, transfer.selectDayTextField, 0);
    transfer.selectedStartDate(date("01-Jan-2027"));
    replaceText(transfer.stpAmountTextField, "5000");

    ASSERT_TRUE(driver.tap(wizard->previousButton));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    EXPECT_EQ(transfer.stpAmountTextField->text(), "5000") << "the same target keeps the entries";

    ASSERT_TRUE(driver.tap(wizard->previousButton));
    // The code is TGT1 once more but the scheme now answers GROWTH, so there is no dividend to
    // choose and the option becomes "Z".
    pickTarget(*wizard, "/scheme/ALL/stpenabled/false/false", Dict { { "investmentOption", "GROWTH" } });
    EXPECT_EQ(page<STPTargetSchemeViewController>(*wizard, 2).viewModel->targetSchemeModel().dividendOption, "Z");
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    EXPECT_EQ(transfer.stpAmountTextField->text(), "");
    EXPECT_EQ(transfer.selectDayTextField->text(), "");
    EXPECT_EQ(transfer.startDateTextField->text(), "");
    // The frequency is read from the view model, which shows that what the page works with was
    // kept, while the day, start date and amount were cleared.
    EXPECT_EQ(transfer.transferOptionViewModel->selectedFrequency.value(), "Monthly");
    EXPECT_FALSE(transfer.transferOptionViewModel->transferOptionModel.startDate);
    EXPECT_FALSE(wizard->nextButton->isEnabled());
}

// However the page empties a refused amount, its words and its warning go with it; the next
// amount typed is checked again.
TEST_F(STPWizardScreenTest, anAmountThePageEmptiesTakesItsWarningWithIt)
{
    using Emptying = std::function<void(MakeSTPViewController&, STPTransferOptionViewController&)>;
    // Each case is one way to make the page empty the amount. The checks before and after it are
    // the same for all, so a new way needs only a new entry.
    struct Case {
        char const* why;
        Emptying empty;
    };
    Case const cases[] = {
        { "Capital Appreciation, then Fixed",
            [this](MakeSTPViewController&, STPTransferOptionViewController& transfer) {
                ASSERT_TRUE(driver.tap(transfer.capitalAppreciationButton));
                ASSERT_TRUE(driver.tap(transfer.fixedAmountButton));
                settle();
            } },
        { "the frequency chosen again", [this](MakeSTPViewController&, STPTransferOptionViewController& transfer) {
             // Row 2 is the frequency already selected: choosing Monthly again still empties the
             // amount.
             pick(transfer, transfer.selectFrequencyTextField, 2);
         } },
        { "another target", [this](MakeSTPViewController& wizard, STPTransferOptionViewController&) {
             ASSERT_TRUE(driver.tap(wizard.previousButton));
             // The code and the limits are the same as before, so it is the act of taking a target
             // that empties the amount, not a difference in the scheme.
             pickTarget(wizard, "/scheme/ALL/stpenabled/false/false", monthlyTransferLimits);
             ASSERT_TRUE(driver.tap(wizard.nextButton));
             settle();
         } },
    };
    std::string const refused = "Minimum amount should be ₹ 1000.0";
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto wizard = showWizard(TransactType::stp);
        passSource(*wizard);
        pickTarget(*wizard, "/scheme/ALL/stpenabled/false/false", monthlyTransferLimits);
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        auto& transfer = page<STPTransferOptionViewController>(*wizard, 3);
        pick(transfer, transfer.selectFrequencyTextField, 2);
        replaceText(transfer.stpAmountTextField, "500");
        settle();
        // The warning must be there first, or its absence after the emptying would prove nothing.
        ASSERT_EQ(transfer.stpAmountTextField->warningLabel->text(), refused);

        c.empty(*wizard, transfer);
        EXPECT_EQ(transfer.stpAmountTextField->text(), "");
        // A label with no text and one with empty text both count as empty here.
        EXPECT_EQ(transfer.amountSpellLabel->text().value_or(""), "");
        EXPECT_EQ(transfer.stpAmountTextField->warningLabel->text().value_or(""), "") << "no warning under an empty amount";

        // The limit depends on the frequency, so if the emptying cleared that too, Monthly is
        // chosen again before the next amount is typed.
        if (transfer.selectFrequencyTextField->text().empty())
            pick(transfer, transfer.selectFrequencyTextField, 2);
        // 600 is also under 1000 but differs from 500, so the warning must come from checking this
        // new entry and not from the old one.
        replaceText(transfer.stpAmountTextField, "600");
        settle();
        EXPECT_EQ(transfer.stpAmountTextField->warningLabel->text(), refused) << "the next amount is checked";
    }
}

// Reopening also sets a target and loads its limits, which for an investor's own choice would
// empty the amount. The test shows that the saved amount survives this, and that the same target
// taken by hand afterwards still empties it.
TEST_F(STPWizardScreenTest, aReopenedPlanKeepsItsAmountUntilTheInvestorTakesAnotherTarget)
{
    // The daily case saves 10 installments and 1000 rupees, inside the count's 7 to 120 and above
    // the minimum of 500, so nothing saved is refused by these limits.
    Dict const dailyTransferLimits = { { "dailyMinAmt", 500 }, { "dailyMaxAmt", 100000 }, { "dailyAmtMultiples", 1 },
        { "dailyMinInstallmentNumber", 7 }, { "dailyMaxInstallmentNumber", 120 }, { "investmentOption", "GROWTH" } };
    struct Case {
        char const* why;
        Dict plan;
        Dict limits;
        // The amount as the field shows it: a saved number comes back as a decimal, so 1500 reads
        // 1500.0, while a typed 5000 stays as typed.
        std::string amount;
        std::string words;
        /// Chooses again what the reopened page asks for once more (the day and dates, or the count).
        std::function<void(STPTransferOptionViewController&)> completeAgain;
    };
    Case const cases[] = {
        { "monthly", { { "frequency", "OM" }, { "stpDay", "10" }, { "startDate", "10-Jan-2027" }, { "endDate", "10-Jul-2027" }, { "amount", 1500 } },
            monthlyTransferLimits, "1500.0", "One Thousand Five Hundred Rupees Only",
            [this](STPTransferOptionViewController& transfer) {
                // Row 2 is day 10, the day the plan was saved with, and the dates are the saved
                // ones too, so the plan is completed without changing it.
                pick(transfer, transfer.selectDayTextField, 2);
                transfer.selectedStartDate(date("10-Jan-2027"));
                transfer.selectedEndDate(date("10-Jul-2027"));
            } },
        { "daily", { { "frequency", "BZ" }, { "noOfInstallments", 10 }, { "amount", 1000 } },
            dailyTransferLimits, "1000.0", "One Thousand Rupees Only",
            [this](STPTransferOptionViewController& transfer) { replaceText(transfer.installmentTextField, "10"); } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        Dict saved = { { "id", "S-7" }, { "euinOpted", "N" }, { "folioNumber", "F1" }, { "sourceSchemeCode", "SRC1" },
            { "targetSchemeCode", "TGT1" }, { "stpType", "F" } };
        // Adds the case's own fields to those both plans share; a key present in both would take
        // the case's value.
        saved.update(c.plan);
        // Queued before the wizard is shown, as the saved target is looked up and its limits asked
        // without a tap in the list.
        script("/scheme/ALL/stpenabled/false/false", test::envelope(true, "OK",
            Dict { { "schemeList", Dict::array({ test::scheme("TGT1", "Beta Dividend Fund", "EQUITY") }) } }));
        script("/schemeValidation/stp", test::envelope(true, "OK", c.limits));
        auto wizard = showWizard(TransactType::stp, saved);
        ASSERT_NO_FATAL_FAILURE(passSavedSource(*wizard));
        auto& target = page<STPTargetSchemeViewController>(*wizard, 2);
        ASSERT_EQ(target.schemeNameLabel->text(), "Beta Dividend Fund") << "the saved target is found again";
        ASSERT_TRUE(wizard->nextButton->isEnabled());
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();

        auto& transfer = page<STPTransferOptionViewController>(*wizard, 3);
        EXPECT_EQ(transfer.stpAmountTextField->text(), c.amount);
        EXPECT_EQ(transfer.amountSpellLabel->text(), c.words);
        EXPECT_FALSE(wizard->nextButton->isEnabled()) << "the day and dates, or the count, are asked again";
        c.completeAgain(transfer);
        // Choosing the day and dates, or typing the count, must leave the amount and its words
        // alone, unlike choosing a frequency.
        EXPECT_EQ(transfer.amountSpellLabel->text(), c.words);
        EXPECT_EQ(transfer.stpAmountTextField->text(), c.amount);
        EXPECT_TRUE(wizard->nextButton->isEnabled()) << "Review takes the saved amount";

        // Another target, taken by the investor, still starts the amount afresh.
        ASSERT_TRUE(driver.tap(wizard->previousButton));
        // The same code as the saved target, so the emptied amount below comes from the investor's
        // choice and not from a different scheme or limits.
        pickTarget(*wizard, "/scheme/ALL/stpenabled/false/false", c.limits);
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        EXPECT_EQ(transfer.stpAmountTextField->text(), "");
        EXPECT_EQ(transfer.amountSpellLabel->text(), "");
        EXPECT_FALSE(wizard->nextButton->isEnabled());
    }
}

TEST_F(STPWizardScreenTest, theReviewShowsAWeeklyPlansDayOfTransfer)
{
    // In a weekly plan stpDay is a day of the week, and "2" is shown as Monday, which 06-Jan-2025
    // and 10-Feb-2025 both are. In a monthly plan the same field holds a day of the month, such as
    // 10.
    auto plan = STPRequestModel::fromDict(Dict::parse(R"({"euinOpted":"N","folioNumber":"F1","targetSchemeCode":"T1",
        "investmentOption":"DIVIDEND","dividendOption":"Y","amount":5000,"frequency":"OW","stpDay":"2","stpType":"F",
        "startDate":"06-Jan-2025","endDate":"10-Feb-2025"})"));
    auto review = instantiate<STPReviewViewController>(AppStoryboard::stpStory);
    review->initViewModel(plan);
    showRoot(review);
    settle();
    EXPECT_EQ(review->headerLabel->text(), "Make STP");
    ASSERT_EQ(review->tableView->numberOfRows(0), 4);
    auto row = std::dynamic_pointer_cast<ReviewTransferOptionTableViewCell>(review->cellForRowAt(*review->tableView, ui::IndexPath(3, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->amountLabel->text(), "₹  5000.0");
    EXPECT_EQ(row->dayOfTransferLabel->text(), "Monday");
    EXPECT_EQ(row->frequenceLabel->text(), "Weekly");
    // "F" reads as Fixed Amount here, where the flex plan's row reads Flex STP.
    EXPECT_EQ(row->typeLabel->text(), "Fixed Amount");

    script("/transaction/stp/approve", test::envelope(false, "Not now", Dict::object()));
    // Called on the review directly, so the terms pop-up is not opened and only the answer to the
    // approval is tested.
    review->agreeButtonClicked();
    settle();
    EXPECT_TRUE(isToastShown("Not now"));
    EXPECT_EQ(stack->topViewController(), review.get()) << "a refused approval keeps the review";
}

}
