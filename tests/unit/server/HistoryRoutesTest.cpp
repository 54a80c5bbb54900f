// The stand-in server's history over real sockets: pages of 20 by status, type, dates and
// amounts, a transaction's summary, and the statements sent by e-mail.
#include "tests/unit/server/RouteTest.h"

namespace {

// Asks the server for filtered pages of the demo investor's transactions, then for one
// transaction's summary and for statements by e-mail. The list helper builds the whole filter
// body, and the two readers take the rows and the total from its reply. The expected counts rest
// on the seeded transactions, so a change to that data changes the numbers here.
class HistoryRoutesTest : public RouteTest {
protected:
    // A toAmount of 0 and empty dates set no limit: with these defaults the full 45 are counted.
    Dict list(std::string const& status, std::string const& type, int pageIndex, long long toAmount = 0, std::string fromDate = "")
    {
        return post("/transaction/list", { { "fromAmount", 0 }, { "fromDate", fromDate }, { "pageIndex", pageIndex }, { "pageLimit", 20 },
                                             { "sourceType", Dict::array({ "ALL" }) }, { "toAmount", toAmount }, { "toDate", "" },
                                             { "transactionStatus", Dict::array({ status }) }, { "transactionType", Dict::array({ type }) } });
    }
    static std::vector<Dict> rows(Dict const& reply) { return dict::array(dict::object(reply, "data"), "transactionList"); }
    // A missing total reads -1, so it can't pass for the true 0 expected of the future start date.
    static long long total(Dict const& reply) { return dict::integer(dict::object(reply, "data"), "totalTransactions").value_or(-1); }
};

TEST_F(HistoryRoutesTest, pagesOfTwentyFilteredNewestFirst)
{
    EXPECT_EQ(total(list("ALL", "ALL", 0)), 45);
    // Page indexes start at 0: 45 rows make pages of 20, 20 and 5, so index 2 is the last.
    EXPECT_EQ(rows(list("ALL", "ALL", 2)).size(), 5u);
    auto processed = list("PROCESSED", "ALL", 0);
    // The total counts every match, not the rows on the page: 21 here, split 20 and 1.
    EXPECT_EQ(total(processed), 21);
    ASSERT_EQ(rows(processed).size(), 20u);
    auto first = rows(processed)[0];
    EXPECT_EQ(dict::string(first, "transactionsId"), "TXN0001");
    EXPECT_EQ(dict::string(first, "transactionStatus"), "PROCESSED");
    EXPECT_EQ(dict::string(first, "date").value_or("").size(), 11u) << "dd-MMM-yyyy";
    EXPECT_EQ(rows(list("PROCESSED", "ALL", 1)).size(), 1u);
    for (auto const& row : rows(list("ALL", "SIP", 0)))
        EXPECT_EQ(dict::string(row, "transactionType"), "SIP");
    // A row without an amount counts as 1e9 and so fails the limit.
    for (auto const& row : rows(list("ALL", "ALL", 0, 2000)))
        EXPECT_LE(dict::number(row, "amount").value_or(1e9), 2000);
    EXPECT_EQ(total(list("ALL", "ALL", 0, 0, "01-Jan-2200")), 0) << "nothing after a future start";
    EXPECT_EQ(total(list("PENDING", "ALL", 0, 0, "")), 5);
}

TEST_F(HistoryRoutesTest, aSummaryOfTheFolioAndIdAndTheStatementsByEmail)
{
    auto summary = post("/transaction/summary", { { "folioNumber", "5647382910" }, { "uuid", "TXN0003" } });
    EXPECT_EQ(summary["status"], true);
    auto data = dict::object(summary, "data");
    EXPECT_EQ(dict::string(data, "type"), "FLEXSTP");
    EXPECT_EQ(dict::number(data, "amount"), 1500);
    EXPECT_EQ(dict::string(data, "option"), "Dividend");
    EXPECT_EQ(dict::string(data, "dividendReinvestOption"), "Reinvest");
    // The id exists, but under the other folio: both must match.
    EXPECT_EQ(post("/transaction/summary", { { "folioNumber", "1029384756" }, { "uuid", "TXN0003" } })["status"], false);

    Dict const email { { "docDestination", "email" } };
    EXPECT_EQ(post("/statement/accountStatement", { { "commonReportCO", email }, { "folioNumber", "1029384756" }, { "schemeCode", "ALL" } })["status"], true);
    // An account statement needs a folio, while the capital gain one below is accepted with an
    // empty folio and a year.
    EXPECT_EQ(post("/statement/accountStatement", { { "commonReportCO", email }, { "folioNumber", "" } })["status"], false);
    EXPECT_EQ(post("/statement/capitalGain", { { "commonReportCO", email }, { "folioNumber", "" }, { "year", "CFY" } })["status"], true);
    EXPECT_EQ(post("/statement/exitLoad", { { "commonReportCO", email }, { "folioNumber", "1029384756" }, { "schemeCode", "ALL" } })["status"], true);
}

}
