// The shared transaction steps over pinned HTTPS against the stand-in server: marking a saved
// transaction as a favourite, and the exit-load report page.
#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/InitiateTransaction/Common/DataController/MarkFavouriteDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/WebViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "server/TransactionStore.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Exercises two steps that transactions have in common as a signed-in demo investor. The
// constructor takes tokens straight from the server's token store and puts an empty root
// controller on screen, from which openReport presents the report page. The favourite test
// compares the controller's reply with the server's transaction store, while the report test waits
// for either a web view load or an alert.
class SharedStepsIntegrationTest : public test::StandInAppTest {
protected:
    SharedStepsIntegrationTest()
        : StandInAppTest({ .certificateName = "shared-steps-pinned", .registerStoryboards = true })
    {
        auto tokens = stand->tokens().issue("demo.investor").toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
        delegate->window = window;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }

    std::shared_ptr<WebViewController> openReport(std::string const& folio, std::string const& scheme)
    {
        auto page = instantiate<WebViewController>(AppStoryboard::common);
        Dict body = { { "commonReportCO", { { "docDestination", "download" } } }, { "folioNumber", folio }, { "schemeCode", scheme } };
        // The page gets its title and request before it is presented, so both are in place when
        // its view appears.
        page->updatedata("Estimated Exit Load", body, true);
        root->present(page, true);
        // This settles the presentation only; the report comes over the network, so callers still
        // wait with runUntil.
        clock.runUntilIdle();
        return page;
    }

    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
    // Declared after the window because it is built from it, and members are initialised in the
    // order of declaration.
    ui::testing::Driver driver { *window };
};

TEST_F(SharedStepsIntegrationTest, aSavedTransactionBecomesAFavouriteAndAnUnknownIdIsRefused)
{
    auto id = stand->transactions().save("demo.investor", Dict { { "transactionType", "purchase" } });
    MarkFavouriteDataController controller;
    auto marked = await(controller.markFavourite(id));
    EXPECT_TRUE(marked.success);
    // Read from the server's store, so the mark is known to have been recorded there and not just
    // acknowledged.
    EXPECT_TRUE(stand->transactions().find("demo.investor", id)->favourite);

    auto refused = await(controller.markFavourite("T404"));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.message, "No transaction was found with this id.");
}

TEST_F(SharedStepsIntegrationTest, theExitLoadReportShowsAsAPdfAndAnErrorPageAsOops)
{
    auto page = openReport("1029384756", "EQ01G");
    ASSERT_TRUE(runUntil([&] { return !page->myWebView->loads().empty(); }));
    auto const& shown = page->myWebView->loads().back();
    EXPECT_EQ(shown.mimeType, "application/pdf");
    EXPECT_TRUE(shown.data->starts_with("%PDF"));
    EXPECT_EQ(driver.alert(), nullptr);
    // Closes the first report so that the root controller is free to present the second one.
    page->backBtnAction();
    clock.runUntilIdle();

    auto refused = openReport("4455667788", "EQ01G");
    ASSERT_TRUE(runUntil([&] { return driver.alert() != nullptr; }));
    EXPECT_EQ(driver.alert()->title(), "Oops!");
    // The error goes to the alert alone; nothing of the refused reply is loaded into the web view.
    EXPECT_TRUE(refused->myWebView->loads().empty());
}

}
