// The change-of-dividend calls on the wire, and how their replies are read.
#include "app/Modules/ChangeDividend/DataController/ChangeDividendDataController.h"

#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Checks the change-of-dividend calls at both ends: the request that leaves and the reply as it is
// read. A test that expects a request first queues its answer in shell.replies, then passes the
// call to send(), which runs the shell until the call completes; the request can then be found in
// shell.requests(), in sending order. base() joins the address prefix from the protocol's own
// pieces, so the tests spell out just the paths and parameters.
class ChangeDividendDataControllerTest : public ::testing::Test {
protected:
    ChangeDividendDataControllerTest() { shell.signIn("TOKEN"); }

    // Subscribes through a Recorder and runs the shell until the call completes. A call that
    // brought no value gives a default Reply, so front() is not read on an empty list. The check
    // is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    template<class Reply>
    Reply send(rx::Observable<Reply> const& call)
    {
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values().empty() ? Reply() : recorder.values().front();
    }

    static std::string base()
    {
        DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    // Declared before the controller, so it is built first and destroyed last: the controller
    // lives wholly within the signed-in shell.
    test::AppShellEnvironment shell;
    ChangeDividendDataController controller;
};

TEST_F(ChangeDividendDataControllerTest, eachCallSendsItsMethodPathAndParameters)
{
    shell.replies.push_back(test::envelope(true, "OK", Dict { { "folioMap", Dict::array({ "F1", "F2" }) } }));
    auto folios = send(controller.folioListAPI());
    ASSERT_TRUE(folios.payload && folios.payload->folioNumbersList);
    EXPECT_EQ(folios.payload->folioNumbersList->size(), 2u);
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].method, "GET");
    EXPECT_EQ(shell.requests()[0].url, base() + "/folio/reinvest/folio/list?=") << "one empty pair, URL-encoded";

    shell.replies.push_back(test::envelope(true, "OK", Dict::object()));
    send(controller.folioSchemesAPI(Dict { { "", "" } }, "12/34"));
    ASSERT_EQ(shell.requests().size(), 2u);
    EXPECT_EQ(shell.requests()[1].method, "GET");
    // The slash in "12/34" must become %2F; left as it is, it would split the folio into two path
    // segments.
    EXPECT_EQ(shell.requests()[1].url, base() + "/12%2F34/scheme/reinvest") << "the folio is one encoded segment";
    EXPECT_EQ(dict::parse(shell.requests()[1].body), (Dict { { "", "" } })) << "a GET with a JSON body, as the server takes it";

    shell.replies.push_back(test::envelope(true, "Done", Dict::object()));
    auto change = send(controller.transactionReinvestAPI("N", "", "F1"));
    EXPECT_TRUE(change.success);
    ASSERT_EQ(shell.requests().size(), 3u);
    EXPECT_EQ(shell.requests()[2].method, "POST");
    EXPECT_EQ(shell.requests()[2].url, base() + "/transaction/reinvest");
    EXPECT_EQ(dict::parse(shell.requests()[2].body), (Dict { { "folioNo", "F1" }, { "reInvestOpt", "N" }, { "schemeCode", "" } }))
        << "an empty code is sent, not dropped";
}

TEST_F(ChangeDividendDataControllerTest, withoutAFolioTheSchemeListIsNotAsked)
{
    // No reply is queued here: the failure has to come back without a request going out.
    auto reply = send(controller.folioSchemesAPI(Dict { { "", "" } }, ""));
    EXPECT_FALSE(reply.success);
    EXPECT_EQ(reply.message, "Some error occurred, Please try again.");
    EXPECT_TRUE(shell.requests().empty());
}

TEST_F(ChangeDividendDataControllerTest, schemeRepliesKeepTheListOnlyWhenItIsAListOfRecords)
{
    struct Case {
        char const* why;
        net::FakeReply reply;
        bool success;
        // Three outcomes need two levels. std::nullopt means no payload; a typed empty optional
        // fills the outer level and means a payload without a list; a vector, even an empty one,
        // means a list was read.
        std::optional<std::optional<std::vector<FoliosSchemesModel>>> payload; // outer: a payload at all
    };
    Case const cases[] = {
        { "two schemes, a number left out of one", test::envelope(true, "OK", Dict { { "reinvestSchemeDTOs", Dict::array({
              Dict { { "schemeName", "A" }, { "schemeCode", "S1" }, { "reinvest", "N" } },
              Dict { { "schemeName", 5 }, { "schemeCode", "S2" }, { "reinvest", "Y" } } }) } }),
            true, std::optional(std::vector<FoliosSchemesModel> { { "A", "S1", "N" }, { std::nullopt, "S2", "Y" } }) },
        { "an empty list is a list", test::envelope(true, "OK", Dict { { "reinvestSchemeDTOs", Dict::array() } }), true,
            std::optional(std::vector<FoliosSchemesModel> {}) },
        { "no key: no list", test::envelope(true, "OK", Dict { { "other", 1 } }), true, std::optional<std::vector<FoliosSchemesModel>>() },
        { "text in place of the list", test::envelope(true, "OK", Dict { { "reinvestSchemeDTOs", "none" } }), true,
            std::optional<std::vector<FoliosSchemesModel>>() },
        { "a refusal with data has no payload", test::envelope(false, "Folio blocked", Dict { { "reinvestSchemeDTOs", Dict::array() } }),
            false, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        shell.replies.push_back(c.reply);
        auto reply = send(controller.folioSchemesAPI(Dict { { "", "" } }, "F1"));
        EXPECT_EQ(reply.success, c.success);
        // An ASSERT, because the comparison below dereferences c.payload on the strength of the
        // two agreeing.
        ASSERT_EQ(reply.payload.has_value(), c.payload.has_value());
        if (reply.payload) {
            EXPECT_EQ(reply.payload->folioReinvestArray, *c.payload);
        }
    }
}

}
