// The SIP wizard driven as a person would: its titles, what each page copies into the request,
// its saves and their ids, and the instalment page following a changed scheme.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipReviewViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

class SipWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<MakeSipViewController> showWizard()
    {
        auto wizard = instantiate<MakeSipViewController>(AppStoryboard::sipStory);
        wizard->viewModel = std::make_shared<MakeSipViewModel>(std::nullopt);
        wizard->viewModel->requestModel.folioId = "F1";
        wizard->isSavedTransaction = true; // no previous distributor to look up
        showRoot(wizard);
        settle();
        return wizard;
    }

    template<class Page>
    Page& page(MakeSipViewController& wizard, size_t index)
    {
        return dynamic_cast<Page&>(*(*wizard.viewModel->orderedViewControllers)[index]);
    }

    void chooseScheme(MakeSipViewController& wizard, std::string const& code)
    {
        script("/scheme/ALL/sipenabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme(code, code + " Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(page<SipSchemeViewController>(wizard, 1).listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        script("/schemeValidation/sip", test::envelope(true, "OK", Dict { { "isGrowth", true } }));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
    }

    void toInstalments(MakeSipViewController& wizard)
    {
        script("/nonBusinessDate?schemeCode=S1", test::envelope(true, "OK", Dict::object()));
        script("/nonBusinessDate?schemeCode=S2", test::envelope(true, "OK", Dict::object()));
        // The payment part asks for its mandate lists; none is offered here.
        script("/folio/otm", test::envelope(false, "No mandates"));
        script("/bank/list/sip", test::envelope(false, "No banks"));
        ASSERT_TRUE(driver.tap(wizard.nextButton));
        settle();
    }
};

TEST_F(SipWizardScreenTest, pagesTurnWithTheirTitlesAndOnlyTheShownPageIsCopied)
{
    auto wizard = showWizard();
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->previousButton->isHidden());
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Next  >");
    EXPECT_EQ(wizard->viewModel->requestModel.distributorModel->euinOpted, "N");
    EXPECT_FALSE(wizard->nextButton->isEnabled()) << "no scheme yet";
    chooseScheme(*wizard, "S1");
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    EXPECT_FALSE(wizard->viewModel->requestModel.schemeModel->schemeCode) << "not copied before Next or Save";

    toInstalments(*wizard);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    EXPECT_EQ(wizard->viewModel->requestModel.schemeModel->schemeCode, "S1");
    EXPECT_EQ(wizard->viewModel->requestModel.schemeModel->dividendOption, "Z");
    auto& instalments = page<SipInstallmentViewController>(*wizard, 2);
    ASSERT_TRUE(instalments.viewModel);
    EXPECT_EQ(instalments.viewModel->schemeCode, "S1");
    ASSERT_TRUE(instalments.viewModel->schemeValidationModel);
    EXPECT_TRUE(instalments.viewModel->schemeValidationModel->isGrowth.value_or(false));

    script("/transaction/sip/save", test::envelope(true, "Saved", Dict { { "transactionId", "T1" } }));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    auto body = Dict::parse(requestsTo("/transaction/sip/save").back().body);
    EXPECT_EQ(body["schemeCode"], "S1");
    EXPECT_EQ(body["frequency"], "OM");
    EXPECT_EQ(body["bankDetailsForECS"]["paymentOption"], "EC");
    EXPECT_FALSE(body.contains("id"));
    EXPECT_EQ(wizard->viewModel->requestModel.transactionId, "T1");
    EXPECT_TRUE(isToastShown("Saved"));

    script("/transaction/sip/save", test::envelope(true, "Saved", Dict::object()));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_EQ(Dict::parse(requestsTo("/transaction/sip/save").back().body)["id"], "T1");
    EXPECT_EQ(wizard->viewModel->requestModel.transactionId, "T1") << "a reply without an id keeps it";
}

TEST_F(SipWizardScreenTest, ofTwoQuickSavesOnlyTheSecondReplyCounts)
{
    auto wizard = showWizard();
    auto slow = test::envelope(true, "First", Dict { { "transactionId", "T1" } });
    slow.delay = 5;
    auto quick = test::envelope(true, "Second", Dict { { "transactionId", "T2" } });
    quick.delay = 1;
    script("/transaction/sip/save", slow);
    script("/transaction/sip/save", quick);
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    // The overlay covers the bar while a save runs; a second tap can only come from the code.
    wizard->saveButton->sendActions(ui::ControlEvent::TouchUpInside);
    driver.advance(10);
    settle();
    EXPECT_EQ(requestsTo("/transaction/sip/save").size(), 2u);
    EXPECT_EQ(wizard->viewModel->requestModel.transactionId, "T2");
    EXPECT_FALSE(isToastShown("First"));
}

TEST_F(SipWizardScreenTest, backFromTheInstalmentPageAChangedSchemesDatesAreFetched)
{
    auto wizard = showWizard();
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    chooseScheme(*wizard, "S1");
    toInstalments(*wizard);
    EXPECT_EQ(requestsTo("/nonBusinessDate?schemeCode=S1").size(), 1u);
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    settle();
    chooseScheme(*wizard, "S2");
    toInstalments(*wizard);
    EXPECT_EQ(requestsTo("/nonBusinessDate?schemeCode=S2").size(), 1u);
    EXPECT_EQ(page<SipInstallmentViewController>(*wizard, 2).viewModel->schemeCode, "S2");

    EXPECT_FALSE(driver.tap(wizard->nextButton)) << "Review is not offered while the page is incomplete";
    settle();
    EXPECT_EQ(stack->topViewController(), wizard.get());
    wizard->nextButtonEnable(true);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto* review = dynamic_cast<SipReviewViewController*>(stack->topViewController());
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->viewModel->sipRequestModel.schemeModel->schemeCode, "S2");
}

}
