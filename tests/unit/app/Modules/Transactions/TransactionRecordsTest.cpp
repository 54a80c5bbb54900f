// The history's records and request bodies: what the server sends becomes fields or nothing,
// and the filter becomes the list body.
#include "app/Helper/Constants.h"
#include "app/Modules/Transactions/Model/TransactionListModel.h"
#include "app/Modules/Transactions/ViewModel/TransactionCellViewModel.h"
#include "app/Modules/Transactions/ViewModel/TransactionFilterViewModel.h"
#include "app/Modules/Transactions/ViewModel/TransactionSummaryViewModel.h"
#include "app/Modules/Transactions/ViewModel/TransactionsViewModel.h"
#include "platform/json/Dict.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Checks the history's data side without a screen or a server. JSON text goes through fromDict
// into records whose fields are empty where the type does not fit, the cell and summary view
// models turn records into text and colours, and body() turns a filter into a request. The filter
// cases start from defaults(), which returns a copy of what a fresh view model sets up, so each
// test can change its filter freely.
TransactionFilterModel defaults()
{
    TransactionsViewModel viewModel;
    viewModel.initializeFilterModel();
    return *viewModel.transactionFilterModel;
}

}

TEST(TransactionRecords, listRepliesReadTotalsAndRowsOrNothing)
{
    auto list = TransactionListModel::fromDict(*dict::parse(R"({"totalTransactions": 57, "transactionList": [
        {"amount": 1500, "transactionsId": "U1", "folioNumber": "F1"}, {"amount": "1500", "scheme": 7}]})"));
    EXPECT_EQ(list.totalTransactions, 57);
    ASSERT_TRUE(list.transactionList);
    ASSERT_EQ(list.transactionList->size(), 2u);
    EXPECT_EQ((*list.transactionList)[0].amount, 1500.0);
    EXPECT_EQ((*list.transactionList)[0].transactionsId, "U1");
    EXPECT_EQ((*list.transactionList)[1].amount, std::nullopt) << "a number in quotes is no amount";
    EXPECT_EQ((*list.transactionList)[1].scheme, std::nullopt);

    // A total of the wrong type empties that one field; it does not raise an error.
    EXPECT_EQ(TransactionListModel::fromDict(*dict::parse(R"({"totalTransactions": "57", "transactionList": []})")).totalTransactions, std::nullopt);
    EXPECT_EQ(TransactionListModel::fromDict(*dict::parse(R"({"transactionList": [{}, 5]})")).transactionList, std::nullopt)
        << "an element that is no object spoils the whole list";
    // 1e12 is a whole number but lies far beyond the 2147483647 a 32-bit integer holds, so the
    // field stays empty and no cut-off number gets through.
    EXPECT_EQ(TransactionListModel::fromDict(*dict::parse(R"({"totalTransactions": 1e12})")).totalTransactions, std::nullopt);
}

TEST(TransactionRecords, aRowShowsTheDefaultNumberTextAndTheStatusColour)
{
    TransactionModel pending;
    pending.amount = 2500;
    pending.transactionStatus = "PENDING";
    auto row = TransactionCellViewModel::make(pending);
    EXPECT_EQ(row.amount, "2500.0");
    EXPECT_EQ(row.getStatusColor(), pendingStatusColor);
    EXPECT_EQ(row.getStatusColor(), (ui::Color { 0.36, 0.80, 0.76 }));
    // A record without an amount still gives a number to show.
    EXPECT_EQ(TransactionCellViewModel::make({}).amount, "0.0");
    TransactionModel lower;
    lower.transactionStatus = "processed";
    EXPECT_EQ(TransactionCellViewModel::make(lower).getStatusColor(), ui::Color::black()) << "case-sensitive";
}

TEST(TransactionRecords, summaryReadsTextsAndNumbersAndDerivesTheInvestmentType)
{
    auto summary = TransactionSummaryModel::fromDict(*dict::parse(R"({"amount": 5000, "folioNumber": 12345, "units": "3", "status": "Processed"})"));
    EXPECT_EQ(summary.amount, 5000.0);
    EXPECT_EQ(summary.folioNumber, std::nullopt);
    EXPECT_EQ(summary.units, std::nullopt);
    EXPECT_EQ(TransactionSummaryViewModel { summary }.getStatusColor(), ui::Color::black());

    struct Case {
        char const* data;
        char const* investmentType;
    };
    // The reinvest option counts only when the option is exactly "Dividend"; without one the
    // result is empty. Other options are returned as they are: "Growth" with "Payout" gives
    // "Growth", and "Dividend " with its trailing space is another text, so it comes back
    // unchanged.
    for (auto const& c : { Case { R"({"dividendReinvestOption": "Reinvest"})", "" }, Case { R"({"option": "Dividend", "dividendReinvestOption": "Reinvest"})", "Reinvest" },
             Case { R"({"option": "Dividend"})", "" }, Case { R"({"option": "dividend"})", "dividend" }, Case { R"({"option": "Dividend "})", "Dividend " },
             Case { R"({"option": "Growth", "dividendReinvestOption": "Payout"})", "Growth" } }) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(TransactionSummaryViewModel { TransactionSummaryModel::fromDict(*dict::parse(c.data)) }.investmentType(), c.investmentType);
    }
}

TEST(TransactionRecords, theListBodyWrapsThreeValuesAndOpensTheUpperBound)
{
    auto filter = defaults();
    EXPECT_EQ(TransactionsViewModel::body(filter, 0), *dict::parse(R"({"fromAmount":0,"fromDate":"","pageIndex":0,"pageLimit":20,"searchText":"",
        "sortKey":"transactionDateTime","sortValue":"DESC","sourceType":["ALL"],"toAmount":9223372036854775807,"toDate":"",
        "transactionNature":"ALL","transactionStatus":["PROCESSED"],"transactionType":["ALL"]})"));
    // Zero or less means no upper bound and is sent as the largest signed 64-bit number, so 0 and
    // -3 give the same body value while 5000 goes out as itself.
    for (auto [toAmount, sent] : { std::pair { 5000, 5000LL }, { 0, 9223372036854775807LL }, { -3, 9223372036854775807LL } }) {
        filter.toAmount = toAmount;
        EXPECT_EQ(TransactionsViewModel::body(filter, 2)["toAmount"], sent) << toAmount;
    }
    filter.transactionStatus = "";
    // An empty status is still wrapped: the body holds a list with one empty text, not an empty
    // list.
    EXPECT_EQ(TransactionsViewModel::body(filter, 2)["transactionStatus"], Dict::array({ "" }));
    EXPECT_EQ(TransactionsViewModel::body(filter, 2)["pageIndex"], 2);
}

TEST(TransactionRecords, theFilterSheetWritesItsCopyTwiceAndResetsToTheDefaults)
{
    auto filter = defaults();
    filter.pageIndex = 3;
    filter.transactionType = "SIP";
    TransactionFilterViewModel sheet(filter);
    // The setters write both the sheet's own field and its filter model, which is why the amount
    // is read back from each below.
    sheet.setToAmount("5000");
    sheet.setFromAmount("12ab");
    sheet.setFromDate("01-Jan-2024");
    EXPECT_EQ(sheet.toAmount, 5000);
    EXPECT_EQ(sheet.transactionfilterModel->toAmount, 5000);
    EXPECT_EQ(sheet.transactionfilterModel->fromAmount, 0) << "text that is no whole number keeps the amount";
    EXPECT_EQ(sheet.transactionfilterModel->fromDate, "01-Jan-2024");

    auto sections = sheet.populateSections();
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[2].items->size(), 4u);
    EXPECT_EQ(sections[3].items->size(), 8u);
    // Row 5 of the types' section; its value is the word the server is sent.
    EXPECT_EQ((*sections[3].items)[5].value, "REDEMPTION");

    // Puts the dates, amounts, type and status back but works on the filter it was given, so the
    // page index of 3 set above survives.
    sheet.resetData();
    auto reset = *sheet.transactionfilterModel;
    EXPECT_EQ(reset.fromDate, "");
    EXPECT_EQ(reset.toAmount, 0);
    EXPECT_EQ(reset.transactionType, "ALL");
    EXPECT_EQ(reset.transactionStatus, "PROCESSED");
    EXPECT_EQ(reset.pageIndex, 3) << "fields the sheet does not edit go back as they came";
}
