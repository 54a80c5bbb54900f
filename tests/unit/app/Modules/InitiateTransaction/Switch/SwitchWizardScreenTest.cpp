// The switch wizard driven as a person would: a reopened switch through its four pages, the
// target's limits and dividend choice, the amount page's mode and limits, a refused Save, the
// review of a liquid target, the terms and the approval, against a scripted server.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/View/Cell/ReviewAmountTableViewCell.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/SelectAmountViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/SwitchReviewViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/TargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchTargetSchemeViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

Dict const switchableValue = { { "freeValueAmount", 150000 }, { "freeValueUnits", 150.5 } };

class SwitchWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<MakeSwitchViewController> showWizard(Dict const& saved)
    {
        auto wizard = instantiate<MakeSwitchViewController>(AppStoryboard::switchStory);
        wizard->viewModel = std::make_shared<MakeSwitchViewModel>(SwitchModel::fromDict(saved));
        showRoot(wizard);
        settle();
        return wizard;
    }

    template<class Page>
    Page& page(MakeSwitchViewController& wizard, size_t index)
    {
        return dynamic_cast<Page&>(*(*wizard.viewModel->orderedViewControllers)[index]);
    }

    void scriptSource(std::string const& code)
    {
        std::string path = "/folio/schemes";
        for (auto const& segment : folioSchemesSegments(TransactType::switchTrans))
            path += "/" + segment;
        script(path, test::envelope(true, "OK", Dict { { "schemes", Dict::array({ test::scheme(code, "Alpha Fund", "EQUITY") }) } }));
        // Asked as the page opens and again once the list has found the saved scheme.
        script("/transaction/folio/scheme-value", test::envelope(true, "OK", holding));
        script("/transaction/folio/scheme-value", test::envelope(true, "OK", holding));
    }

    /// A reopened switch out of scheme A walked through its source and target pages onto the
    /// amount page.
    SelectAmountViewController& toAmountPage(MakeSwitchViewController& wizard)
    {
        scriptSource("A");
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        script("/scheme/ALL/switchenabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("C", "Gamma Liquid Fund", "LIQUID") }) } }));
        script("/schemeValidation/switch", test::envelope(true, "OK", Dict { { "investmentOption", "GROWTH" } }));
        wizard.nextButtonEnable(true);
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        script("/schemeValidation/switch", test::envelope(true, "OK", Dict { { "navValue", 10 } }));
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        return page<SelectAmountViewController>(wizard, 3);
    }

    /// The holding the source page is answered with.
    Dict holding = switchableValue;
};

TEST_F(SwitchWizardScreenTest, aReopenedUnitsSwitchWalksItsPagesToTheApproval)
{
    auto wizard = showWizard(Dict::parse(R"({"folioNumber":"F1","switchOutSchemeCode":"A","switchInSchemeCode":"B",
        "targetScheme":"C","transactionId":"T5","id":"Z9","amount":0,"units":12.5,"euinOpted":"N"})"));
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->previousButton->isHidden());

    scriptSource("A");
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& source = page<SourceSchemeViewController>(*wizard, 1);
    EXPECT_EQ(source.isDistributor, false);
    ASSERT_TRUE(source.viewModel);
    EXPECT_EQ(source.viewModel->sourceSchemeModel().folioNumber, "F1");
    EXPECT_EQ(source.viewModel->sourceSchemeModel().schemeCode, "A");

    script("/scheme/ALL/switchenabled/false/false",
        test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("C", "Gamma Liquid Fund", "LIQUID") }) } }));
    script("/schemeValidation/switch",
        test::envelope(true, "OK", Dict { { "investmentOption", "DIVIDEND" }, { "dividendReinvestmentApplicable", false } }));
    wizard->nextButtonEnable(true);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& target = page<TargetSchemeViewController>(*wizard, 2);
    EXPECT_EQ(target.isDistributor, false);
    EXPECT_EQ(target.viewModel->folio(), "F1");
    EXPECT_EQ(Dict::parse(lastRequest().body), Dict::parse(R"({"schemeCode":"C","folioNo":"F1","switchOutSchemeCode":"A"})"));
    EXPECT_TRUE(target.payoutButton->isSelected());
    EXPECT_FALSE(target.reinveestButton->isEnabled());
    EXPECT_EQ(target.viewModel->targetSchemeModel().dividendOption, "N");
    EXPECT_EQ(target.schemeNameLabel->text(), "Gamma Liquid Fund");
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    script("/schemeValidation/switch", test::envelope(true, "OK", Dict { { "navValue", 10 } }));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& amount = page<SelectAmountViewController>(*wizard, 3);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    EXPECT_EQ(Dict::parse(lastRequest().body), Dict::parse(R"({"schemeCode":"A","folioNo":"F1"})"));
    EXPECT_TRUE(amount.unitButton->isSelected());
    EXPECT_FALSE(amount.amountButton->isSelected());
    EXPECT_EQ(amount.valueTextField->text(), "12.5");
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    replaceText(amount.valueTextField, "150.6");
    EXPECT_EQ(amount.valueTextField->warningLabel->text(), "Units cannot exceed clear units available to switch");
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    replaceText(amount.valueTextField, "12.5");

    // Leaving "all units" for another mode leaves no "all free units" behind.
    ASSERT_TRUE(driver.tap(amount.allUnits));
    EXPECT_TRUE(amount.viewModel->selectAmountModel().isAllFreeUnits);
    ASSERT_TRUE(driver.tap(amount.unitButton));
    EXPECT_FALSE(amount.viewModel->selectAmountModel().isAllFreeUnits);
    replaceText(amount.valueTextField, "12.5");

    script("/transaction/switch/save", test::envelope(false, "Busy", Dict::object()));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_TRUE(isToastShown("Busy"));
    EXPECT_EQ(Dict::parse(lastRequest().body)["id"], "T5");
    EXPECT_EQ(wizard->viewModel->switchRequestModel.transactionId, "T5");
    EXPECT_EQ(wizard->viewModel->currentIndex.value(), 3);

    // Back from the exit load statement the limits are not asked again; back from a page they are.
    auto asked = requestsTo("/schemeValidation/switch").size();
    amount.isWebViewOpen = true;
    amount.viewWillAppear(false);
    settle();
    EXPECT_EQ(requestsTo("/schemeValidation/switch").size(), asked);
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    script("/schemeValidation/switch", test::envelope(true, "OK", Dict { { "navValue", 10 } }));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_EQ(requestsTo("/schemeValidation/switch").size(), asked + 1);

    // A liquid target opens the review at once, whatever the hour.
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto* review = dynamic_cast<SwitchReviewViewController*>(stack->topViewController());
    ASSERT_NE(review, nullptr);
    ASSERT_EQ(review->tableView->numberOfRows(0), 4);
    auto row = std::dynamic_pointer_cast<ReviewAmountTableViewCell>(review->cellForRowAt(*review->tableView, ui::IndexPath(3, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->unitLabel->text(), "12.5 Units");

    script("/transaction/switch/approve", test::envelope(true, "Done", Dict { { "data", "REF-9" } }));
    review->agreeButtonClicked();
    settle();
    auto approval = Dict::parse(lastRequest().body);
    EXPECT_EQ(approval["id"], "T5");
    EXPECT_EQ(approval["switchInSchemeCode"], "C");
    EXPECT_EQ(approval["dividendOption"], "N");
    EXPECT_EQ(approval["units"], 12.5);
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->transactionLabel->text(), "You have successfully initiated a Switch Transaction.");
}

// Started from a holding, the target is the holding's own scheme: the server refuses it, and the
// page says so and does not go on until another is taken.
TEST_F(SwitchWizardScreenTest, aTargetTheServerRefusesKeepsNextGreyAndSaysWhy)
{
    auto const refusal = "The target scheme cannot be the scheme switched out of in the same folio.";
    auto wizard = showWizard(Dict::parse(R"({"folioNumber":"F1","schemeCode":"A","euinOpted":"N"})"));
    scriptSource("A");
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    script("/scheme/ALL/switchenabled/false/false", test::envelope(true, "OK",
        Dict { { "schemeList", Dict::array({ test::scheme("A", "Alpha Fund", "EQUITY"), test::scheme("C", "Gamma Liquid Fund", "LIQUID") }) } }));
    script("/schemeValidation/switch", test::envelope(false, refusal, Dict::object()));
    wizard->nextButtonEnable(true);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& target = page<TargetSchemeViewController>(*wizard, 2);
    EXPECT_EQ(Dict::parse(lastRequest().body), Dict::parse(R"({"schemeCode":"A","folioNo":"F1","switchOutSchemeCode":"A"})"));
    EXPECT_EQ(target.schemeNameLabel->text(), "Alpha Fund");
    EXPECT_TRUE(isToastShown(refusal));
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    EXPECT_FALSE(driver.tap(wizard->nextButton));
    EXPECT_EQ(wizard->viewModel->currentIndex.value(), 2);

    // Back on the page with the same target, the refusal is said again while Next stays grey.
    auto const asks = requestsTo("/schemeValidation/switch").size();
    test::refusalSaidAgain(*this, *wizard, "/schemeValidation/switch", refusal);

    SchemeModel other;
    other.schemeCode = "C";
    other.schemeName = "Gamma Liquid Fund";
    other.schemeType = "LIQUID";
    script("/schemeValidation/switch", test::envelope(true, "OK", Dict { { "investmentOption", "GROWTH" } }));
    target.didSelectScheme(other);
    settle();
    EXPECT_TRUE(wizard->nextButton->isEnabled()) << "another target goes on";

    // A target checked for this source is not asked again as the page shows again.
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    settle();
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_EQ(wizard->viewModel->currentIndex.value(), 2);
    EXPECT_EQ(requestsTo("/schemeValidation/switch").size(), asks + 2) << "the refused one's, then the new target's";
    EXPECT_TRUE(wizard->nextButton->isEnabled());
}

TEST_F(SwitchWizardScreenTest, unitsTheServerSentGoBackAsReceivedHoweverManyDecimals)
{
    for (auto const* units : { "150.125", "150.1234", "150.12345" }) {
        SCOPED_TRACE(units);
        auto const received = std::stod(units);
        holding = Dict { { "freeValueAmount", 150000 }, { "freeValueUnits", received } };
        auto wizard = showWizard(Dict { { "folioNumber", "F1" }, { "switchOutSchemeCode", "A" }, { "switchInSchemeCode", "C" },
            { "targetScheme", "C" }, { "amount", 0 }, { "units", received }, { "euinOpted", "N" } });
        auto& amount = toAmountPage(*wizard);
        EXPECT_EQ(amount.valueTextField->text(), units);
        EXPECT_EQ(amount.valueTextField->warningLabel->text().value_or(""), "");
        EXPECT_TRUE(wizard->nextButton->isEnabled()) << "a reopened switch's units";

        ASSERT_TRUE(driver.tap(amount.allUnits));
        EXPECT_TRUE(wizard->nextButton->isEnabled()) << "all free units";
        EXPECT_EQ(amount.viewModel->selectAmountModel().units, received);
        script("/transaction/switch/save", test::envelope(true, "Saved", Dict::object()));
        ASSERT_TRUE(driver.tap(wizard->saveButton));
        settle();
        EXPECT_EQ(Dict::parse(lastRequest().body)["units"], received);

        ASSERT_TRUE(driver.tap(amount.unitButton));
        replaceText(amount.valueTextField, units);
        EXPECT_EQ(amount.valueTextField->warningLabel->text().value_or(""),
            std::string(units).size() > 7 ? "Units can have at most 3 decimals" : "")
            << "what the investor types keeps its rule";
    }
}

}
