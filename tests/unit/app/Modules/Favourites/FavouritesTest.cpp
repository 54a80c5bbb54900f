// The favourites list over the fake transport: reading the list, the request body with and
// without a filter, empty and failed loads, delete, a replaced filter's late reply, and
// reopening a favourite as a new transaction.
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/Modules/Favourites/View/FavoriteFilterViewController.h"
#include "app/Modules/Favourites/View/FavouritesListViewController.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Modules/Transactions/View/FilterTextViewTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/ScriptedReplies.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// T3 occurs twice under different scheme names, so a delete that removes every row of an id can be
// told from one that removes a single row. The second entry has only an id and a scheme, which
// shows that the other keys may be missing.
constexpr char const* three = R"({"status":true,"message":"OK","data":{"result":[
    {"transactionId":"T3","folioNumber":"F1","transactionType":"PURCHASE","initiatedDate":"01-Dec-2026","schemeName":"Equity Fund"},
    {"transactionId":"T4","schemeName":"Debt Fund"},
    {"transactionId":"T3","schemeName":"Twin"}]}})";

TEST(FavouritesListModel, readsAListOfObjectsOnly)
{
    // The id is a number here, not a string. It reads as absent rather than being converted to
    // "3", while the scheme name beside it is still read.
    auto model = FavouritesListModel::fromDict(Dict { { "result", { { { "transactionId", 3 }, { "schemeName", "S" } } } } });
    ASSERT_TRUE(model.favouritesModels);
    EXPECT_EQ(model.favouritesModels->at(0), (FavouritesModel { std::nullopt, std::nullopt, std::nullopt, std::nullopt, "S" }));
    // One element that is not an object makes the whole list absent; the good element before it is
    // not kept.
    EXPECT_FALSE(FavouritesListModel::fromDict(Dict { { "result", { Dict::object(), 1 } } }).favouritesModels);
    EXPECT_FALSE(FavouritesListModel::fromDict(Dict::object()).favouritesModels);
}

// Shows the list in a navigation stack over scripted replies. Replies are queued ahead of the
// action that sends the request, and settle() then lets the exchange finish before anything is
// checked.
class FavouritesScreenTest : public ::testing::Test {
protected:
    FavouritesListViewController* show(char const* reply)
    {
        // Queued before the screen goes into the window, because the first load is sent when it
        // appears.
        app.shell.replies.push_back(net::FakeReply::json(reply));
        auto screen = instantiate<FavouritesListViewController>(AppStoryboard::favourites);
        stack = std::make_shared<ui::NavigationController>(screen);
        stack->setNavigationBarHidden(true);
        app.window->setRootViewController(stack);
        settle();
        // Owned by `stack`, so the pointer is good until the next show() replaces it.
        return screen.get();
    }
    void settle() { test::settleReplies(app); }
    template<class V>
    int count(ui::ViewController& screen) const { return test::countSubviews<V>(screen); }
    bool toast(std::string const& text) const { return test::isOverlayShown(app, text); }
    FavoriteFilterViewController* openFilter()
    {
        // A failed tap is recorded but does not stop here; the callers assert that the returned
        // sheet is not null.
        EXPECT_TRUE(app.driver.tap("filterButton"));
        settle();
        return app.driver.visible<FavoriteFilterViewController>();
    }
    /// The type rows whose radio shows selected, by title.
    std::vector<std::string> selectedTypes(FavoriteFilterViewController& sheet) const
    {
        std::vector<std::string> titles;
        // The index pairs are row first, then section: the types are in section 1 and the date
        // fields in section 0. Collecting every selected title, rather than the first, would also
        // expose two radios lit at once.
        for (int row = 0; row < sheet.tableView->numberOfRows(1); ++row) {
            auto* radio = dynamic_cast<FilterRadioTableViewCell*>(sheet.tableView->cellForRow({ row, 1 }));
            if (radio && radio->radioButton->isSelected())
                titles.push_back(radio->titleLabe->text().value_or(""));
        }
        return titles;
    }

    test::SignedInShell app;
    std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(FavouritesScreenTest, loadsWithAllTypesThenTheChosenFilter)
{
    auto* screen = show(three);
    auto first = app.shell.requests().at(0);
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.url, test::dataBase() + "/transaction/favourite/get/all");
    // Unset dates are sent as empty strings, not left out of the body.
    EXPECT_EQ(dict::parse(first.body), (Dict { { "transactionType", "ALL" }, { "fromDate", "" }, { "toDate", "" } }));
    EXPECT_EQ(screen->dataSource.value().size(), 3u);
    EXPECT_TRUE(app.driver.isTextShown("Equity Fund"));

    app.shell.replies.push_back(net::FakeReply::json(R"({"status":false,"message":"Server busy"})"));
    // The order is from date, to date, type, as the sheet's own filter shows further down.
    screen->applyFilter({ "", "", "SWITCH" });
    settle();
    EXPECT_EQ(dict::parse(app.shell.requests().back().body), (Dict { { "transactionType", "SWITCH" }, { "fromDate", "" }, { "toDate", "" } }));
    // A failed load must not leave the previous filter's rows standing under the new filter; the
    // server's message takes their place.
    EXPECT_TRUE(screen->dataSource.value().empty());
    EXPECT_EQ(count<NoRecordView>(*screen), 1);
    EXPECT_TRUE(app.driver.isTextShown("Server busy"));
}

TEST_F(FavouritesScreenTest, noListAnEmptyListAndTheLastDeleteEachSayNoRecords)
{
    // A reply without the list and one with an empty list are different inputs that must look the
    // same to the investor.
    for (auto const* reply : { R"({"status":true,"message":"OK","data":{}})", R"({"status":true,"message":"OK","data":{"result":[]}})" }) {
        SCOPED_TRACE(reply);
        auto* screen = show(reply);
        EXPECT_EQ(count<NoRecordView>(*screen), 1);
        EXPECT_TRUE(app.driver.isTextShown("No Records Found"));
    }
    auto* screen = show(R"({"status":true,"message":"OK","data":{"result":[{"transactionId":"T3","schemeName":"Equity Fund"}]}})");
    EXPECT_EQ(count<NoRecordView>(*screen), 0);
    // The tap only raises the question. The request goes out on "YES", so its reply can still be
    // queued after this call.
    screen->deleteButtonTapped(0);
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"Removed"})"));
    ASSERT_TRUE(app.driver.tapAlertAction("YES"));
    settle();
    // Deleting the last row has to bring up the same empty view as a load without records.
    EXPECT_TRUE(screen->dataSource.value().empty());
    EXPECT_EQ(count<NoRecordView>(*screen), 1);
}

TEST_F(FavouritesScreenTest, deleteRemovesTheFirstRowOfThatIdOnly)
{
    auto* screen = show(three);
    screen->deleteButtonTapped(0);
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"Removed"})"));
    ASSERT_TRUE(app.driver.tapAlertAction("YES"));
    settle();
    // The delete is sent as a GET, with the id as the last part of the path.
    EXPECT_EQ(app.shell.requests().back().method, "GET");
    EXPECT_EQ(app.shell.requests().back().url, test::dataBase() + "/deleteFavouriteTransaction/T3");
    // T3, T4, T3 becomes T4, T3. Index 1 is then "Twin", so the later row with the same id
    // survived.
    ASSERT_EQ(screen->dataSource.value().size(), 2u);
    EXPECT_EQ(screen->dataSource.value()[1].favouritesModel.schemeName, "Twin");
    EXPECT_TRUE(toast("Removed"));
}

TEST_F(FavouritesScreenTest, aFavouriteReopensWithoutItsId)
{
    auto* screen = show(three);
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"id":"T3","folioNumber":"F1"}})"));
    screen->editButtonTapped(0);
    settle();
    // Request 0 was the list load, so the reopened transaction is request 1.
    EXPECT_EQ(app.shell.requests().at(1).url, test::dataBase() + "/transaction/saved/T3/false");
    auto* option = dynamic_cast<FolioOptionViewController*>(stack->viewControllers().back().get());
    ASSERT_TRUE(option);
    ASSERT_TRUE(option->viewModel && option->viewModel->purchaseRequestModel);
    // The saved transaction came back with id T3; it has to be dropped while the folio is kept, so
    // that the favourite serves only as a starting point.
    EXPECT_EQ(option->viewModel->purchaseRequestModel->transactionId, std::nullopt);
    EXPECT_TRUE(option->viewModel->purchaseRequestModel->isFromFavorite);
    EXPECT_EQ(option->viewModel->purchaseRequestModel->folioId, "F1");
}

TEST_F(FavouritesScreenTest, theFilterSheetHandsBackItsCopyOnDoneOnly)
{
    auto* screen = show(three);
    // The baseline for both halves: closing must leave this count alone, and Done must raise it by
    // exactly one.
    auto sent = app.shell.requests().size();
    auto* sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->tableView->numberOfRows(1), 8);
    EXPECT_EQ(selectedTypes(*sheet), std::vector<std::string> { "All" });
    auto* start = dynamic_cast<FilterTextViewTableViewCell*>(sheet->tableView->cellForRow({ 0, 0 }));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->textField->text(), "");

    // Switch, then close: nothing is sent and the next opening shows "All" again.
    ASSERT_TRUE(app.driver.selectRow(sheet->tableView, { 7, 1 }));
    EXPECT_EQ(selectedTypes(*sheet), std::vector<std::string> { "Switch" });
    ASSERT_TRUE(app.driver.tap("closeButton"));
    settle();
    EXPECT_EQ(app.shell.requests().size(), sent);
    sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(selectedTypes(*sheet), std::vector<std::string> { "All" });

    // A start date (today, taken on entering the field) and Switch, then Done.
    auto noon = test::ManualClockScope::utc(2026, 12, 5, 12);
    // The clock can only be moved by an amount, so the gap to noon is worked out first. The date
    // the field takes is then known to be 05-Dec-2026.
    app.shell.clock.advance(std::chrono::duration<double>(noon - app.shell.clock.now()).count());
    // The sheet was opened anew, so the earlier cell belongs to the closed one and must be fetched
    // again.
    start = dynamic_cast<FilterTextViewTableViewCell*>(sheet->tableView->cellForRow({ 0, 0 }));
    ASSERT_TRUE(app.driver.tap(start->textField));
    // No date is turned on the wheel; entering the field and leaving it is enough to set the
    // current day.
    ASSERT_TRUE(app.driver.dismissKeyboard());
    ASSERT_TRUE(app.driver.selectRow(sheet->tableView, { 7, 1 }));
    app.shell.replies.push_back(net::FakeReply::json(three));
    ASSERT_TRUE(app.driver.tap("doneButton"));
    settle();
    ASSERT_EQ(app.shell.requests().size(), sent + 1);
    EXPECT_EQ(dict::parse(app.shell.requests().back().body), (Dict { { "transactionType", "SWITCH" }, { "fromDate", "05-Dec-2026" }, { "toDate", "" } }));
    // The list keeps the filter it was handed, and that is what the next sheet opens with.
    EXPECT_EQ(screen->viewModel.favouriteFilterModel, (FavouriteFilterModel { "05-Dec-2026", "", "SWITCH" }));
    sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(selectedTypes(*sheet), std::vector<std::string> { "Switch" });
}

}
