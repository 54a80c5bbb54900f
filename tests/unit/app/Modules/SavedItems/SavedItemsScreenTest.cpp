// The saved-items screen over the fake transport: both lists, delete, resuming a drafted folio,
// and re-initiation from it (the record fetched again and the flow opened with its model).
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Modules/SavedItems/Reinitiate/ReinitiateTransaction.h"
#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "tests/support/ScriptedReplies.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// F8 carries just an id and a name, so the folio rows are also built from a record with most
// fields absent.
constexpr char const* savedFolios = R"({"status":true,"message":"OK","data":{"folioDTOs":[
    {"folioId":"F7","investorName":"Ravi Kumar","taxStatusDescription":"Individual","holdingStatus":"Single","lastModified":"05-Dec-2026"},
    {"folioId":"F8","investorName":"Asha"}]}})";
constexpr char const* transactions = R"({"status":true,"message":"OK","data":{"result":[
    {"transactionId":"T1","transactionType":"PURCHASE","schemeName":"Equity Fund","type":"Purchase","initiateDate":"09-Dec-2026"}]}})";

// A signed-in app with the saved-items screen as root of a bare navigation stack. `stack` is null
// until show() runs, so tests that use it call show() first. The lists are answered by the
// handler, and replies queued afterwards serve the requests that follow.
class SavedItemsScreenTest : public ::testing::Test {
protected:
    // The two lists are asked for together: each is answered by its address.
    void answerLists(char const* folioReply, char const* transactionReply)
    {
        // The handler copies the two pointers, not the text, so the strings must outlive it;
        // literals do. Any address without "/folio/unsaved" gets the transaction reply, which is
        // why later requests need a queued reply of their own.
        app.shell.handler = [folioReply, transactionReply](net::FakeTransport::Recorded const& request) {
            return net::FakeReply::json(request.url.find("/folio/unsaved") != std::string::npos ? folioReply : transactionReply);
        };
    }
    // Puts a new screen in the window and returns once both lists are answered. `stack` owns the
    // screen, so a pointer from an earlier call should not be used after the next one replaces the
    // stack.
    SavedItemsListViewController* show(char const* folioReply, char const* transactionReply)
    {
        answerLists(folioReply, transactionReply);
        // Taken before the screen exists, because a test may call show() several times. Waiting
        // for `before + 2` then means two new requests, not the ones an earlier screen sent.
        auto before = app.shell.requests().size();
        auto screen = instantiate<SavedItemsListViewController>(AppStoryboard::savedItems);
        stack = std::make_shared<ui::NavigationController>(screen);
        stack->setNavigationBarHidden(true);
        app.window->setRootViewController(stack);
        EXPECT_TRUE(app.shell.runUntil([&] {
            app.shell.clock.runUntilIdle();
            return app.shell.requests().size() >= before + 2;
        }));
        settle();
        return screen.get();
    }
    void settle() { test::settleReplies(app); }
    template<class V>
    int count(ui::ViewController& screen) const { return test::countSubviews<V>(screen); }
    bool toast(std::string const& text) const { return test::isOverlayShown(app, text); }
    // Needs at least one recorded request, which holds once show() has returned.
    std::string lastUrl() const { return app.shell.requests().back().url; }

    test::SignedInShell app;
    std::shared_ptr<ui::NavigationController> stack;
};

// The headers carry the number of rows in their list: two folios and one transaction here.
TEST_F(SavedItemsScreenTest, showsBothListsUnderTheirHeaders)
{
    auto* screen = show(savedFolios, transactions);
    auto requests = app.shell.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The order in which the two lists are requested is not part of the check, so each request is
    // found by its method, not by its position.
    auto folioRequest = std::ranges::find_if(requests, [](auto const& request) { return request.method == "POST"; });
    ASSERT_NE(folioRequest, requests.end());
    EXPECT_EQ(folioRequest->url, test::dataBase() + "/folio/unsaved");
    EXPECT_EQ(dict::parse(folioRequest->body), (Dict { { "", "" } }));
    auto listRequest = std::ranges::find_if(requests, [](auto const& request) { return request.method == "GET"; });
    ASSERT_NE(listRequest, requests.end());
    EXPECT_EQ(listRequest->url, test::dataBase() + "/transaction/saved/get/all?=");
    EXPECT_TRUE(app.driver.isTextShown("Drafted Folio (2)"));
    EXPECT_TRUE(app.driver.isTextShown("Unfinished Transactions (1)"));
    EXPECT_TRUE(app.driver.isTextShown("Ravi Kumar (Individual)"));
    EXPECT_TRUE(app.driver.isTextShown("Equity Fund"));
    EXPECT_EQ(count<NoRecordView>(*screen), 0);
}

// A reply without a "result" key is a success with no transaction list and shows the no-records
// view. A failed transaction reply shows the error view instead, even though the folios arrived.
TEST_F(SavedItemsScreenTest, noTransactionListSaysNoRecordsAndAFailureOffersRetry)
{
    auto* screen = show(R"({"status":true,"message":"OK","data":{"folioDTOs":[]}})", R"({"status":true,"message":"OK","data":{}})");
    EXPECT_EQ(count<NoRecordView>(*screen), 1);
    EXPECT_FALSE(app.driver.isTextShown("Drafted Folio (0)"));

    auto* failed = show(savedFolios, R"({"status":false,"message":"Server busy"})");
    EXPECT_EQ(count<ErrorView>(*failed), 1);
    // The handler has to be exchanged before the tap, otherwise Retry would receive the same
    // failure again.
    answerLists(savedFolios, transactions);
    ASSERT_TRUE(app.driver.tap("Retry"));
    // Waits for the row itself and not for the request, since the data source is filled after the
    // reply has been handled.
    EXPECT_TRUE(app.shell.runUntil([&] {
        app.shell.clock.runUntilIdle();
        return failed->tableViewDataSource().size() == 1;
    }));
    EXPECT_EQ(count<ErrorView>(*failed), 0);
    EXPECT_EQ(failed->tableViewDataSource().size(), 1u);
}

// The no-records view needs both lists to be empty. One folio or one transaction is enough to keep
// it away.
TEST_F(SavedItemsScreenTest, nothingSavedInEitherListSaysNoRecords)
{
    struct Case {
        char const* folios;
        char const* transactions;
        int noRecordViews;
    };
    char const* const noFolios = R"({"status":true,"message":"OK","data":{"folioDTOs":[]}})";
    char const* const noTransactions = R"({"status":true,"message":"OK","data":{"result":[]}})";
    // Both empty gives one view; two folios without transactions, or one transaction without
    // folios, give none.
    Case const cases[] = { { noFolios, noTransactions, 1 }, { savedFolios, noTransactions, 0 }, { noFolios, transactions, 0 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.folios) + " / " + c.transactions);
        auto* screen = show(c.folios, c.transactions);
        EXPECT_EQ(count<NoRecordView>(*screen), c.noRecordViews);
        EXPECT_EQ(app.driver.isTextShown("No Records Found"), c.noRecordViews == 1);
    }
}

// The button on the row just raises a question, and the delete goes out after YES. The row then
// leaves the data source and the server's own text becomes the toast.
TEST_F(SavedItemsScreenTest, deletingAfterYesRemovesTheRowWithTheServersMessage)
{
    auto* screen = show(savedFolios, transactions);
    screen->deleteButtonTapped(0);
    // Queued before YES is tapped, so the delete is answered by this reply and not by the handler
    // that serves the lists.
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"trnxActionMsg":"Deleted it"}})"));
    ASSERT_TRUE(app.driver.tapAlertAction("YES"));
    settle();
    // Row 0 is T1. That the delete is still the last request after settling also shows that the
    // list is not fetched again to drop the row.
    EXPECT_EQ(lastUrl(), test::dataBase() + "/delete/T1");
    EXPECT_EQ(app.shell.requests().back().method, "GET");
    EXPECT_TRUE(screen->tableViewDataSource().empty());
    EXPECT_TRUE(toast("Deleted it"));
    // A section that has lost its last row loses its header as well, instead of counting down to
    // zero.
    EXPECT_FALSE(app.driver.isTextShown("Unfinished Transactions (0)"));
}

// The folio record is fetched before anything is pushed. A failure leaves the list alone on the
// stack with the server's message as a toast, and a success puts the wizard on top.
TEST_F(SavedItemsScreenTest, aDraftedFolioResumesInTheWizardOrNotAtAll)
{
    auto* screen = show(savedFolios, transactions);
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":false,"message":"Gone"})"));
    screen->editFolioButtonTapped(0);
    settle();
    EXPECT_EQ(lastUrl(), test::dataBase() + "/folio/getSavedFolio/F7");
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    EXPECT_TRUE(toast("Gone"));

    // The same row is tried again after the failure, so a refused fetch must not block the next
    // one.
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"id":"X","holdmode":"SINGLE"}})"));
    screen->editFolioButtonTapped(0);
    settle();
    auto* wizard = dynamic_cast<FolioCreationPageViewController*>(stack->viewControllers().back().get());
    ASSERT_TRUE(wizard);
}

// Editing a saved purchase fetches its record and opens the folio option with a request model
// built from it.
TEST_F(SavedItemsScreenTest, aSavedPurchaseReopensAtTheFolioOptionWithItsId)
{
    auto* screen = show(savedFolios, transactions);
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"id":"T1","folioNumber":"F1"}})"));
    screen->editButtonTapped(0);
    settle();
    // Requests 0 and 1 are the two lists, so 2 is the record. A fixed position is used instead of
    // lastUrl(), which would change if the opened screen sent requests of its own.
    EXPECT_EQ(app.shell.requests().at(2).url, test::dataBase() + "/transaction/saved/T1/false");
    auto* option = dynamic_cast<FolioOptionViewController*>(stack->viewControllers().back().get());
    ASSERT_TRUE(option);
    EXPECT_TRUE(option->isSavedTransaction);
    EXPECT_EQ(option->transactType, TransactType::purchase);
    ASSERT_TRUE(option->viewModel && option->viewModel->purchaseRequestModel);
    // The record's "id" arrives as transactionId and its "folioNumber" as folioId. Losing the
    // first would cut the reopened purchase off from the saved one.
    EXPECT_EQ(option->viewModel->purchaseRequestModel->transactionId, "T1");
    EXPECT_EQ(option->viewModel->purchaseRequestModel->folioId, "F1");
    EXPECT_FALSE(option->viewModel->purchaseRequestModel->isFromFavorite);
}

// Four attempts on one screen. The first three must leave the stack as it was, because `opened`
// looks at the depth and a flow left open would make the later checks meaningless.
TEST_F(SavedItemsScreenTest, reinitiationOpensByExactCodeAndToastsFailures)
{
    auto* screen = show(savedFolios, transactions);
    auto opened = [&] { return stack->viewControllers().size() > 1; };

    // The record is answered with success, yet the lower-case code matches no flow, so nothing
    // opens.
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"id":"T1"}})"));
    screen->reinitiateTransaction("T1", "purchase");
    settle();
    EXPECT_FALSE(opened());

    app.shell.replies.push_back(net::FakeReply::json(R"({"status":false,"message":"X"})"));
    screen->reinitiateTransaction("T1", "PURCHASE");
    settle();
    EXPECT_FALSE(opened());
    EXPECT_TRUE(toast("X"));

    // A success without data has no record to build a model from. It is treated as a failure, and
    // since the envelope brings no message, the generic one is shown.
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK"})"));
    screen->reinitiateTransaction("T1", "PURCHASE");
    settle();
    EXPECT_FALSE(opened());
    EXPECT_TRUE(toast(genericFailureMessage));

    // This id contains a slash, so it also checks that the fetch escapes it in the path, as the
    // delete does.
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"id":"a/b"}})"));
    screen->reinitiateTransaction("a/b", "INSTANTREDEMPTION");
    settle();
    auto requests = app.shell.requests();
    // Searched among all requests, since the record's fetch need not be the last one once the flow
    // has opened.
    EXPECT_TRUE(std::ranges::any_of(requests, [](auto const& request) { return request.url == test::dataBase() + "/transaction/saved/a%2Fb/false"; }));
    ASSERT_TRUE(opened());
    auto* instant = dynamic_cast<MakeInstantRedeemViewController*>(stack->viewControllers().back().get());
    ASSERT_TRUE(instant);
}

// Each code has to open its own wizard with the saved id in that wizard's request model.
TEST_F(SavedItemsScreenTest, switchSwpAndDtpReopenInTheirWizardsWithTheirIds)
{
    auto* screen = show(savedFolios, transactions);
    auto top = [&] { return stack->viewControllers().back().get(); };
    // Finds out which wizard is on top by its type and reads the id from that wizard's model. Any
    // other screen gives nullopt, so the comparison with "T5" fails cleanly instead of following a
    // null pointer.
    auto idOf = [&]() -> std::optional<std::string> {
        if (auto* wizard = dynamic_cast<MakeSwitchViewController*>(top()))
            return wizard->viewModel->switchRequestModel.transactionId;
        if (auto* wizard = dynamic_cast<MakeSWPViewController*>(top()))
            return wizard->viewModel->swpRequestModel.transactionId;
        if (auto* wizard = dynamic_cast<MakeDTPViewController*>(top()))
            return wizard->viewModel->dtpRequestModel.transactionId;
        return std::nullopt;
    };
    struct Case {
        char const* code;
        char const* record; // switch reads its id from "transactionId", the others from "id"
    } cases[] = { { "SWITCH", R"({"transactionId":"T5"})" }, { "SWP", R"({"id":"T5"})" }, { "DTP", R"({"id":"T5"})" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.code);
        // Measured anew for each case: one attempt must push exactly one screen, which the pop at
        // the end takes off again.
        auto depth = stack->viewControllers().size();
        app.shell.replies.push_back(net::FakeReply::json(std::string(R"({"status":true,"message":"OK","data":)") + c.record + "}"));
        screen->reinitiateTransaction("T5", c.code);
        settle();
        ASSERT_EQ(stack->viewControllers().size(), depth + 1);
        EXPECT_EQ(idOf(), "T5");
        // Without this pop the next case would start from the previous wizard instead of from the
        // list.
        stack->popViewController(false);
        settle();
    }
}

// On the home tab the list is shown with the tab bar. A reopened flow has to hide it while it is
// on top, and popping the flow has to bring it back.
TEST_F(SavedItemsScreenTest, aReopenedFlowOnTheHomeTabHidesTheTabBarOverItsButtons)
{
    // The tabs are installed before the push, which needs tab 0 to exist. This test builds the
    // screen itself, since show() would replace the window's root with a stack that has no tab
    // bar.
    app.installTabs();
    answerLists(savedFolios, transactions);
    auto list = instantiate<SavedItemsListViewController>(AppStoryboard::savedItems);
    app.push(0, list);
    settle();
    ASSERT_FALSE(app.tabs()->tabBar()->isHidden()) << "the lists themselves keep the tabs";

    struct Case {
        char const* code;
        char const* record;
    } cases[] = { { "REDEMPTION", R"({"transactionId":"T9","folioNumber":"F1","schemeCode":"EQ01G","amount":5000})" },
        { "PURCHASE", R"({"id":"T9","folioNumber":"F1"})" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.code);
        // This local hides the fixture's `stack`, which stays null here because show() is not
        // called.
        auto* stack = app.tab(0);
        auto depth = stack->viewControllers().size();
        app.shell.replies.push_back(net::FakeReply::json(std::string(R"({"status":true,"message":"OK","data":)") + c.record + "}"));
        list->reinitiateTransaction("T9", c.code);
        settle();
        ASSERT_EQ(stack->viewControllers().size(), depth + 1);
        EXPECT_TRUE(app.tabs()->tabBar()->isHidden());
        // Save is enabled from the start; Next waits for the source page's lookups.
        if (auto* wizard = dynamic_cast<MakeRedemptionViewController*>(stack->topViewController())) {
            // Being reachable is more than being enabled: a tab bar left over the button would
            // take the tap. The purchase case opens another screen, so it skips this check.
            EXPECT_TRUE(app.driver.isReachable(wizard->saveButton));
        }
        stack->popViewController(false);
        settle();
        // The bar must return with the list, or the user would be left there without tabs.
        EXPECT_FALSE(app.tabs()->tabBar()->isHidden());
    }
}

// The code alone picks the model type, by exact match: neither the lower-case "purchase" nor an
// empty code builds anything.
TEST(ReinitiateFactory, buildsTheFlowsModelForExactCodes)
{
    // Holds the id under both keys, because a switch reads "transactionId" where others read "id".
    // One record can then serve every code in the table.
    Dict record { { "id", "T9" }, { "transactionId", "T9" } };
    EXPECT_FALSE(ReinitiateDataController::modelObject("purchase", record));
    EXPECT_FALSE(ReinitiateDataController::modelObject("", record));
    struct Case {
        char const* code;
        // The position of the expected model among the alternatives. Codes may share one: STP and
        // FLEXSTP both give 3, and the three INSTANT codes give 8. Reordering the alternatives
        // would shift these numbers.
        size_t index;
    } cases[] = { { "REDEMPTION", 0 }, { "PURCHASE", 1 }, { "SIP", 2 }, { "STP", 3 }, { "FLEXSTP", 3 }, { "SWP", 4 }, { "SWITCH", 5 },
        { "FLEXINDEX", 6 }, { "DTP", 7 }, { "INSTANTACCESSFACILITY", 8 }, { "INSTANTREDEMPTION", 8 }, { "INSTANTREDEEM", 8 } };
    for (auto const& c : cases) {
        auto model = ReinitiateDataController::modelObject(c.code, record);
        ASSERT_TRUE(model) << c.code;
        EXPECT_EQ(model->index(), c.index) << c.code;
    }
}

}
