// The STP wizard driven as a person would: its four pages, the target's limits and dividend
// choice, the transfer option, the saved id, the review, the terms and the approval.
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

using namespace plenwick;

namespace {

Dict const monthlyTransferLimits = { { "monMinAmt", 1000 }, { "monMaxAmt", 100000 }, { "monAmtMultiples", 1 },
    { "monMinInstallmentNumber", 6 }, { "monMaxInstallmentNumber", 120 }, { "investmentOption", "DIVIDEND" },
    { "dividendReinvestmentApplicable", false }, { "schemeType", "EQUITY" } };

class STPWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<MakeSTPViewController> showWizard(TransactType type)
    {
        auto wizard = instantiate<MakeSTPViewController>(AppStoryboard::stpStory);
        auto request = STPRequestModel::fromDict(Dict::object());
        request->transactionType = type;
        wizard->initViewModel(request);
        showRoot(wizard);
        settle();
        return wizard;
    }

    template<class Page>
    Page& page(MakeSTPViewController& wizard, size_t index)
    {
        return dynamic_cast<Page&>(*(*wizard.viewModel->orderedViewControllers)[index]);
    }

    /// Distributor (direct) and source pages passed, the source given as the page would hold it.
    void passSource(MakeSTPViewController& wizard)
    {
        script("/folio/active-list", test::envelope(true, "OK",
            Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" }, { "activeFlag", true } } }) } }));
        ASSERT_TRUE(driver.tap(wizard.nextButton));
        settle();
        auto& source = page<SourceSchemeViewController>(wizard, 1);
        ASSERT_TRUE(source.viewModel);
        auto model = SourceSchemeModel::fromDict(Dict { { "folioNumber", "F1" }, { "schemeCode", "SRC1" } });
        model.schemeName = "Alpha Equity Fund";
        source.viewModel->setSourceSchemeModel(model);
        wizard.nextButtonEnable(true);
        ASSERT_TRUE(driver.tap(wizard.nextButton));
    }

    void pickTarget(MakeSTPViewController& wizard, std::string const& listPath, Dict const& limits)
    {
        auto& target = page<STPTargetSchemeViewController>(wizard, 2);
        script(listPath, test::envelope(true, "OK",
            Dict { { "schemeList", Dict::array({ test::scheme("TGT1", "Beta Dividend Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(target.listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        script("/schemeValidation/stp", test::envelope(true, "OK", limits));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
    }

    void pick(STPTransferOptionViewController& transfer, CustomTextField* field, int row)
    {
        ASSERT_TRUE(driver.tap(field));
        driver.selectPickerRow(test::pickerOf(field), row);
        transfer.pickerViewDone(field);
        settle();
    }

    static dispatch::Time date(std::string const& text) { return *DateUtils().convertStringToDate(text); }
};

TEST_F(STPWizardScreenTest, aFlexPlanWalksItsPagesToAnApprovalThatCarriesTheSavedId)
{
    auto wizard = showWizard(TransactType::flexSTP);
    EXPECT_EQ(wizard->headerLabel->text(), "Make Flex STP");
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->previousButton->isHidden());
    passSource(*wizard);
    EXPECT_EQ(wizard->viewModel->stpRequestModel.sourceSchemeModel->folioNumber, "F1");
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Next  >");

    auto& target = page<STPTargetSchemeViewController>(*wizard, 2);
    EXPECT_EQ(target.transactionType, TransactType::flexSTP);
    EXPECT_EQ(target.isDistributor, false);
    EXPECT_EQ(target.folioNumber, "F1");
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    pickTarget(*wizard, "/scheme/ALL/flexstpenabled/false/false", monthlyTransferLimits);
    EXPECT_EQ(Dict::parse(lastRequest().body), (Dict { { "schemeCode", "TGT1" } })) << "a flex target has the plain limits";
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
    EXPECT_EQ(DateUtils().convertDateToString(months->minimumDate), "11-Dec-2026");
    EXPECT_EQ(months->selectedDay, "10");
    months->dismiss(false);
    settle();
    transfer.selectedStartDate(date("10-Jan-2027"));
    transfer.selectedEndDate(date("10-Jul-2027"));
    EXPECT_EQ(transfer.startDateTextField->text(), "10-Jan-2027");
    EXPECT_EQ(transfer.endDateTextField->text(), "10-Jul-2027");
    replaceText(transfer.stpAmountTextField, "999");
    EXPECT_EQ(transfer.stpAmountTextField->warningLabel->text(), "Minimum amount should be ₹ 1000.0");
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    replaceText(transfer.stpAmountTextField, "5000");
    EXPECT_EQ(transfer.amountSpellLabel->text(), "Five Thousand Rupees Only");
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    script("/transaction/stp/save", test::envelope(true, "Saved", Dict { { "transactionId", "S-101" } }));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    auto saved = Dict::parse(lastRequest().body);
    EXPECT_EQ(saved["stpType"], "T");
    EXPECT_EQ(saved["amount"], 5000.0);
    EXPECT_EQ(saved["stpDay"], "10");
    EXPECT_EQ(saved["frequency"], "OM");
    EXPECT_EQ(wizard->viewModel->stpRequestModel.transactionId, "S-101");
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
    auto row = std::dynamic_pointer_cast<ReviewTransferOptionTableViewCell>(review->cellForRowAt(*review->tableView, ui::IndexPath(3, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->amountLabel->text(), "₹  5000.0");
    EXPECT_EQ(row->typeLabel->text(), "Flex STP");

    script("/transaction/stp/save", test::envelope(true, "Saved", Dict { { "transactionId", "S-202" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_EQ(wizard->viewModel->stpRequestModel.transactionId, "S-202") << "the review's id goes back to the wizard";

    ASSERT_TRUE(driver.tap(review->submitButton));
    settle();
    auto* terms = dynamic_cast<TermsPopUpViewController*>(review->presentedViewController());
    ASSERT_NE(terms, nullptr);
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

TEST_F(STPWizardScreenTest, aNewTargetEmptiesTheTransferOptionButItsFrequency)
{
    auto wizard = showWizard(TransactType::stp);
    EXPECT_EQ(wizard->headerLabel->text(), "Make STP");
    passSource(*wizard);
    pickTarget(*wizard, "/scheme/ALL/stpenabled/false/false", monthlyTransferLimits);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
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
    pickTarget(*wizard, "/scheme/ALL/stpenabled/false/false", Dict { { "investmentOption", "GROWTH" } });
    EXPECT_EQ(page<STPTargetSchemeViewController>(*wizard, 2).viewModel->targetSchemeModel().dividendOption, "Z");
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    EXPECT_EQ(transfer.stpAmountTextField->text(), "");
    EXPECT_EQ(transfer.selectDayTextField->text(), "");
    EXPECT_EQ(transfer.startDateTextField->text(), "");
    EXPECT_EQ(transfer.transferOptionViewModel->selectedFrequency.value(), "Monthly");
    EXPECT_FALSE(transfer.transferOptionViewModel->transferOptionModel.startDate);
    EXPECT_FALSE(wizard->nextButton->isEnabled());
}

TEST_F(STPWizardScreenTest, theReviewShowsAWeeklyPlansDayOfTransfer)
{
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
    EXPECT_EQ(row->typeLabel->text(), "Fixed Amount");

    script("/transaction/stp/approve", test::envelope(false, "Not now", Dict::object()));
    review->agreeButtonClicked();
    settle();
    EXPECT_TRUE(isToastShown("Not now"));
    EXPECT_EQ(stack->topViewController(), review.get()) << "a refused approval keeps the review";
}

}
