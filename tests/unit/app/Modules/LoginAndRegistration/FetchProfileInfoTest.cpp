// The profile fetch that ends every sign-in: what it keeps, where it routes the investor, and the
// error view with Retry and Logout when the reply leads nowhere.
#include "app/CustomViews/ErrorView.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/FolioCreation/View/FolioCreationViewController.h"
#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Modules/MappedFolios/View/MappedFoliosViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetric.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// A successful envelope with the given profile as its data.
net::FakeReply profileReply(Dict const& profile, std::string const& message = "Profile fetched successfully.")
{
    return net::FakeReply::json(Dict { { "status", true }, { "message", message }, { "data", profile } }.dump());
}

// A refusal has a status of false and a message but no data, unlike a reply that reports success
// and merely lacks a profile.
net::FakeReply refusal(std::string const& message)
{
    return net::FakeReply::json(Dict { { "status", false }, { "message", message } }.dump());
}

// Drives the loader through fetch() and judges it by the screen it leads to, the stored investor
// name and the profile in ProfileSharedManager. That holder is one object for the whole run, so it
// is cleared both before and after each test.
class FetchProfileInfoTest : public ::testing::Test {
protected:
    FetchProfileInfoTest()
    {
        ProfileSharedManager::shared().clear();
        ZORVUserDefault::saveOnBoardingState();
        ZORVUserDefault::saveAppState("sessionActive");
        // Whatever the mapped folios ask, so that their screen can load.
        screens.script("/folio/getInvestorFolioMap", net::FakeReply::json(R"({"status":true,"message":"OK","data":{"folioMap":{}}})"));
    }
    ~FetchProfileInfoTest() override { ProfileSharedManager::shared().clear(); }

    /// Pushes the loader over a set-PIN-like screen, as the sign-in does; waits for the reply
    /// unless the server is to keep it.
    FetchProfileInfoViewController* fetch(bool waitForReply = true)
    {
        // A new root for each call lets one test fetch several times, even after a route to the
        // tabs has replaced the window's root.
        screens.showRoot(std::make_shared<ui::ViewController>());
        auto loader = instantiate<FetchProfileInfoViewController>(AppStoryboard::loginAndRegistration);
        screens.stack->pushViewController(loader, true);
        // A reply that hangs would never arrive, so such tests let just the interface come to rest
        // and do not wait for the server.
        if (waitForReply)
            screens.settle();
        else
            screens.driver.settle();
        // Kept weakly, so that the fixture does not hold the loader after a route has dropped it.
        // The raw pointer returned below is not protected in this way: after a route to the tabs
        // it must not be used.
        screen = loader;
        return loader.get();
    }

    // True only when the error view and Logout are both visible and the loader animation has
    // stopped. A loader that has already gone counts as showing no error.
    bool showsError() const
    {
        auto shown = screen.lock();
        return shown && !shown->errorView->isHidden() && !shown->logoutButton->isHidden()
            && !shown->loaderImageView->isAnimating();
    }

    test::SignInScreenFixture screens;
    std::weak_ptr<FetchProfileInfoViewController> screen;
};

TEST_F(FetchProfileInfoTest, asksForTheProfileWithAnEmptyEntryUnderAWelcomeAndALoader)
{
    // The odd case and the double and trailing blanks are deliberate: the greeting capitalises
    // each word and leaves the blanks as stored.
    ZORVUserDefault::saveInvestorName("asha  VERMA ");
    screens.script("/profile", net::FakeReply::hang());
    auto* loader = fetch(/*waitForReply=*/false);
    // The request may leave after the interface has settled, so the test runs on until one has
    // been recorded before reading it.
    ASSERT_TRUE(screens.shell.runUntil([&] { return !screens.shell.requests().empty(); }));
    auto request = screens.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "https://localhost:8443/api/v1/profile");
    EXPECT_EQ(dict::parse(request.body), (Dict { { "", "" } }));
    EXPECT_EQ(loader->nameLabel->text(), "Welcome Asha  Verma ") << "the name an earlier fetch stored";
    EXPECT_TRUE(loader->loaderImageView->isAnimating());
    EXPECT_EQ(loader->loaderImageView->animationImages.size(), 4u);
    EXPECT_EQ(loader->loaderImageView->animationDuration, 0.5);
    EXPECT_TRUE(screens.stack->isNavigationBarHidden());
    EXPECT_TRUE(loader->prefersStatusBarHidden());
    EXPECT_TRUE(loader->errorView->isHidden());
    EXPECT_TRUE(loader->logoutButton->isHidden());
}

TEST_F(FetchProfileInfoTest, routesByFirstSignInAndInvestorType)
{
    // The four outcomes of a fetch. Nowhere means that the loader stays on top with its error
    // view.
    enum class Route { Tabs, FolioCreation, MappedFolios, Nowhere };
    struct Case {
        char const* why;
        Dict profile;
        Route route;
    };
    // Only an explicit false counts as a returning investor, who gets the tabs whatever the type.
    // For a missing or mistyped flag the type decides, and it is compared exactly: "NEW" leads to
    // folio creation, while "new" leads nowhere.
    Case const cases[] = {
        { "a returning new investor", { { "firstName", "Asha" }, { "firstTimeLogin", false }, { "investorType", "NEW" } }, Route::Tabs },
        { "a returning investor of no type", { { "firstName", "Asha" }, { "firstTimeLogin", false } }, Route::Tabs },
        { "first sign-in, new", { { "firstName", "Rohan" }, { "firstTimeLogin", true }, { "investorType", "NEW" } }, Route::FolioCreation },
        { "no first-sign-in flag counts as a first sign-in", { { "firstName", "Meera" }, { "investorType", "EXISTING" } }, Route::MappedFolios },
        { "a flag of the wrong kind too", { { "firstName", "Meera" }, { "firstTimeLogin", "false" }, { "investorType", "EXISTING" } }, Route::MappedFolios },
        { "first sign-in of no type", { { "firstName", "Asha" }, { "firstTimeLogin", true } }, Route::Nowhere },
        { "first sign-in of an unknown type", { { "firstName", "Asha" }, { "firstTimeLogin", true }, { "investorType", "new" } }, Route::Nowhere },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Both resets keep the cases apart: a profile or a base navigation controller left by the
        // case before would let this one pass without doing its work.
        ProfileSharedManager::shared().clear();
        screens.shell.delegate->baseNavController.reset();
        screens.script("/profile", profileReply(c.profile));
        fetch();
        // Null for the routes that stay on the navigation stack; just the tabs put a side menu at
        // the root of the window.
        auto* drawer = dynamic_cast<services::SideMenuController*>(screens.window->rootViewController());
        switch (c.route) {
        case Route::Tabs:
            ASSERT_NE(drawer, nullptr);
            EXPECT_NE(screens.shell.delegate->baseNavController, nullptr);
            EXPECT_NE(screens.window->rootViewController(), screens.stack.get()) << "the loader went with the old root";
            break;
        case Route::FolioCreation: {
            auto* folio = dynamic_cast<FolioCreationViewController*>(screens.stack->topViewController());
            ASSERT_NE(folio, nullptr);
            // The new screen receives the profile through its own view model, so the check follows
            // it there and not to the shared holder.
            ASSERT_TRUE(folio->folioCreationViewModel && folio->folioCreationViewModel->investorProfileModel);
            EXPECT_EQ(folio->folioCreationViewModel->investorProfileModel->firstName, "Rohan");
            break;
        }
        case Route::MappedFolios: {
            auto* mapped = dynamic_cast<MappedFoliosViewController*>(screens.stack->topViewController());
            ASSERT_NE(mapped, nullptr);
            EXPECT_EQ(mapped->investorName, "Meera");
            EXPECT_TRUE(screens.driver.isTextShown("Hi Meera!"));
            break;
        }
        case Route::Nowhere:
            EXPECT_NE(dynamic_cast<FetchProfileInfoViewController*>(screens.stack->topViewController()), nullptr);
            EXPECT_TRUE(showsError());
            EXPECT_TRUE(screens.driver.isTextShown("We could not load your profile. Please try again."));
            break;
        }
        // Every profile fetched is the run's profile, whatever the route.
        ASSERT_TRUE(ProfileSharedManager::shared().profileInvestorViewModel);
        // Holds for Nowhere too: the profile is stored before the route is chosen, so an unknown
        // type still leaves it in place.
        EXPECT_EQ(ProfileSharedManager::shared().profileInvestorViewModel->investorProfileModel.firstName,
            dict::string(c.profile, "firstName"));
    }
}

TEST_F(FetchProfileInfoTest, keepsTheNameAsTrimmedPartsEachFollowedByABlank)
{
    struct Case {
        char const* why;
        Dict profile;
        std::string stored;
    };
    // Each part is trimmed and followed by one blank. An empty middle name still adds its blank,
    // so "Asha " + " " + "Verma " gives two blanks in the middle, while a missing or mistyped part
    // adds nothing.
    Case const cases[] = {
        { "blanks around, an empty middle name", { { "firstName", "  Asha\n" }, { "middleName", "" }, { "lastName", "Verma" } }, "Asha  Verma " },
        { "first and last only", { { "firstName", "rohan" }, { "lastName", "MEHTA" } }, "rohan MEHTA " },
        { "no name at all", Dict::object(), "" },
        { "a name of the wrong kind is none", { { "firstName", 7 }, { "lastName", "Iyer" } }, "Iyer " },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases are constant, so a copy takes the flag that sends each of them to the tabs;
        // without it the fetch would end in the error view.
        auto profile = c.profile;
        profile["firstTimeLogin"] = false;
        screens.script("/profile", profileReply(profile));
        fetch();
        EXPECT_EQ(ZORVUserDefault::gateInvestorName(), c.stored);
    }
    EXPECT_EQ(FetchProfileInfoViewModel::textWithSpace(std::nullopt), "");
    // Blanks, tabs and line ends go from both ends, the blank inside stays, and one blank is added
    // at the end.
    EXPECT_EQ(FetchProfileInfoViewModel::textWithSpace(" \t x y \n"), "x y ");
}

TEST_F(FetchProfileInfoTest, aRefusedFetchShowsTheMessageWithRetryAndLogoutAndChangesNothing)
{
    ZORVUserDefault::saveInvestorName("Asha Verma ");
    // A name and a profile are put in place first, so that a refusal which overwrote or emptied
    // either would be noticed.
    InvestorProfileModel earlier;
    earlier.firstName = "Earlier";
    ProfileSharedManager::shared().profileInvestorViewModel = InvestorProfileViewModel(earlier);
    screens.script("/profile", refusal("Your profile is being updated."));
    auto* loader = fetch();
    EXPECT_TRUE(showsError());
    EXPECT_EQ(loader->errorView->descriptionLbl->text(), "Your profile is being updated.");
    // The message is expected twice, in the error view and as a toast, so the overlay is searched
    // separately.
    auto toasts = screens.driver.overlayTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Your profile is being updated."), toasts.end());
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "Asha Verma ");
    EXPECT_EQ(ProfileSharedManager::shared().profileInvestorViewModel->investorProfileModel.firstName, "Earlier");

    // Retry asks again; this time the investor gets in.
    screens.script("/profile", profileReply({ { "firstName", "Asha" }, { "firstTimeLogin", false } }));
    // Counted just before the tap, so that the check below proves that Retry sends exactly one
    // more request.
    auto sent = screens.shell.requests().size();
    ASSERT_TRUE(screens.driver.tap("Retry"));
    screens.settle();
    EXPECT_EQ(screens.shell.requests().size(), sent + 1);
    EXPECT_NE(screens.shell.delegate->baseNavController, nullptr);
}

TEST_F(FetchProfileInfoTest, theErrorViewIsLaidOutWithoutOverlapOnTallAndShortScreens)
{
    // Gives a view's frame in one common coordinate space. The parts compared below have different
    // parents, some inside the error view and some beside it, so their own frames could not be
    // compared directly.
    auto onScreen = [](ui::View const& view) { return ui::Rect { view.convert({ 0, 0 }, nullptr), view.frame().size }; };
    // A short refusal, and the app's own message for a reply without a profile, wider than the
    // short phone: it takes a second line and Retry follows it.
    net::FakeReply const replies[] = { refusal("Your profile is being updated."),
        net::FakeReply::json(R"({"status":true,"message":"OK"})") };
    for (auto const& reply : replies) {
        for (auto size : { ui::Size { 375, 812 }, ui::Size { 320, 568 } }) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
            ZORVUserDefault::saveInvestorName("Asha Verma "); // a reply without a profile empties it
            // The size is set before the fetch, so that the loader and its error view are laid out
            // for it from the start.
            screens.window->setFrame({ 0, 0, size.width, size.height });
            screens.script("/profile", reply);
            auto* loader = fetch();
            ASSERT_TRUE(showsError());
            screens.driver.settle();

            EXPECT_TRUE(loader->loaderImageView->isHidden()) << "the error picture takes the loader's place";
            auto& error = *loader->errorView;
            struct Part {
                char const* name;
                ui::View const* view;
            };
            // The parts come from two owners, the loader and its error view, which is where an
            // overlap can arise that neither layout shows by itself.
            Part const parts[] = {
                { "welcome", loader->nameLabel },
                { "picture", error.smileyImageView.get() },
                { "Something went wrong!", error.titleLbl.get() },
                { "message", error.descriptionLbl.get() },
                { "Retry", error.retryBtn.get() },
                { "Logout", loader->logoutButton },
            };
            for (size_t i = 0; i < std::size(parts); ++i) {
                auto frame = onScreen(*parts[i].view);
                EXPECT_GE(frame.minY(), 0) << parts[i].name;
                EXPECT_LE(frame.maxY(), size.height) << parts[i].name;
                EXPECT_LE(frame.maxX(), size.width) << parts[i].name;
                // Starting at i + 1 compares each pair once and no part with itself: 15 pairs for
                // the six parts.
                for (size_t j = i + 1; j < std::size(parts); ++j)
                    EXPECT_FALSE(frame.intersects(onScreen(*parts[j].view))) << parts[i].name << " and " << parts[j].name;
            }
            auto const& message = *error.descriptionLbl;
            // Measures the height the text needs at the label's present width and compares it with
            // the height the label has; half a point is allowed for rounding. A message cut off
            // after its first line would fail here.
            auto words = ui::textSize(message.text().value_or(""), message.font(), message.frame().width(), 0);
            EXPECT_LE(words.height, message.frame().height() + 0.5) << "the whole message: " << message.text().value_or("");
            // A button drawn beyond its parent's bounds can be seen but gets no touches, so being
            // on the screen is not enough for Retry.
            EXPECT_LE(error.retryBtn->frame().maxY(), error.bounds().height()) << "Retry within the error view, where taps reach it";
            auto* retry = error.retryBtn->titleLabel();
            // A title narrower than its natural width would be shortened.
            EXPECT_GE(retry->frame().width(), retry->intrinsicContentSize().width) << "the whole word";
            EXPECT_LE(onScreen(*retry).maxX(), onScreen(*error.retryBtn).maxX());
            EXPECT_EQ(loader->nameLabel->text(), "Welcome Asha Verma ");
        }
    }
}

TEST_F(FetchProfileInfoTest, aReplyWithoutAProfileOrAConnectionLeadsToTheErrorViewToo)
{
    // Success without data is an error for the investor, but it is not treated like a refusal: the
    // stored name becomes empty, where a refusal leaves it alone.
    screens.script("/profile", net::FakeReply::json(R"({"status":true,"message":"OK"})"));
    fetch();
    EXPECT_TRUE(showsError());
    EXPECT_FALSE(ProfileSharedManager::shared().profileInvestorViewModel);
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "");

    // No reply is scripted for this second fetch: with the network unreachable, the message comes
    // from the app itself.
    screens.shell.reachability->setReachable(false);
    auto* loader = fetch();
    EXPECT_TRUE(showsError());
    EXPECT_EQ(loader->errorView->descriptionLbl->text(), "No internet connection!!!");
}

TEST_F(FetchProfileInfoTest, logoutFromTheErrorViewAsksFirst)
{
    screens.script("/profile", refusal("Try later."));
    fetch();
    ASSERT_TRUE(screens.driver.tap("logoutButton"));
    // The tap must raise the question and not sign out at once; the test stops at the alert and
    // answers nothing.
    ASSERT_NE(screens.driver.alert(), nullptr);
    EXPECT_EQ(screens.driver.alert()->message(), "Are you sure you want to logout?");
}

TEST_F(FetchProfileInfoTest, theLoaderStopsWhenTheScreenGoes)
{
    screens.script("/profile", net::FakeReply::hang());
    auto* loader = fetch(/*waitForReply=*/false);
    ASSERT_TRUE(loader->loaderImageView->isAnimating());
    // The loader is covered, not removed, so it stays on the stack and its pointer can still be
    // read after the push.
    screens.stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    screens.driver.settle();
    EXPECT_FALSE(loader->loaderImageView->isAnimating());
}

}
