// The wizards that open on the distributor page with a folio, while the folio's previous
// distributor is slower than the investor: the page's overlay stays up until it arrives, and an
// answer the investor gave first is kept; and Next tapped while a field is still typed.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Button.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;

namespace {

// Used both to hold back the reply and to move the clock, so that one advance reaches exactly the
// moment it arrives.
constexpr double replyDelay = 5;

// A wizard under test, made through its common base so that the same steps run on each kind.
struct Wizard {
    char const* name;
    std::function<std::shared_ptr<WizardPageHost>()> make;
};

std::vector<Wizard> const wizards {
    { "purchase",
        [] {
            auto wizard = instantiate<MakePurchaseViewController>(AppStoryboard::purchase);
            wizard->viewModel = std::make_shared<MakePurchaseViewModel>(std::nullopt);
            // The folio is set before the wizard is shown, because it is what makes the
            // distributor page ask for the previous distributor as it opens.
            wizard->viewModel->requestModel.folioId = "1029384756";
            return std::shared_ptr<WizardPageHost>(wizard);
        } },
    { "SIP",
        [] {
            auto wizard = instantiate<MakeSipViewController>(AppStoryboard::sipStory);
            wizard->viewModel = std::make_shared<MakeSipViewModel>(std::nullopt);
            wizard->viewModel->requestModel.folioId = "1029384756";
            return std::shared_ptr<WizardPageHost>(wizard);
        } },
};

class DistributorPrefillScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// Opens the wizard with the folio's previous distributor (through "ARN-12345") held back
    /// until the clock moves on `replyDelay`; nothing else is answered yet.
    DistributorOptionViewController& open(Wizard const& kind)
    {
        auto previous = test::envelope(true, "OK", Dict { { "investThroughDistributor", true },
            { "previousDistributorDetails", Dict { { "brokerCode", "ARN-12345" }, { "brokerName", "Prior Advisors" } } } });
        // Only this reply is held back. The lookup of the distributor's own details is scripted
        // without a delay, so it can be answered as soon as it is asked for.
        previous.delay = replyDelay;
        script("/folio/status/previous/transaction", previous);
        script("/getEuin/ARN-12345", test::envelope(true, "OK", Dict { { "distributorName", "Prior Advisors" },
            { "euinList", Dict::array({ Dict { { "euinName", "Dee" }, { "euinCode", "E4" } } }) } }));
        // Counted before the wizard exists, as requests from earlier rounds of a loop are still on
        // record. The test then expects exactly one more.
        asked = requestsTo("/folio/status/previous/transaction").size();
        wizard = kind.make();
        showRoot(wizard);
        driver.settle();
        // The reference lives as long as the wizard does, and the next `open` replaces that
        // wizard, so a page must not be used across rounds. If the first page were of another
        // kind, the cast would throw and fail the test.
        return dynamic_cast<DistributorOptionViewController&>(*wizard->pageViewController->viewControllers().front());
    }

    std::shared_ptr<WizardPageHost> wizard;
    size_t asked = 0;
};

TEST_F(DistributorPrefillScreenTest, theOverlayStaysUntilThePreviousDistributorArrives)
{
    for (auto const& kind : wizards) {
        SCOPED_TRACE(kind.name);
        auto& page = open(kind);
        ASSERT_EQ(requestsTo("/folio/status/previous/transaction").size(), asked + 1);
        // Checked after settling but before the clock moves, so the reply is still on its way.
        EXPECT_TRUE(services::ProgressHUD::isVisible()) << "the wizard's idle save does not hide the page's overlay";
        EXPECT_FALSE(driver.tap(page.distributorNoButton)) << "covered while the page fills in";

        // Moving the clock releases the held reply, and settling lets the lookup that follows from
        // it finish. The checks below need both.
        driver.advance(replyDelay);
        settle();
        EXPECT_TRUE(page.distributorYesButton->isSelected());
        // The field shows the number without the "ARN-" prefix that the reply and the lookup's
        // path carry.
        EXPECT_EQ(page.arnTextField->text(), "12345");
        // The scripted list holds a single entry, and its code ends up in the model without the
        // investor choosing it.
        EXPECT_EQ(page.viewModel->distributorModel.euinCode, "E4");
        EXPECT_TRUE(wizard->nextButton->isEnabled());
        EXPECT_FALSE(services::ProgressHUD::isVisible());
    }
}

TEST_F(DistributorPrefillScreenTest, anAnswerGivenBeforeThePreviousDistributorArrivesIsKept)
{
    for (auto const& kind : wizards) {
        SCOPED_TRACE(kind.name);
        auto& page = open(kind);
        // The investor's No, as the button's action delivers it (the overlay keeps fingers off
        // it; this is the page's own guard).
        page.distributorNoButton->sendActions(ui::ControlEvent::TouchUpInside);
        // Checked before the clock moves: the answer itself must free the page, not the late
        // reply.
        EXPECT_FALSE(services::ProgressHUD::isVisible()) << "the dropped request lets its overlay go";
        EXPECT_TRUE(wizard->nextButton->isEnabled());

        // The clock still passes the moment the reply was due, to show that it changes nothing
        // even then.
        driver.advance(replyDelay);
        settle();
        EXPECT_TRUE(page.distributorNoButton->isSelected());
        EXPECT_FALSE(page.distributorYesButton->isSelected());
        EXPECT_EQ(page.arnTextField->text(), "");
        EXPECT_EQ(page.viewModel->distributorModel.euinOpted, "N");
        EXPECT_EQ(page.viewModel->distributorModel.arnNumber.value_or(""), "");
        EXPECT_TRUE(requestsTo("/getEuin/").empty()) << "nothing looked up for a distributor the investor refused";
        EXPECT_TRUE(wizard->nextButton->isEnabled());
        byPath.clear();
    }
}

// Next tapped while a sub-broker ARN is retyped takes the page as it shows: the field ends its
// editing first, the new ARN wants its own code, and nothing goes on with the old pair.
TEST_F(DistributorPrefillScreenTest, nextTappedWhileTheSubBrokerArnIsRetypedTakesThePageAsItShows)
{
    auto& page = open(wizards.front());
    // The request model is read at the end of the test, and the common base does not offer it, so
    // the wizard is cast to its own type.
    auto purchase = std::dynamic_pointer_cast<MakePurchaseViewController>(wizard);
    ASSERT_TRUE(purchase);
    // The previous distributor is let in first, so that the page is filled in and uncovered before
    // anything is typed.
    driver.advance(replyDelay);
    settle();
    // Replaces a field's text and leaves the field in editing. Whoever needs the edit finished has
    // to dismiss the keyboard, and the retyped ARN below depends on its not being finished.
    auto enter = [this](CustomTextField* field, std::string const& text) {
        driver.tap(field);
        driver.clear(field);
        driver.type(field, text);
    };
    // Both lookups are scripted before any typing, so that each ARN finds its answer when its
    // field ends editing. The EUIN lists are empty because this test is about the sub-broker pair.
    script("/getEuin/ARN-555", test::envelope(true, "OK", Dict { { "distributorName", "Sub One" }, { "euinList", Dict::array() } }));
    script("/getEuin/ARN-777", test::envelope(true, "OK", Dict { { "distributorName", "Sub Two" }, { "euinList", Dict::array() } }));
    enter(page.subBrokerArnTxtField, "555");
    enter(page.subBrokerCodeTxtField, "SB1");
    driver.dismissKeyboard();
    settle();
    // The starting point the rest relies on: a complete pair, 555 with SB1, and Next open.
    ASSERT_TRUE(wizard->nextButton->isEnabled());

    enter(page.subBrokerArnTxtField, "777");
    ASSERT_TRUE(page.subBrokerArnTxtField->isFirstResponder());
    ASSERT_TRUE(wizard->nextButton->isEnabled()) << "the old pair still counts while the new ARN is typed";
    // The tap is accepted because Next is still enabled at that moment. Ending the edit then makes
    // the page incomplete, so the wizard stays where it is and Next switches off.
    EXPECT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_EQ(wizard->pageViewController->viewControllers().front().get(), &page) << "the page stays";
    EXPECT_FALSE(wizard->nextButton->isEnabled()) << "the new ARN wants its code";
    EXPECT_EQ(page.subBrokerArnTxtField->text(), "777");

    // The new ARN now has a code of its own, which completes the page again and lets the next tap
    // through.
    enter(page.subBrokerCodeTxtField, "SB2");
    driver.dismissKeyboard();
    settle();
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto const& sent = purchase->viewModel->requestModel.distributorModel;
    // Set once the page has been taken; checked before it is dereferenced.
    ASSERT_TRUE(sent);
    // The request carries the prefix, so the typed 777 is sent as ARN-777. Finding 555 or SB1 here
    // would mean that part of the old pair had gone through.
    EXPECT_EQ(sent->subBrokerARN, "ARN-777");
    EXPECT_EQ(sent->subBrokerCode, "SB2");
}

}
