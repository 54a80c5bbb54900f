// The rollover calls on the wire, and how their replies become schemes, folios and history.
#include "app/Modules/Rollover/DataController/RolloverDataController.h"

#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Sends each rollover call through a signed-in shell with one prepared reply, then checks the
// recorded request and the model made from the reply. send queues the reply, subscribes and waits
// for completion; last reads the newest request, so it has to follow send. One test leaves the
// wire out and hands dictionaries straight to RolloverDetailModel. A rule runs through the reading
// tests: a value of the wrong type counts as absent and does not spoil the rest of the reply.
class RolloverDataControllerTest : public ::testing::Test {
protected:
    RolloverDataControllerTest() { shell.signIn("TOKEN"); }

    // The reply is queued before the recorder subscribes, so it is there whenever the call goes
    // out. A call that does not complete fails the expectation here, and one that completes
    // without a value returns a default Reply.
    template<class Reply>
    Reply send(rx::Observable<Reply> const& call, net::FakeReply reply)
    {
        shell.replies.push_back(std::move(reply));
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values().empty() ? Reply() : recorder.values().front();
    }

    // Takes back() of the recorded requests, so at least one call must have been sent before.
    net::FakeTransport::Recorded last() const { return shell.requests().back(); }

    // Joins protocol, host, base path and version from DataControllerProtocol, so that the tests
    // spell out only the path of each call.
    static std::string base()
    {
        DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    static Dict record(std::string const& ref) { return { { "cams_ref_no", ref } }; }

    // Declared before the controller, so it is built first and destroyed last, and the environment
    // is there for the controller's whole life.
    test::AppShellEnvironment shell;
    RolloverDataController controller;
};

// Mixes sound and mistyped entries in one reply. Of the three folio entries two remain: the one
// numbered 7 loses only its number and holdings, while "stray" is dropped because it is no record.
TEST_F(RolloverDataControllerTest, schemesAreReadWithTheirFoliosAndHoldings)
{
    auto reply = send(controller.rolloverSchemes(), test::envelope(true, "OK", Dict { { "schemes", Dict::array({
        Dict { { "schemeCode", "RS1" }, { "schemeName", "Fund A" }, { "rolloverExpiryDate", "31-Dec-2026" },
            { "folioDetails", Dict::array({ Dict { { "folioNumber", "F1" }, { "currentValue", Dict { { "freeValueAmount", 1000 } } } },
                                  Dict { { "folioNumber", 7 }, { "currentValue", "none" } }, "stray" }) } },
        Dict { { "schemeName", 12 }, { "folioDetails", "none" } } }) } }));
    EXPECT_EQ(last().method, "GET");
    EXPECT_EQ(last().url, base() + "/rollover/applicable");
    ASSERT_TRUE(reply.payload);
    // The second scheme stays in the list although its name is a number and its folios are text.
    ASSERT_EQ(reply.payload->size(), 2u);
    auto const& first = (*reply.payload)[0];
    EXPECT_EQ(first.schemeCode, "RS1");
    EXPECT_EQ(first.rolloverExpiryDate, "31-Dec-2026");
    ASSERT_EQ(first.folioDetails.size(), 2u) << "only records make folios";
    EXPECT_EQ(first.folioDetails[0].currentValue.freeValueAmount, 1000);
    EXPECT_FALSE(first.folioDetails[1].folioNumber) << "a number is no folio number";
    EXPECT_EQ(first.folioDetails[1].currentValue, SchemeValueModel {}) << "holdings that are no record read as none";
    EXPECT_FALSE((*reply.payload)[1].schemeName);
    EXPECT_TRUE((*reply.payload)[1].folioDetails.empty());

    // An empty list and an absent one differ: the first gives a payload with no schemes, the
    // second gives no payload.
    auto empty = send(controller.rolloverSchemes(), test::envelope(true, "OK", Dict { { "schemes", Dict::array() } }));
    ASSERT_TRUE(empty.payload);
    EXPECT_TRUE(empty.payload->empty());
    EXPECT_FALSE(send(controller.rolloverSchemes(), test::envelope(true, "OK", Dict::object())).payload) << "no list, no payload";
}

TEST_F(RolloverDataControllerTest, historyListsCancelledRequestsBeforeRegisteredOnes)
{
    auto reply = send(controller.rolloverHistory("F1"), test::envelope(true, "OK", Dict {
        { "registered", Dict::array({ record("r1"), record("r2") }) }, { "cancelled", Dict::array({ record("c1"), 5 }) } }));
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().url, base() + "/rollover/get/all");
    EXPECT_EQ(dict::parse(last().body), (Dict { { "folioNo", "F1" } }));
    ASSERT_TRUE(reply.payload);
    std::vector<std::optional<std::string>> refs;
    for (auto const& detail : *reply.payload)
        refs.push_back(detail.camsRefNo);
    // The reply names the registered list first, yet c1 comes ahead of r1 and r2. The 5 among the
    // cancelled entries is no record and leaves no row.
    EXPECT_EQ(refs, (std::vector<std::optional<std::string>> { "c1", "r1", "r2" }));

    auto none = send(controller.rolloverHistory("F1"), test::envelope(true, "OK", Dict::object()));
    ASSERT_TRUE(none.payload);
    EXPECT_TRUE(none.payload->empty()) << "data without either list: no rows";
    EXPECT_FALSE(send(controller.rolloverHistory("F1"), test::envelope(true, "OK")).payload) << "no data: no payload";
    // A refused reply gives no payload even though it carries a list.
    EXPECT_FALSE(send(controller.rolloverHistory("F1"), test::envelope(false, "Down", Dict { { "cancelled", Dict::array() } })).payload);
}

TEST_F(RolloverDataControllerTest, aHistoryRecordTakesOnlyTextAsItIs)
{
    auto full = RolloverDetailModel::fromDict({ { "amountOrUnits", "1,000.50" }, { "call_completed_date", "2026-12-01" },
        { "cams_ref_no", "X1" }, { "folio_no", "F1" }, { "msg_current_status", "Registered" }, { "rolloverMode", "Amount" },
        { "schemeName", "Fund A" } });
    EXPECT_EQ(full.amountOrUnits, "1,000.50") << "no reformatting";
    EXPECT_EQ(full.callCompletedDate, "2026-12-01");
    EXPECT_EQ(full.msgCurrentStatus, "Registered");
    // A number, a null and a boolean each read as absent, which leaves a model equal to a default
    // one.
    auto mistyped = RolloverDetailModel::fromDict({ { "amountOrUnits", 500 }, { "cams_ref_no", nullptr }, { "schemeName", true } });
    EXPECT_EQ(mistyped, RolloverDetailModel {});
}

TEST_F(RolloverDataControllerTest, createSendsTheBodyUnchangedAndReadsTheId)
{
    // The half in this amount would be lost in single precision, so the comparison of bodies also
    // covers the number's exactness.
    Dict body { { "amount", 12345678.5 }, { "folioNumber", "F1" }, { "rolloverMode", "Amount" }, { "schemeCode", "RS1" },
        { "schemeName", "Fund A" }, { "units", 0 } };
    auto reply = send(controller.approveRollover(body), test::envelope(true, "Created", Dict { { "transactionId", "RO1" } }));
    EXPECT_EQ(last().url, base() + "/rollover/create");
    // Compared as parsed dictionaries, so spacing in the JSON text does not matter.
    EXPECT_EQ(dict::parse(last().body), body);
    ASSERT_TRUE(reply.payload);
    EXPECT_EQ(reply.payload->transactionId, "RO1");
    EXPECT_FALSE(send(controller.approveRollover(body), test::envelope(true, "Created")).payload);
}

}
