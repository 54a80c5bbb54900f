// The SWP wizard driven as a person would: the withdrawal scheme, the withdrawal option with the
// scheme's limits, the payout bank (kept only for the same folio and scheme), the review, the
// terms and the approval.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/DateUtils.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPReviewViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Written with the keys the bank reader expects. The approval test finds these values again under
// the keys of the request body.
Dict const someBank = { { "accountNo", "000123456789" }, { "bankName", "Some Bank" }, { "branchName", "MG Road" }, { "primaryFlag", false },
    { "payoutId", "P1" }, { "ifscCode", "ABCD0123456" }, { "accountType", "SB" } };

class SWPWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<MakeSWPViewController> showWizard()
    {
        // The source page asks for the folios as it opens, under its own overlay; none comes
        // back, so no folio picker opens over the bar (the tests give the source as the page would).
        script("/folio/active-list", test::envelope(true, "OK", Dict { { "folioList", Dict::array() } }));
        // The folio reply is scripted above before the wizard is shown, because the request goes
        // out as the page opens.
        auto wizard = instantiate<MakeSWPViewController>(AppStoryboard::swpStory);
        showRoot(wizard);
        settle();
        return wizard;
    }

    // Pages are found by their place in the wizard: 0 the source scheme, 1 the withdrawal option,
    // 2 the bank. The cast is to a reference, so a wrong index or type throws and does not give a
    // null page.
    template<class Page>
    Page& page(MakeSWPViewController& wizard, size_t index)
    {
        return dynamic_cast<Page&>(*(*wizard.viewModel->orderedViewControllers)[index]);
    }

    /// The source page holding the folio and scheme as the page would, then Next with the
    /// scheme's limits answered.
    SWPTransferOptionViewController& toTransferPage(MakeSWPViewController& wizard, std::string const& folio, std::string const& code,
        Dict const& limits = { { "investmentOption", "GROWTH" } })
    {
        auto& source = page<SourceSchemeViewController>(wizard, 0);
        EXPECT_TRUE(source.viewModel);
        auto model = SourceSchemeModel::fromDict(Dict { { "folioNumber", folio }, { "schemeCode", code } });
        // The name is set separately because the reader does not take schemeName from a
        // dictionary.
        model.schemeName = "Gamma Fund";
        source.viewModel->setSourceSchemeModel(model);
        // The model was put in directly and not through the page's fields, so the button is
        // enabled by hand before it can be tapped.
        wizard.nextButtonEnable(true);
        // The limits are asked for by the tap on Next, so their reply has to be scripted before
        // it.
        script("/schemeValidation/swp", test::envelope(true, "OK", limits));
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        return page<SWPTransferOptionViewController>(wizard, 1);
    }

    /// Next from the transfer page (complete or not), a bank list answered when one is asked.
    SelectBankViewController& toBankPage(MakeSWPViewController& wizard)
    {
        // Scripted on each visit, although the wizard may keep the earlier bank and ask for
        // nothing. Tests that care count the requests instead.
        script("/folio/scheme/bankList", test::envelope(true, "OK", Dict { { "bankList", Dict::array({ someBank }) } }));
        wizard.nextButtonEnable(true);
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        return page<SelectBankViewController>(wizard, 2);
    }

    // Presses Done without turning the wheel, which takes the row the picker opens on; the
    // scripted list holds just one bank.
    void chooseFirstBank(SelectBankViewController& bank)
    {
        bank.bankTextField->becomeFirstResponder();
        bank.pickerViewDone();
        settle();
    }

    // Goes the way a person would: tapping opens the picker, a row is turned to, and Done confirms
    // it. Rows count from zero, so row 14 of the day picker is day 15. A failed tap ends only this
    // helper, with the failure recorded.
    void pick(SWPTransferOptionViewController& transfer, CustomTextField* field, int row)
    {
        ASSERT_TRUE(driver.tap(field));
        driver.selectPickerRow(test::pickerOf(field), row);
        transfer.pickerViewDone(field);
        settle();
    }

    // Taps Previous until the first page is reached. The assertion also leaves the loop if the
    // button cannot be tapped, so a stuck wizard does not turn it into an endless one.
    void backToSource(MakeSWPViewController& wizard)
    {
        while (wizard.viewModel->currentIndex.value() > 0)
            ASSERT_TRUE(driver.tap(wizard.previousButton));
        settle();
    }

    static dispatch::Time date(std::string const& text) { return *DateUtils().convertStringToDate(text); }
};

// Walks the whole wizard once and checks Next at each page, since its title and enabled state are
// how the pages tell the person what is still needed.
TEST_F(SWPWizardScreenTest, aCapitalAppreciationPlanIsApprovedWithExactlyItsKeys)
{
    auto wizard = showWizard();
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->previousButton->isHidden());
    auto& transfer = toTransferPage(*wizard, "F2", "S9");
    // Moving forward is what asks for the limits, and the request carries the scheme code alone,
    // without the folio.
    EXPECT_EQ(Dict::parse(lastRequest().body), (Dict { { "schemeCode", "S9" } }));
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Next  >");
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    EXPECT_TRUE(transfer.fixedAmountButton->isSelected());
    // The day stays locked until a frequency is chosen.
    EXPECT_FALSE(transfer.selectDayTextField->isEnabled());
    // Without a frequency a date field opens no calendar, and takes no typing either.
    for (auto* field : { transfer.startDateTextField.get(), transfer.endDateTextField.get() }) {
        driver.tap(field);
        EXPECT_FALSE(field->isFirstResponder());
        EXPECT_FALSE(driver.type(field, "01-Jan-2026"));
        EXPECT_EQ(field->text(), "");
    }

    ASSERT_TRUE(driver.tap(transfer.capitalAppreciationButton));
    EXPECT_TRUE(transfer.stpAmountTextField->isHidden());
    // Row 0 is Quarterly here and not Monthly, because the type was switched first and capital
    // appreciation does not offer Monthly.
    pick(transfer, transfer.selectFrequencyTextField, 0);
    EXPECT_EQ(transfer.selectFrequencyTextField->text(), "Quarterly");
    pick(transfer, transfer.selectDayTextField, 14);
    EXPECT_EQ(transfer.selectDayTextField->text(), "15");
    EXPECT_TRUE(transfer.startDateTextField->isEnabled());
    // The dates are handed to the page's calendar callbacks directly. The order matters: the day
    // unlocks the start field, and the start unlocks the end field.
    transfer.selectedStartDate(date("15-Apr-2025"));
    EXPECT_TRUE(transfer.endDateTextField->isEnabled());
    transfer.selectedEndDate(date("15-Jan-2026"));
    EXPECT_EQ(transfer.endDateTextField->text(), "15-Jan-2026");
    // The page is complete with no amount typed, because capital appreciation brings its own 300.
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    auto& bank = toBankPage(*wizard);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    // Unlike the limits, the bank list depends on the folio as well as the scheme, which is why
    // both decide later whether a bank may be kept.
    EXPECT_EQ(Dict::parse(lastRequest().body), (Dict { { "schemeCode", "S9" }, { "folioNumber", "F2" } }));
    // The helper had enabled Next in order to get here, so finding it disabled shows that the bank
    // page sets the button again on arrival.
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    chooseFirstBank(bank);
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    // The review is pushed onto the navigation stack and is not a fourth page of the wizard, so
    // the wizard's index stays at 2.
    auto* review = dynamic_cast<SWPReviewViewController*>(stack->topViewController());
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(wizard->viewModel->currentIndex.value(), 2) << "the review leaves the wizard on its last page";
    ASSERT_EQ(review->tableView->numberOfRows(0), 3);
    // The middle one of the three rows shows the withdrawal option.
    auto row = std::dynamic_pointer_cast<ReviewTransferOptionTableViewCell>(review->cellForRowAt(*review->tableView, ui::IndexPath(1, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->typeLabel->text(), "Capital Appreciation");
    // The review hides the amount for this type, although 300 is still sent in the approval below.
    EXPECT_TRUE(row->amountView->isHidden());

    ASSERT_TRUE(driver.tap(review->submitButton));
    settle();
    // The terms are presented over the review, so they are looked for there and not at the top of
    // the stack.
    auto* terms = dynamic_cast<TermsPopUpViewController*>(review->presentedViewController());
    ASSERT_NE(terms, nullptr);
    script("/transaction/swp/approve", test::envelope(true, "Done", Dict { { "data", "SWP-REF-1" } }));
    terms->agreeBtnAction();
    settle();
    // Exactly one approval may go out for one agreement.
    ASSERT_EQ(requestsTo("/transaction/swp/approve").size(), 1U);
    auto approved = Dict::parse(requestsTo("/transaction/swp/approve").back().body);
    // The key cannot be known beforehand, so only its length is checked, 36 characters as in a
    // UUID written out with hyphens. It is then removed so that the rest can be compared as a
    // whole.
    EXPECT_EQ(dict::string(approved, "idempotencyKey").value_or("").size(), 36u) << "the review's approval key";
    approved.erase("idempotencyKey");
    EXPECT_EQ(approved,
        Dict::parse(R"({"formType":"SWP","folioNumber":"F2","schemeCode":"S9","schemeName":"Gamma Fund","amount":300,"toDate":"15-Jan-2026",)"
        R"("startDate":"15-Apr-2025","swpType":"V","swpDay":"15","frequency":"Q","accountNumber":"000123456789","bankName":"Some Bank",)"
        R"("branchName":"MG Road","primaryBankFlag":false,"payoutId":"P1","ifscCode":"ABCD0123456"})"));
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->transactionLabel->text(), "You have successfully initiated a Systematic Withdrawal Advantage Plan Transaction.");
}

// A payout bank belongs to one folio and scheme together, so a change of either must drop it and
// ask for the list again.
TEST_F(SWPWizardScreenTest, theBankIsKeptOnlyForTheSameFolioAndScheme)
{
    auto wizard = showWizard();
    toTransferPage(*wizard, "F2", "S9");
    // Chooses a bank for F2 and S9, giving the first step below something to drop.
    chooseFirstBank(toBankPage(*wizard));
    ASSERT_EQ(requestsTo("/folio/scheme/bankList").size(), 1U);

    struct Step {
        char const* why;
        char const* folio;
        char const* code;
        bool fetches;
    };
    // The order matters, since each step is measured against the one before. The first changes the
    // scheme from S9 to S10, the second changes nothing, and the third keeps S10 but moves from
    // folio F2 to F3.
    Step const steps[] = {
        { "another scheme", "F2", "S10", true },
        { "the same folio and scheme", "F2", "S10", false },
        { "the same scheme in another folio", "F3", "S10", true },
    };
    for (auto const& step : steps) {
        SCOPED_TRACE(step.why);
        // Counted before the move, so each step checks only the requests it adds itself.
        auto asked = requestsTo("/folio/scheme/bankList").size();
        auto limitsAsked = requestsTo("/schemeValidation/swp").size();
        backToSource(*wizard);
        toTransferPage(*wizard, step.folio, step.code);
        EXPECT_EQ(requestsTo("/schemeValidation/swp").size(), limitsAsked + 1) << "each forward move asks for the limits";
        auto& bank = toBankPage(*wizard);
        EXPECT_EQ(requestsTo("/folio/scheme/bankList").size(), asked + (step.fetches ? 1 : 0));
        if (step.fetches) {
            EXPECT_FALSE(bank.viewModel->bankModel.bankName) << "the bank of the earlier choice is dropped";
            EXPECT_FALSE(wizard->nextButton->isEnabled());
            // Chosen again so that the next step also starts with a bank that can be kept or
            // dropped.
            chooseFirstBank(bank);
        } else {
            // The same choice keeps the bank without a new request, even though the person went
            // back to the first page.
            EXPECT_EQ(bank.viewModel->bankModel.bankName, "Some Bank");
        }
    }
}

// Capital appreciation is chosen under a growth scheme and then becomes unavailable, so the page
// has to undo a choice that was valid when it was made.
TEST_F(SWPWizardScreenTest, aDividendSchemeTurnsCapitalAppreciationIntoAFixedAmount)
{
    auto wizard = showWizard();
    auto& transfer = toTransferPage(*wizard, "F2", "S9");
    ASSERT_TRUE(driver.tap(transfer.capitalAppreciationButton));
    // Choosing Quarterly completes the earlier choice and leaves the automatic 300 in the model.
    pick(transfer, transfer.selectFrequencyTextField, 0);
    backToSource(*wizard);
    toTransferPage(*wizard, "F2", "S9D", Dict { { "investmentOption", "DIVIDEND" }, { "quarterlyMinAmt", 3000 } });
    // The reference taken earlier still serves, because the wizard keeps its page objects while
    // moving back and forth.
    EXPECT_FALSE(transfer.capitalAppreciationButton->isEnabled());
    EXPECT_TRUE(transfer.fixedAmountButton->isSelected());
    EXPECT_FALSE(transfer.stpAmountTextField->isHidden());
    EXPECT_EQ(transfer.transferOptionViewModel->transferOptionModel.swpType, "F");
    // The frequency is emptied with the change of type, although Quarterly is also offered for a
    // fixed amount and the new limits even hold a quarterly minimum.
    EXPECT_EQ(transfer.selectFrequencyTextField->text(), "");
    EXPECT_FALSE(transfer.transferOptionViewModel->transferOptionModel.amount) << "the 300 of capital appreciation is not kept";
}

// The limits are asked for again on each move forward, so their mere arrival must not cost the
// person the end date; only a different window does.
TEST_F(SWPWizardScreenTest, theEndDateStaysThroughPreviousAndNextWhileItsWindowStays)
{
    Dict const limits = { { "investmentOption", "GROWTH" }, { "monMinAmt", 1000 }, { "monAmtMultiples", 100 },
        { "monMinInstallmentNumber", 6 }, { "monMaxInstallmentNumber", 12 } };
    Dict longerPlans = limits;
    // With a start of 15 April, 6 to 12 instalments give an end from 15 September 2025 to 15 March
    // 2026. A maximum of 24 moves the latest end to 15 March 2027. The chosen 15 October lies
    // inside both windows, so it is the moved window that empties it and not a date out of range.
    longerPlans["monMaxInstallmentNumber"] = 24;
    struct Case {
        char const* why;
        char const* code;
        Dict limits;
        bool keeps;
    };
    Case const cases[] = {
        { "the same scheme's limits again", "S9", limits, true },
        { "another scheme whose limits give the same window", "S10", limits, true },
        { "another scheme whose limits move the window", "S11", longerPlans, false },
    };
    for (auto const& step : cases) {
        SCOPED_TRACE(step.why);
        // Each case opens a new wizard, so nothing chosen in the one before carries over.
        auto wizard = showWizard();
        auto& transfer = toTransferPage(*wizard, "F2", "S9", limits);
        // Row 0 is Monthly here, because the page opens on a fixed amount.
        pick(transfer, transfer.selectFrequencyTextField, 0);
        ASSERT_EQ(transfer.selectFrequencyTextField->text(), "Monthly");
        // 1100 is over the minimum of 1000 and a multiple of 100, so the amount stays valid under
        // all three sets of limits.
        ASSERT_TRUE(driver.type(transfer.stpAmountTextField, "1100"));
        pick(transfer, transfer.selectDayTextField, 14);
        transfer.selectedStartDate(date("15-Apr-2025"));
        transfer.selectedEndDate(date("15-Oct-2025"));
        settle();
        ASSERT_TRUE(wizard->nextButton->isEnabled());

        backToSource(*wizard);
        toTransferPage(*wizard, "F2", step.code, step.limits);
        // The start date and the amount stay in all three cases; only the end depends on the
        // window.
        EXPECT_EQ(transfer.startDateTextField->text(), "15-Apr-2025");
        EXPECT_EQ(transfer.stpAmountTextField->text(), "1100");
        EXPECT_EQ(transfer.endDateTextField->text(), step.keeps ? "15-Oct-2025" : "");
        EXPECT_EQ(transfer.transferOptionViewModel->transferOptionModel.endDate,
            step.keeps ? std::optional<std::string>("15-Oct-2025") : std::nullopt);
        // The helper enabled Next before its tap, so the state seen here was set on arrival: a
        // plan that lost its end date cannot go on.
        EXPECT_EQ(wizard->nextButton->isEnabled(), step.keeps);
    }
}

}
