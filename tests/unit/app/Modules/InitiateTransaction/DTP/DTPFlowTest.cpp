// The DTP flow: its body on the wire, the target page's dividend rule as the buttons show it,
// the wizard's pages and saved id, the review of three rows and the approval.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/DTPDataController.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "app/Modules/InitiateTransaction/DTP/View/DTPReviewViewController.h"
#include "app/Modules/InitiateTransaction/DTP/View/DTPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPTargetSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Reads a plan from a dictionary and writes it back as a request body, so a key lost or renamed on
// either side shows as a difference. The input holds both sourceSchemeCode A and sourceScheme C:
// the body must carry C under sourceScheme, drop sourceSchemeCode, and gain the formType that the
// input never had.
TEST(DTPBodyTest, aRebuiltPlanSendsItsCodesAsTextUnderTheDTPKeys)
{
    auto request = DTPRequestModel::fromDict(Dict::parse(R"({"id":"D7","folioNumber":"F1","sourceSchemeCode":"A",
        "sourceScheme":"C","targetScheme":"T1","dividendOption":"Y","investmentOption":"DIVIDEND","brokerCode":"ARN-1",
        "euinOpted":"Y"})"));
    ASSERT_TRUE(request);
    EXPECT_EQ(DTPDataController::requestDictionary(*request),
        Dict::parse(R"({"formType":"DTP","id":"D7","brokerCode":"ARN-1","euinOpted":"Y","folioNumber":"F1",
            "sourceScheme":"C","targetScheme":"T1","dividendOption":"Y","investmentOption":"DIVIDEND"})"));

    // Fields that were not given are left out of the body, not sent as empty text, so an empty
    // dictionary comes down to the form type alone.
    EXPECT_EQ(DTPDataController::requestDictionary(*DTPRequestModel::fromDict(Dict::object())), Dict::parse(R"({"formType":"DTP"})"));
    // A holding names its scheme under schemeCode, and that one S1 has to come out under both
    // scheme keys.
    auto holding = DTPRequestModel::fromDict(Dict { { "folioNumber", "F1" }, { "schemeCode", "S1" } });
    EXPECT_EQ(DTPDataController::requestDictionary(*holding),
        Dict::parse(R"({"formType":"DTP","folioNumber":"F1","sourceScheme":"S1","targetScheme":"S1"})"))
        << "a holding fills source and target alike";
    EXPECT_FALSE(holding->isFromFavorite);
}

// The helpers build on each other: showWizard opens the flow, passSource walks it to the target
// page, pickTarget chooses a scheme there and openReview does all of that and goes on to the
// review. Each reply is scripted before the tap that needs it, and settle then lets the page
// handle it before anything is checked.
class DTPFlowTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<MakeDTPViewController> showWizard()
    {
        auto wizard = instantiate<MakeDTPViewController>(AppStoryboard::dtpStory);
        // The view model is set up before the wizard is shown, so the pages exist by the time the
        // tests reach into them.
        wizard->initViewModel(std::nullopt);
        showRoot(wizard);
        settle();
        return wizard;
    }

    DTPTargetSchemeViewController& target(MakeDTPViewController& wizard)
    {
        // The wizard's pages are held in order: distributor at 0, source at 1, target at 2.
        // Casting to a reference throws if another page stands at that index, so a changed order
        // fails here and not in some later check.
        return dynamic_cast<DTPTargetSchemeViewController&>(*(*wizard.viewModel->orderedViewControllers)[2]);
    }

    /// Distributor (direct) and source pages passed, the source given as the page would hold it.
    void passSource(MakeDTPViewController& wizard)
    {
        script("/folio/active-list", test::envelope(true, "OK",
            Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" }, { "activeFlag", true } } }) } }));
        // Next can be tapped at once because a new transaction starts as direct, which is already
        // valid. A failed ASSERT leaves only this helper, not the test that called it, so later
        // failures in the same test may merely follow from this one.
        ASSERT_TRUE(driver.tap(wizard.nextButton));
        settle();
        auto& source = dynamic_cast<SourceSchemeViewController&>(*(*wizard.viewModel->orderedViewControllers)[1]);
        ASSERT_TRUE(source.viewModel);
        EXPECT_EQ(source.transactionType, TransactType::dtp);
        auto model = SourceSchemeModel::fromDict(Dict { { "folioNumber", "F1" }, { "schemeCode", "EQ02D" } });
        model.schemeName = "Mid Cap Dividend";
        // The scheme goes straight into the view model, without the page's own list being used.
        // Next is therefore enabled by hand on the following line, in place of the page's own
        // report that it is valid.
        source.viewModel->setSourceSchemeModel(model);
        wizard.nextButtonEnable(true);
        ASSERT_TRUE(driver.tap(wizard.nextButton));
    }

    /// The review of a plan into a dividend scheme.
    DTPReviewViewController* openReview(MakeDTPViewController& wizard)
    {
        passSource(wizard);
        // No endingType is given, so the target is treated as open and re-invest is preselected.
        // The review test relies on that when it expects "Re-Invest".
        pickTarget(wizard, "EQUITY", { { "investmentOption", "DIVIDEND" } });
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. If the review did not open, the cast below gives null, which callers
        // must check before using the result.
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        return dynamic_cast<DTPReviewViewController*>(stack->topViewController());
    }

    // Can be called again and again on the same target page. The type travels in the scheme list
    // and the properties in the validation reply, so the two halves of the dividend rule reach the
    // page by different requests. The list holds a single scheme, T1, which is why row 0 is always
    // the one picked.
    void pickTarget(MakeDTPViewController& wizard, std::string const& type, Dict const& properties)
    {
        script("/scheme/ALL/dtpenabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("T1", "Target Fund", type) }) } }));
        ASSERT_TRUE(driver.tap(target(wizard).listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        // Selecting the row sends the validation request, so its reply has to be in place first.
        // It is also the last request once this helper has settled, which the callers' look at
        // lastRequest depends on.
        script("/schemeValidation/dtp", test::envelope(true, "OK", properties));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
    }
};

TEST_F(DTPFlowTest, theTargetsPropertiesDecideTheDividendButtons)
{
    auto wizard = showWizard();
    // The button's title tells the pages apart: it reads "Proceed" on the first page and "Review"
    // on the target page, from where the next tap opens the review.
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    passSource(*wizard);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    auto& page = target(*wizard);
    EXPECT_EQ(page.isDistributor, false);

    // The type and properties are what the scheme brings; the rest is what the page must show for
    // them. In option, N stands for payout, Y for re-invest and Z for a target with no dividend
    // choice.
    struct Case {
        char const* why;
        char const* type;
        Dict properties;
        bool shown;
        bool payoutSelected;
        bool reinvestSelected;
        bool payoutEnabled;
        bool reinvestEnabled;
        char const* option;
    };
    // The order of the rows matters, as they all run on one page. The fourth row proves that the
    // re-invest button disabled by ELSS is enabled again, and the second does the same after a
    // closed-ended scheme. In the growth row re-invest stays selected behind the hidden view, yet
    // the model must say Z.
    Case const cases[] = {
        { "closed-ended", "EQUITY", { { "investmentOption", "DIVIDEND" }, { "endingType", "CLOSED" } }, true, true, false, false, false, "N" },
        { "\"closed\" is not CLOSED", "EQUITY", { { "investmentOption", "DIVIDEND" }, { "endingType", "closed" } }, true, false, true, true,
            true, "Y" },
        { "an ELSS dividend target", "ELSS", { { "investmentOption", "DIVIDEND" }, { "endingType", "OPEN" } }, true, true, false, true, false,
            "N" },
        { "open again after ELSS", "EQUITY", { { "investmentOption", "DIVIDEND" } }, true, false, true, true, true, "Y" },
        { "growth", "EQUITY", { { "investmentOption", "GROWTH" } }, false, false, true, true, true, "Z" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        pickTarget(*wizard, c.type, c.properties);
        EXPECT_EQ(Dict::parse(lastRequest().body), (Dict { { "schemeCode", "T1" } }));
        EXPECT_EQ(page.dividentView->isHidden(), !c.shown);
        EXPECT_EQ(page.payoutButton->isSelected(), c.payoutSelected);
        EXPECT_EQ(page.reinveestButton->isSelected(), c.reinvestSelected);
        EXPECT_EQ(page.payoutButton->isEnabled(), c.payoutEnabled);
        EXPECT_EQ(page.reinveestButton->isEnabled(), c.reinvestEnabled);
        EXPECT_EQ(page.viewModel->targetSchemeModel().dividendOption, c.option);
        EXPECT_TRUE(wizard->nextButton->isEnabled());
    }

    // Starts from a target that leaves both buttons enabled with re-invest selected, so the tap on
    // payout has something to change: Y becomes N.
    pickTarget(*wizard, "EQUITY", { { "investmentOption", "DIVIDEND" }, { "endingType", "closed" } });
    ASSERT_TRUE(driver.tap(page.payoutButton));
    EXPECT_EQ(page.viewModel->targetSchemeModel().dividendOption, "N");
    EXPECT_TRUE(page.payoutButton->isSelected());
    EXPECT_FALSE(page.reinveestButton->isSelected());

    pickTarget(*wizard, "ELSS", { { "investmentOption", "DIVIDEND" } });
    script("/transaction/dtp/save", test::envelope(true, "Saved", Dict { { "transactionId", "D1" } }));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    // Saving from the wizard is the last request here. Its source EQ02D comes from passSource and
    // its target T1 from the list, so the body shows that both pages' choices were gathered into
    // one request.
    auto body = Dict::parse(lastRequest().body);
    EXPECT_EQ(body["dividendOption"], "N") << "an ELSS target sends the payout it shows";
    EXPECT_EQ(body["targetScheme"], "T1");
    EXPECT_EQ(body["sourceScheme"], "EQ02D");
    EXPECT_EQ(wizard->viewModel->dtpRequestModel.transactionId, "D1");
}

TEST_F(DTPFlowTest, theReviewShowsThreeRowsAndApprovesOnceWithTheSavedId)
{
    auto wizard = showWizard();
    auto* review = openReview(*wizard);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->tableView->numberOfRows(0), 3);
    // The last of the three rows is the target's. Its labels show words for the codes held in the
    // model: DIVIDEND reads "Dividend" and Y reads "Re-Invest".
    auto row = std::dynamic_pointer_cast<ReviewTargetTableViewCell>(review->cellForRowAt(*review->tableView, ui::IndexPath(2, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->invesmentOptionLabel->text(), "Dividend");
    EXPECT_EQ(row->dividentOptionLabel->text(), "Re-Invest");

    script("/transaction/dtp/save", test::envelope(true, "Saved", Dict { { "transactionId", "D9" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_EQ(wizard->viewModel->dtpRequestModel.transactionId, "D9") << "the review's id goes back to the wizard";

    // Submit only brings up the terms; the approval goes out after they are agreed to. Its reply
    // is therefore scripted between the two steps.
    ASSERT_TRUE(driver.tap(review->submitButton));
    settle();
    auto* terms = dynamic_cast<TermsPopUpViewController*>(review->presentedViewController());
    ASSERT_NE(terms, nullptr);
    script("/transaction/dtp/approve", test::envelope(true, "Done", Dict { { "data", "REF-D" } }));
    terms->agreeBtnAction();
    settle();
    // Picks the approvals out of all requests, since the save went out before them. The single one
    // must carry D9, the id that the save's reply gave.
    auto approvals = requestsTo("/transaction/dtp/approve");
    ASSERT_EQ(approvals.size(), 1U);
    EXPECT_EQ(Dict::parse(approvals[0].body)["id"], "D9");
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->transactionLabel->text(), "You have successfully initiated a Dividend Transfer Plan Transaction.");
}

// Save and Submit are disabled from a tap until its reply has been handled: the second tap of a
// double tap, which the page sent before it drew the overlay, saves nothing.
TEST_F(DTPFlowTest, twoTapsOnTheReviewsSaveSendOneSave)
{
    auto wizard = showWizard();
    auto* review = openReview(*wizard);
    ASSERT_NE(review, nullptr);
    auto slow = test::envelope(true, "Saved", Dict { { "transactionId", "D9" } });
    // The delay keeps the reply outstanding, so the buttons can be looked at between the tap and
    // its answer. A settle before the clock is advanced would blur that moment.
    slow.delay = 2;
    script("/transaction/dtp/save", slow);
    ASSERT_TRUE(driver.tap(review->saveButton));
    EXPECT_FALSE(review->saveButton->isEnabled());
    EXPECT_FALSE(review->submitButton->isEnabled());
    // Hands the second tap to the button itself. A disabled button must refuse it, which is what
    // keeps the count of saves below at one.
    EXPECT_FALSE(review->saveButton->handleTap());
    shell.clock.advance(2);
    settle();
    EXPECT_EQ(requestsTo("/transaction/dtp/save").size(), 1U);
    EXPECT_TRUE(review->saveButton->isEnabled());
    EXPECT_TRUE(review->submitButton->isEnabled());
}

}
