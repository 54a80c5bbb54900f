// The flex-index wizard's frame, its review and the investment row, against a scripted server.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/Cell/InvestmentDetailTableViewCell.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexReviewViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexReviewViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/PageViewController.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Drives the flex-index investment row directly, and the review and wizard screens through a
// sign-in fixture with scripted server replies. The row test turns a parsed record into a cell
// view model and reads the cell's texts back. The screen tests show a controller, queue a reply
// with script(), tap a button and call settle(), so the reply must be queued before the tap that
// sends its request. They then check what was sent, the toast or top controller, and the id kept
// in the view model.
FlexIndexRequestModel stored(char const* json)
{
    // The result is unwrapped at once, so the JSON must be something the model accepts. An object
    // without any keys is enough, as the refused registration relies on it.
    return FlexIndexRequestModel::fromDict(Dict::parse(json)).value();
}

TEST(InvestmentDetailRowTest, levelsAndSharesReadAsWholeNumbersAndTheAmountAsItIs)
{
    auto cell = ui::Nib::load<InvestmentDetailTableViewCell>("InvestmentDetailTableViewCell");
    ASSERT_TRUE(cell);
    // The fractions tell cutting off from rounding: 1500.9 must read 1500, not 1501, and 33.9 must
    // read 33%, not 34%. The -0.5 must come out as 0% without a minus sign. There is no fourth
    // entry, which gives the fourth field its "0".
    auto investment = FlexIndexInvestmentModel::fromDict(Dict::parse(R"({"investmentMode":"V","switchExecutionDetails":{
        "firstSwitchExecutionEntry":{"sensexLevelForSwitch":1500.9,"switchPercentage":12.5},
        "secondSwitchExecutionEntry":{"sensexLevelForSwitch":30000,"switchPercentage":33.9},
        "thirdSwitchExecutionEntry":{"sensexLevelForSwitch":1e300,"switchPercentage":-0.5}}})"));
    investment.amount = 1234567.5;
    cell->configureCell(FlexIndexInvestmentCellViewModel { investment });
    EXPECT_EQ(cell->firstValueTextField->text(), "1500");
    EXPECT_EQ(cell->secondValueTextField->text(), "30000");
    EXPECT_EQ(cell->fourthValueTextField->text(), "0") << "a tranche without a level";
    EXPECT_EQ(cell->firstPercentTextField->text(), "12%");
    EXPECT_EQ(cell->secondPercentTextField->text(), "33%");
    EXPECT_EQ(cell->thirdPercentTextField->text(), "0%");
    // 1e300 has 301 digits before the decimal point. Converting such a double to a built-in
    // integer type is undefined in C++, so the text can't be made by way of one.
    EXPECT_EQ(cell->thirdValueTextField->text().size(), 301u) << "beyond any integer, still its digits";
    // Unlike the levels, the amount keeps its fraction and gets no grouping separators.
    EXPECT_EQ(cell->amountLabel->text().value_or(""), "₹ 1234567.5");
    EXPECT_EQ(cell->typeLabel->text().value_or(""), "Flexible");
    EXPECT_EQ(cell->investmentModeLabel->text().value_or(""), "Flexible");

    cell->configureCell(std::nullopt);
    EXPECT_EQ(cell->amountLabel->text().value_or(""), "₹ 1234567.5") << "no view model leaves the row as it was";
    investment.investmentMode = "F";
    // A missing amount is shown as zero with one decimal, not as an empty label.
    investment.amount.reset();
    cell->configureCell(FlexIndexInvestmentCellViewModel { investment });
    EXPECT_EQ(cell->typeLabel->text().value_or(""), "Fixed");
    EXPECT_EQ(cell->amountLabel->text().value_or(""), "₹ 0.0");
}

// Shared steps for the review tests. The fixture is a protected base, so the test bodies can use
// its driver, stack and script() directly.
class FlexIndexReviewScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<FlexIndexReviewViewController> showReview(FlexIndexRequestModel const& request)
    {
        auto review = instantiate<FlexIndexReviewViewController>(AppStoryboard::flexIndex);
        // The view model is set before the controller becomes the root, so it is already there
        // when the screen is shown.
        review->initViewModel(request);
        showRoot(review);
        settle();
        return review;
    }

    // Registration takes two taps, submit and then agree. The ASSERT macros need a void function,
    // and a failure leaves only this helper: the calling test runs on to its own checks.
    void submitAndAgree()
    {
        ASSERT_TRUE(driver.tap("submitButton"));
        // The agree button is looked up by name only after settling, so that whatever the submit
        // tap brings up is in place.
        settle();
        ASSERT_TRUE(driver.tap("agreeButton"));
        settle();
    }
};

TEST_F(FlexIndexReviewScreenTest, aRegistrationEndsOnTheSuccessScreenWithItsId)
{
    auto review = showReview(stored(R"({"folioNumber":"F1","sourceScheme":"S1","targetScheme":"T1",
        "amountForRegistration":5000,"investmentMode":"F"})"));
    // Here the reply's data is the bare id string, not an object with a transactionId as in the
    // save replies.
    script("/transaction/flex-index/registration", test::envelope(true, "Registered", Dict { { "data", "REG9" } }));
    submitAndAgree();
    // Submit and agree together must send exactly one registration.
    ASSERT_EQ(requestsTo("/transaction/flex-index/registration").size(), 1u);
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->transactionLabel->text().value_or(""), "You have successfully initiated a Flex Index Transaction.");
    // The stored request had no id, so REG9 can only have come from the reply.
    EXPECT_EQ(review->viewModel->flexIndexRequestModel.transactionId, "REG9");
}

TEST_F(FlexIndexReviewScreenTest, aRefusedRegistrationShowsItsMessageAndStays)
{
    // Even a request without any fields reaches the server: the toast text checked below exists
    // only in the scripted reply.
    auto review = showReview(stored("{}"));
    script("/transaction/flex-index/registration", test::envelope(false, "Cut-off time over"));
    submitAndAgree();
    EXPECT_TRUE(isToastShown("Cut-off time over"));
    EXPECT_EQ(stack->topViewController(), review.get());
}

// Two saves in a row on one screen. The first reply names no id, so T-1 must survive it; the
// second names T-2, which must replace T-1 and be passed to the callback.
TEST_F(FlexIndexReviewScreenTest, aSaveWithoutAnIdKeepsTheKnownOneAndTheWizardLearnsANewOne)
{
    auto request = stored(R"({"id":"T-1"})");
    auto review = showReview(request);
    std::vector<std::string> told;
    review->viewModel->savedTransactionIdTaken = [&told](std::string const& id) { told.push_back(id); };
    script("/transaction/flex-index/save", test::envelope(true, "Saved", Dict { { "status", "ok" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_TRUE(isToastShown("Saved"));
    EXPECT_EQ(review->viewModel->flexIndexRequestModel.transactionId, "T-1");
    script("/transaction/flex-index/save", test::envelope(true, "Saved again", Dict { { "transactionId", "T-2" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_EQ(review->viewModel->flexIndexRequestModel.transactionId, "T-2");
    // Only the last id reported is checked, so the test doesn't settle whether the first save also
    // called back.
    EXPECT_EQ(told.back(), "T-2");
    auto sent = requestsTo("/transaction/flex-index/save");
    ASSERT_EQ(sent.size(), 2u);
    // The second save still carries T-1, because T-2 arrives only with the reply to that very
    // request.
    EXPECT_EQ(dict::string(Dict::parse(sent[1].body), "id"), "T-1");
}

TEST_F(FlexIndexReviewScreenTest, aRequestWithoutItsPartsShowsEmptyRows)
{
    // Default-built rather than parsed, so nothing has passed through fromDict.
    FlexIndexRequestModel bare;
    auto review = showReview(bare);
    EXPECT_FALSE(review->viewModel->investmentCellViewModel());
    EXPECT_FALSE(review->viewModel->schemeCellViewModel());
    // The row count doesn't depend on the data: four rows remain although both cell view models
    // are absent.
    EXPECT_EQ(review->numberOfRowsInSection(*review->tableView, 0), 4);
}

class FlexIndexWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture { };

TEST_F(FlexIndexWizardScreenTest, theFirstPageOffersNoPreviousAndSaveSendsTheEmptyParts)
{
    auto wizard = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
    showRoot(wizard);
    settle();
    ASSERT_TRUE(wizard->viewModel);
    // Four pages are prepared up front, while the wizard stands on index 0 with the distributor
    // page showing.
    EXPECT_EQ(wizard->viewModel->orderedViewControllers->size(), 4u);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_FALSE(wizard->previousButton->isEnabled());
    // The driver reports false for a tap on a disabled button, and the index must stay at 0
    // afterwards.
    EXPECT_FALSE(driver.tap(wizard->previousButton));
    EXPECT_EQ(wizard->viewModel->currentIndex.value(), 0);
    EXPECT_TRUE(dynamic_cast<DistributorOptionViewController*>(wizard->pageViewController->viewControllers().front().get()));

    // Nothing has been entered yet, so this save shows what the wizard sends by itself.
    script("/transaction/flex-index/save", test::envelope(true, "Saved", Dict { { "transactionId", "T-5" } }));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    auto sent = requestsTo("/transaction/flex-index/save");
    ASSERT_EQ(sent.size(), 1u);
    auto body = Dict::parse(sent[0].body);
    EXPECT_EQ(dict::string(body, "formType"), "FLEXINDEX");
    // The dividend option goes out as "Y" without any choice made, whereas the unset id, source
    // scheme and investment mode are left out of the body.
    EXPECT_EQ(dict::string(body, "dividendOption"), "Y");
    EXPECT_FALSE(dict::member(body, "id"));
    EXPECT_FALSE(dict::member(body, "sourceScheme"));
    EXPECT_FALSE(dict::member(body, "investmentMode"));
    // The wizard takes over the id from the reply, having sent none itself.
    EXPECT_EQ(wizard->viewModel->flexIndexRequestModel.transactionId, "T-5");
    EXPECT_TRUE(isToastShown("Saved"));
}

}
