// The side menu's web-page screen: its header, the page it loads at each appearance (or the
// bundled FAQ page), the bottom bar with the live chat, and the floating button.
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/LeftMenu/View/FAQsViewController.h"
#include "app/Modules/LeftMenu/View/LearnViewController.h"
#include "app/Modules/LeftMenu/View/SettingsViewController.h"
#include "app/Modules/LoginAndRegistration/View/ChatViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

class FAQsViewControllerTest : public ::testing::Test {
protected:
    // Pushes a new page and lets the pending work finish. The returned pointer does not own the
    // page: the navigation stack keeps it alive, so it must not be used once the page has been
    // popped.
    FAQsViewController* open(std::string header, bool hidesBottom, std::optional<std::string> url)
    {
        auto page = instantiate<FAQsViewController>(AppStoryboard::leftMenu);
        // The three values are set before the push, because the first appearance already uses them
        // to choose the address and lay out the bar.
        page->headerTitle = std::move(header);
        page->isHideBottomView = hidesBottom;
        page->urlString = std::move(url);
        app.base()->pushViewController(page, true);
        app.shell.clock.runUntilIdle();
        return page.get();
    }

    test::SignedInShell app;
};

TEST_F(FAQsViewControllerTest, loadsTheGivenPageAtEachAppearanceWithASixtySecondTimeOut)
{
    app.installTabs();
    auto* page = open("Help & Support", false, "https://www.zorvmf.example/contact-us/get-in-touch");
    EXPECT_EQ(page->headerLabel->text(), "Help & Support");
    // Exactly one load after the first appearance; a second one here would mean that the page is
    // fetched twice on opening.
    ASSERT_EQ(page->webView->loads().size(), 1u);
    EXPECT_EQ(page->webView->loads().back().request.url, "https://www.zorvmf.example/contact-us/get-in-touch");
    EXPECT_EQ(page->webView->loads().back().request.timeoutInterval, 60);
    EXPECT_FALSE(page->bottomView->isHidden());
    EXPECT_EQ(page->bottomView->frame().size.height, FAQsViewController::bottomViewHeight);
    EXPECT_TRUE(app.driver.isTextShown("Chat with us"));

    // Covering the page and popping the cover makes it appear a second time. The floating button
    // is shown in between, so an alpha of 0 afterwards can only come from the page hiding it again
    // and not from its first appearance.
    app.base()->pushViewController(std::make_shared<ui::ViewController>(), false);
    app.shell.delegate->showFabIcon();
    app.base()->popViewController(false);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(page->webView->loads().size(), 2u) << "loaded again on reappearing";
    EXPECT_EQ(app.fabAlpha(), 0.0) << "a text page keeps the floating button off its text";
}

TEST_F(FAQsViewControllerTest, withoutAUsableAddressItShowsTheBundledFaqPage)
{
    app.installTabs();
    // A missing address and a text that is no address must take the same way to the bundled file.
    for (std::optional<std::string> url : { std::optional<std::string>(), std::optional<std::string>("no address") }) {
        SCOPED_TRACE(url.value_or("none"));
        auto* page = open("FAQs", true, url);
        ASSERT_FALSE(page->webView->loads().empty());
        // This refers into the page's own list of loads, so it is read before the page is popped
        // at the end of the pass.
        auto const& request = page->webView->loads().back().request;
        EXPECT_TRUE(request.isFileURL());
        // Only the end of the address is checked; the folder in front of it is left open.
        EXPECT_TRUE(request.url.ends_with("/faq.html"));
        EXPECT_TRUE(page->bottomView->isHidden());
        EXPECT_EQ(page->bottomView->frame().size.height, 0);
        // Hiding the bar alone would leave a gap. Its height has to drop to 0 so that the web
        // view's bottom edge meets the bar's top edge.
        EXPECT_EQ(page->webView->frame().maxY(), page->bottomView->frame().minY()) << "the page takes the bar's place";
        app.base()->popToRootViewController(false);
        app.shell.clock.runUntilIdle();
    }
}

TEST_F(FAQsViewControllerTest, theIndicatorStopsAtTheFirstFinishOrFailAndChatIsPresented)
{
    app.installTabs();
    // Each outcome gets its own page, since the indicator has to be seen running before the load
    // ends. A failed load must stop and hide it just as a finished one does, or it would spin for
    // ever when offline.
    for (bool fails : { false, true }) {
        auto* page = open("Help & Support", false, "https://www.zorvmf.example/contact-us/get-in-touch");
        ASSERT_TRUE(page->myActivityIndicator);
        EXPECT_TRUE(page->myActivityIndicator->isAnimating());
        fails ? page->webView->failLoad("offline") : page->webView->finishLoad();
        EXPECT_FALSE(page->myActivityIndicator->isAnimating());
        EXPECT_TRUE(page->myActivityIndicator->isHidden());
        app.base()->popToRootViewController(false);
        app.shell.clock.runUntilIdle();
    }
    // The load of this third page is never ended, so the chat is shown to open even while the page
    // is still loading.
    auto* page = open("Help & Support", false, "https://www.zorvmf.example/contact-us/get-in-touch");
    ASSERT_TRUE(app.driver.tap("Chat with us"));
    app.shell.clock.runUntilIdle();
    EXPECT_TRUE(dynamic_cast<ChatViewController*>(app.base()->presentedViewController())) << page->headerTitle;
}

TEST_F(FAQsViewControllerTest, learningTopicsOpenTheirPagesOutside)
{
    app.installTabs();
    auto learn = instantiate<LearnViewController>(AppStoryboard::leftMenu);
    app.base()->pushViewController(learn, false);
    app.shell.clock.runUntilIdle();
    ASSERT_EQ(learn->learnTableView->numberOfRows(0), 7);
    EXPECT_TRUE(app.driver.isTextShown("Child Education"));
    // The sixth of the seven rows has no description; its label must be empty and not keep any
    // placeholder text.
    auto* video = dynamic_cast<LearnTableViewCell*>(learn->learnTableView->cellForRow({ 5, 0 }));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->descriptionLabel->text(), "");
    // The application object is shared, so addresses opened earlier may already be in its list.
    // Only the growth from this count is checked.
    auto before = ui::Application::shared().openedURLs().size();
    // The same row is chosen twice and must open its page both times, so a row left selected may
    // not swallow the second tap.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(app.driver.selectRow(learn->learnTableView, { 3, 0 }));
    auto const& opened = ui::Application::shared().openedURLs();
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened.back(), "https://localhost:8443/learn/quiz") << "the web site of the bundle's settings";
}

TEST_F(FAQsViewControllerTest, settingsAsksBeforeLoggingOut)
{
    app.installTabs();
    auto settings = instantiate<SettingsViewController>(AppStoryboard::leftMenu);
    app.base()->pushViewController(settings, false);
    app.shell.clock.runUntilIdle();
    ASSERT_EQ(settings->settingsTableView->numberOfRows(0), 1);
    EXPECT_TRUE(app.driver.isTextShown("Logout"));
    // Choosing the row must only bring up the question. The idle run lets the alert appear before
    // its text is looked for, and NO then answers it.
    ASSERT_TRUE(app.driver.selectRow(settings->settingsTableView, { 0, 0 }));
    app.shell.clock.runUntilIdle();
    EXPECT_TRUE(app.driver.isTextShown("Are you sure you want to logout?"));
    ASSERT_TRUE(app.driver.tapAlertAction("NO"));
}

}
