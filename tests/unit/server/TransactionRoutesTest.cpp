// The stand-in server's transaction routes over real sockets: favourites over the transaction
// store, the exit-load report, and the public pages the app opens.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

namespace {

class TransactionRoutesTest : public RouteTest {
protected:
    Dict favourite(std::string const& id) { return get("/makeFavouriteTransaction/" + id); }

    // Returns the raw response instead of a parsed Dict, because the answer is a PDF or an HTML
    // page.
    httplib::Result exitLoad(std::string const& folio, std::string const& scheme)
    {
        Dict body = { { "commonReportCO", { { "docDestination", "download" } } }, { "folioNumber", folio }, { "schemeCode", scheme } };
        return client->Post(server.paths().data("/statement/exitLoad"), headers, body.dump(), "application/json;charset=UTF-8");
    }
};

TEST_F(TransactionRoutesTest, onlyAnIssuedTransactionOfTheInvestorBecomesAFavourite)
{
    // Saved straight into the store, so the route is tested without an approval before it. The
    // second belongs to another investor and must stay unmarked.
    auto id = server.transactions().save("demo.investor", Dict { { "amount", 5000 } });
    auto other = server.transactions().save("existing.investor", Dict::object());
    EXPECT_EQ(id, "T1");

    auto marked = favourite(id);
    EXPECT_EQ(marked["status"], true);
    EXPECT_FALSE(dict::string(marked, "message").value_or("").empty());
    ASSERT_EQ(server.transactions().favourites("demo.investor").size(), 1u);
    EXPECT_EQ(server.transactions().favourites("demo.investor")[0].body["amount"], 5000);

    // An id that was never issued and one issued to another investor get the same answer, so the
    // reply does not tell them apart.
    for (auto const& refused : { std::string("T99"), other }) {
        SCOPED_TRACE(refused);
        auto reply = favourite(refused);
        EXPECT_EQ(reply["status"], false);
        EXPECT_EQ(reply["message"], "No transaction was found with this id.");
    }
    // The refusal must also leave the other investor's record as it was.
    EXPECT_FALSE(server.transactions().find("existing.investor", other)->favourite);
    // Sent without the investor's headers: a valid id alone is not enough.
    auto anonymous = client->Get(server.paths().data("/makeFavouriteTransaction/" + id));
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 401);
}

TEST_F(TransactionRoutesTest, theExitLoadReportIsAPdfForAKnownFolioAndScheme)
{
    auto report = exitLoad("1029384756", "EQ01G");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, 200);
    EXPECT_EQ(report->get_header_value("Content-Type"), "application/pdf");
    EXPECT_TRUE(report->body.starts_with("%PDF-1.4"));
    EXPECT_NE(report->body.find("Folio: 1029384756"), std::string::npos);
    // Checking the end as well as the start shows that the document arrived whole.
    EXPECT_TRUE(report->body.ends_with("%%EOF\n"));

    // Each pair keeps one part of the accepted request and changes the other, so folio and scheme
    // are each tested on their own. The answer is then an HTML page and not a PDF.
    for (auto const& [folio, scheme] : { std::pair { "4455667788", "EQ01G" }, std::pair { "1029384756", "NOPE" } }) {
        SCOPED_TRACE(folio + std::string(" ") + scheme);
        auto page = exitLoad(folio, scheme);
        ASSERT_TRUE(page);
        EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
        EXPECT_EQ(page->body.find("%PDF"), std::string::npos);
    }
}

TEST_F(TransactionRoutesTest, servesTheOnlineTermsAndTheAddendum)
{
    auto terms = client->Get("/information/terms-and-conditions/308");
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->status, 200);
    EXPECT_NE(terms->body.find("Instant Access Facility"), std::string::npos);
    // The file name holds spaces and a comma, so it is sent percent-encoded, as %20 and %2C.
    auto addendum = client->Get(
        "/s3fs-public/addenda-reports/319%20Applicability%20of%20NAV%20-%20November%2029%2C%202010.pdf");
    ASSERT_TRUE(addendum);
    EXPECT_EQ(addendum->get_header_value("Content-Type"), "application/pdf");
    EXPECT_TRUE(addendum->body.starts_with("%PDF"));
}

}
