// The success screen: its sentence, the favourite offer and request, and the way home.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Shows the success screen at the end of a flow and follows its two ways on: marking the
// transaction as a favourite, and going home. The fixture places a review screen beneath it, and
// open hides the floating button first, so a test can see Home bring it back. Replies are queued
// before the favourite button is tapped, and their delays let a test look at the screen while a
// request runs.
class TransactionSuccessScreenTest : public ::testing::Test {
protected:
    TransactionSuccessScreenTest()
    {
        app.installTabs();
        app.push(0, std::make_shared<ui::ViewController>()); // the flow's review
    }

    // Without a type the view model is left unset, which is how the screen's empty state is
    // tested. Repeated calls push further screens onto the same stack, so a loop's checks concern
    // the newest one.
    std::shared_ptr<TransactionSuccessViewController> open(std::string id, std::optional<TransactType> type, bool fromFav = false)
    {
        auto screen = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
        if (type)
            screen->initilazeViewModel(id, *type, fromFav);
        app.shell.delegate->hideFabIcon(); // as the flows run
        app.push(0, screen);
        return screen;
    }

    // Matches a part of the path, so a request is found whatever id follows it.
    std::vector<net::FakeTransport::Recorded> favouriteRequests() const
    {
        std::vector<net::FakeTransport::Recorded> sent;
        for (auto const& request : app.shell.requests()) {
            if (request.url.find("/makeFavouriteTransaction") != std::string::npos)
                sent.push_back(request);
        }
        return sent;
    }

    test::SignedInShell app;
};

TEST_F(TransactionSuccessScreenTest, statesTheTransactionKind)
{
    struct Case {
        char const* why;
        std::optional<TransactType> type;
        std::string sentence;
    };
    // The sentence is fixed around the name of the kind, so the article stays "a" even before
    // "Instant". Without a type both the sentence and the favourite offer are missing.
    Case const cases[] = {
        { "instant redemption keeps the article", TransactType::instantRedeem,
            "You have successfully initiated a Instant Access Facility Transaction." },
        { "a SIP top-up", TransactType::sip, "You have successfully initiated a Systematic Investment Plan Transaction." },
        { "shown without a type it states nothing", std::nullopt, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto screen = open("T9", c.type);
        EXPECT_EQ(screen->transactionLabel->text(), c.sentence);
        EXPECT_EQ(app.driver.isShown(screen->markFavoriteView), c.type.has_value());
    }
}

TEST_F(TransactionSuccessScreenTest, theFavouriteOfferNeedsAnIdAndAFreshTransaction)
{
    // The offer needs both conditions: the first line has an id but comes from a favourite, the
    // second is fresh but has no id, and the third meets both.
    EXPECT_FALSE(app.driver.isShown(open("T9", TransactType::redeem, /*fromFav=*/true)->markFavoriteView));
    EXPECT_FALSE(app.driver.isShown(open("", TransactType::purchase)->markFavoriteView)) << "the request needs the id";
    EXPECT_TRUE(app.driver.isShown(open("T9", TransactType::purchase)->markFavoriteView));
    EXPECT_TRUE(app.driver.isShown(open("T9", TransactType::purchase)->homeButton));
}

TEST_F(TransactionSuccessScreenTest, homeStaysAtTheFootWhetherOrNotTheOfferShows)
{
    double const foot = ui::Window::mainScreenBounds().height();
    for (bool offered : { true, false }) {
        SCOPED_TRACE(offered ? "offered" : "opened from a favourite");
        auto screen = open("T9", TransactType::purchase, /*fromFav=*/!offered);
        // Frames are valid after a layout pass, so it is forced before the button is measured.
        screen->view()->layoutIfNeeded();
        EXPECT_EQ(app.driver.isShown(screen->markFavoriteView), offered);
        // The lower edge has to sit 64 above the bottom of the screen in both rounds; on a screen
        // 800 high that is 736. A layout that lets Home move up when the offer is hidden fails the
        // second round.
        EXPECT_DOUBLE_EQ(test::frameInWindow(*screen->homeButton).maxY(), foot - 64);
    }
}

TEST_F(TransactionSuccessScreenTest, aMarkedFavouriteIsConfirmedAndOkGoesHome)
{
    auto screen = open("T9", TransactType::switchTrans);
    auto reply = test::envelope(true, "Transaction marked as favourite.");
    // The two-second delay holds the request open, so the checks up to the advance see the busy
    // state: Home disabled and half transparent, the spinner running.
    reply.delay = 2;
    app.shell.replies.push_back(reply);
    ASSERT_TRUE(app.driver.tap(screen->markFavButton));

    auto sent = favouriteRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].url, test::dataUrl(EndPointUrl::markFavouriteTransaction) + "/T9");
    EXPECT_EQ(sent[0].headers.value("Authorization"), "bearer TOKEN");
    EXPECT_FALSE(screen->homeButton->isEnabled());
    EXPECT_EQ(screen->homeButton->alpha(), 0.5);
    EXPECT_TRUE(screen->activityIndicator->isAnimating());
    EXPECT_FALSE(screen->activityIndicator->isHidden());
    EXPECT_TRUE(screen->markFavButton->isEnabled()) << "the favourite button itself stays usable";

    app.driver.advance(2);
    EXPECT_TRUE(screen->homeButton->isEnabled());
    EXPECT_EQ(screen->homeButton->alpha(), 1.0);
    EXPECT_FALSE(screen->activityIndicator->isAnimating());
    auto* alert = app.driver.alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "Transaction marked as favourite.");
    EXPECT_EQ(app.driver.alertActionTitles(), std::vector<std::string> { "OK" });
    // The floating button stays hidden while the alert is up; leaving for home after OK is what
    // shows it again.
    EXPECT_EQ(app.fabAlpha(), 0.0);

    ASSERT_TRUE(app.driver.tapAlertAction("OK"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u) << "back at the root of the stack";
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

TEST_F(TransactionSuccessScreenTest, aRefusalIsToastedAndTheScreenStays)
{
    auto screen = open("T9", TransactType::stp);
    app.shell.replies.push_back(test::envelope(false, "No transaction was found with this id."));
    ASSERT_TRUE(app.driver.tap(screen->markFavButton));
    app.shell.clock.runUntilIdle();
    EXPECT_TRUE(app.driver.isTextShown("No transaction was found with this id."));
    EXPECT_EQ(app.driver.alert(), nullptr);
    EXPECT_EQ(app.tab(0)->topViewController(), screen.get());
    EXPECT_TRUE(screen->homeButton->isEnabled());

    // The second tap is made offline with no reply queued, and the user is told by a toast again,
    // not by an alert.
    app.shell.reachability->setReachable(false);
    ASSERT_TRUE(app.driver.tap(screen->markFavButton));
    app.shell.clock.runUntilIdle();
    EXPECT_TRUE(app.driver.isTextShown("No internet connection!!!"));
}

TEST_F(TransactionSuccessScreenTest, twoQuickTapsSendTwoRequestsAndHomeWaitsForBoth)
{
    auto screen = open("T9", TransactType::dtp);
    // Both requests leave at time 0 and are answered after 1 and 3 seconds. At 1 second one is
    // still open and Home must stay disabled; at 3 seconds the last one ends and Home returns. A
    // simple busy flag cleared by the first reply would enable Home too early. Both replies are
    // refusals, so no alert gets in the way.
    auto first = test::envelope(false, "Busy.");
    first.delay = 1;
    auto second = test::envelope(false, "Busy.");
    second.delay = 3;
    app.shell.replies = { first, second };
    app.driver.tap(screen->markFavButton);
    app.driver.tap(screen->markFavButton);
    EXPECT_EQ(favouriteRequests().size(), 2u);
    app.driver.advance(1);
    EXPECT_FALSE(screen->homeButton->isEnabled()) << "one request still runs";
    app.driver.advance(2);
    EXPECT_TRUE(screen->homeButton->isEnabled());
}

TEST_F(TransactionSuccessScreenTest, homePopsToTheRootAndShowsTheFloatingButton)
{
    // Going home does not depend on the favourite offer, so the tap must send no favourite
    // request.
    auto screen = open("T9", TransactType::redeem);
    ASSERT_TRUE(app.driver.tap(screen->homeButton));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u);
    EXPECT_EQ(app.fabAlpha(), 1.0);
    EXPECT_TRUE(favouriteRequests().empty());
}

TEST_F(TransactionSuccessScreenTest, inAModalFlowHomeDismissesTheFlow)
{
    // Built by hand because open pushes onto the tab, whereas here the screen has to sit in a
    // navigation controller that is itself presented.
    auto screen = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
    screen->initilazeViewModel("T9", TransactType::purchase, false);
    auto flow = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    app.tab(0)->topViewController()->present(flow, true);
    app.shell.clock.runUntilIdle();
    flow->pushViewController(screen, true);
    // The modal presentation and the push are each allowed to settle before the next step, so Home
    // is tapped on a screen at rest.
    app.shell.clock.runUntilIdle();
    ASSERT_TRUE(app.driver.tap(screen->homeButton));
    app.shell.clock.runUntilIdle();
    // Popping to the root inside the modal flow would leave that flow presented, so this check
    // tells a dismissal from a pop.
    EXPECT_EQ(app.tab(0)->topViewController()->presentedViewController(), nullptr);
}

}
