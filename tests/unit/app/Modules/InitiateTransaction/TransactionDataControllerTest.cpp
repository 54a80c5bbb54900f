// The nine transaction lookups on the wire, and how their replies are read.
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"

#include "platform/json/Dict.h"
#include "tests/support/Recorder.h"
#include "tests/support/WireTest.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;
using test::Recorder;

namespace {

// A reply is queued on the shell before each request that is meant to go out; send() returns the
// requests that left and can fill a vector with the replies that came back.
class TransactionDataControllerTest : public test::WireTest {
protected:
    TransactionDataController controller;
};

TEST_F(TransactionDataControllerTest, eachLookupSendsItsMethodPathAndBody)
{
    // `send` is a function so that building the table starts no request; each one leaves only
    // inside the loop, after its reply has been queued.
    struct Case {
        char const* why;
        std::function<std::vector<net::FakeTransport::Recorded>()> send;
        std::string method;
        std::string path;
        Dict body; // null: no body
    };
    auto& c = controller;
    // Path and transactionType vary separately for folio schemes: flex STP posts to
    // /folio/schemes/flex/stp but sends "flexStp", while a top-up uses the plain path and an empty
    // type. The two booleans of switchEnabledSchemes land in the path in argument order, so
    // (false, true) ends in /false/true. The folio goes out as folioNumber in some bodies and as
    // folioNo in others, so the keys cannot be unified.
    Case const cases[] = {
        { "EUINs of an ARN, the prefix always added", [&] { return send(c.euinList("12345")); }, "GET", "/getEuin/ARN-12345", nullptr },
        { "an empty ARN keeps the prefix", [&] { return send(c.euinList("")); }, "GET", "/getEuin/ARN-", nullptr },
        { "an ARN is one encoded segment", [&] { return send(c.euinList("12/34?x")); }, "GET", "/getEuin/ARN-12%2F34%3Fx", nullptr },
        { "folios", [&] { return send(c.folioList()); }, "GET", "/folio/active-list", nullptr },
        { "switch targets through a distributor", [&] { return send(c.switchEnabledSchemes(false, true, TransactType::switchTrans)); },
            "GET", "/scheme/ALL/switchenabled/false/true", nullptr },
        { "redemption has no piece of its own", [&] { return send(c.switchEnabledSchemes(false, false, TransactType::redeem)); },
            "GET", "/scheme/ALL/swpenabled/false/false", nullptr },
        { "flex STP targets", [&] { return send(c.switchEnabledSchemes(true, false, TransactType::flexSTP)); },
            "GET", "/scheme/ALL/flexstpenabled/true/false", nullptr },
        { "flex STP's folio schemes", [&] { return send(c.folioSchemes("F1", TransactType::flexSTP)); }, "POST",
            "/folio/schemes/flex/stp", Dict { { "folioNumber", "F1" }, { "transactionType", "flexStp" } } },
        { "flex index's folio schemes", [&] { return send(c.folioSchemes("F1", TransactType::flexIndex)); }, "POST",
            "/folio/schemes/flex-index-enabled", Dict { { "folioNumber", "F1" }, { "transactionType", "flex-index-enabled" } } },
        { "DTP's folio schemes", [&] { return send(c.folioSchemes("F1", TransactType::dtp)); }, "POST", "/folio/schemes/dtp",
            Dict { { "folioNumber", "F1" }, { "transactionType", "dtp" } } },
        { "a top-up has an empty type", [&] { return send(c.folioSchemes("F1", TransactType::sipTopUp)); }, "POST", "/folio/schemes",
            Dict { { "folioNumber", "F1" }, { "transactionType", "" } } },
        { "instant redemption's sources under the encoded folio", [&] { return send(c.sourceSchemes("12 3", TransactType::instantRedeem)); },
            "GET", "/scheme/12%203/instantRedemption", nullptr },
        { "other sources without the folio", [&] { return send(c.sourceSchemes("123", TransactType::redeem)); }, "GET", "/scheme", nullptr },
        { "holdings send folioNo and the type as given", [&] { return send(c.folioSchemeValue("F1", "S1", "stp")); }, "POST",
            "/transaction/folio/scheme-value", Dict { { "schemeCode", "S1" }, { "transactionType", "stp" }, { "folioNo", "F1" } } },
        { "scheme types with an empty object", [&] { return send(c.schemeType()); }, "POST", "/schemeType", Dict::object() },
        { "payout banks", [&] { return send(c.bankList("F1", "S1")); }, "POST", "/folio/scheme/bankList",
            Dict { { "schemeCode", "S1" }, { "folioNumber", "F1" } } },
        { "previous distributor", [&] { return send(c.previousTransactionDistributorDetail("F1")); }, "POST",
            "/folio/status/previous/transaction", Dict { { "folioNo", "F1" } } },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // One reply is queued for each case and exactly one request is required below, so no reply
        // is left over to answer the next case.
        shell.replies.push_back(test::envelope(true, "OK"));
        auto sent = item.send();
        // This has to stop the test on failure, because the lines below index sent[0].
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, item.method);
        EXPECT_EQ(sent[0].url, base() + item.path);
        // The token and the app type are expected on the GET lookups as well as on the POST ones.
        EXPECT_EQ(sent[0].headers.value("Authorization"), "bearer TOKEN");
        EXPECT_EQ(sent[0].headers.value("app-type"), "M");
        // A null body in the table means that nothing at all is sent, which differs from the empty
        // object of the scheme types. Other bodies are parsed before the comparison, so spacing in
        // the sent text does not matter.
        if (item.body.is_null())
            EXPECT_EQ(sent[0].body, "");
        else
            EXPECT_EQ(dict::parse(sent[0].body), item.body);
    }
}

TEST_F(TransactionDataControllerTest, instantRedemptionWithoutAFolioSendsNothing)
{
    // No reply is queued because no request may leave: the folio is a path segment for this type,
    // and an empty one would leave a hole in the address. The caller still gets exactly one failed
    // reply, so it is not left waiting.
    std::vector<SchemeListReply> replies;
    EXPECT_TRUE(send(controller.sourceSchemes("", TransactType::instantRedeem), &replies).empty());
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].success);
    EXPECT_FALSE(replies[0].payload);
}

TEST_F(TransactionDataControllerTest, listRepliesGiveAListOnlyWhenEveryElementIsAnObject)
{
    struct Case {
        char const* why;
        net::FakeReply reply;
        FolioListReply expected;
    };
    // The expected folio sets only the two fields the scripted reply carries. Its flag is false on
    // purpose, to show that inactive folios are not filtered out.
    FolioModel folio;
    folio.folioNumber = "F1";
    folio.activeFlag = false;
    // Success and message are passed on even when the list cannot be read: a 7 beside a valid
    // folio gives { true, "OK", no list }, not a list of one. An empty array stays a list, so
    // callers can tell "no folios" from "unreadable". A refusal drops its data even when the key
    // is there, and a 500 replaces the message with the general one.
    Case const cases[] = {
        { "folios in order, inactive ones kept",
            test::envelope(true, "OK", Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" }, { "activeFlag", false } } }) } }),
            { true, "OK", std::vector<FolioModel> { folio } } },
        { "an empty list is an empty list", test::envelope(true, "OK", Dict { { "folioList", Dict::array() } }),
            { true, "OK", std::vector<FolioModel> {} } },
        { "a number among the objects gives no list",
            test::envelope(true, "OK", Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" } }, 7 }) } }), { true, "OK", std::nullopt } },
        { "the key missing", test::envelope(true, "OK", Dict { { "folios", Dict::array() } }), { true, "OK", std::nullopt } },
        { "a refusal with full data", test::envelope(false, "No folios", Dict { { "folioList", Dict::array() } }),
            { false, "No folios", std::nullopt } },
        { "a server error", net::FakeReply::json("{}", 500), { false, "Some error occurred, Please try again.", std::nullopt } },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        shell.replies.push_back(item.reply);
        // A fresh vector for each case, compared whole, so a second reply to one request would
        // fail the test too.
        std::vector<FolioListReply> replies;
        send(controller.folioList(), &replies);
        EXPECT_EQ(replies, std::vector<FolioListReply> { item.expected });
    }

    // This comes last because the shell stays unreachable from here on. No reply is scripted: the
    // failure with its own message must arise before anything is sent.
    shell.reachability->setReachable(false);
    std::vector<SchemeListReply> offline;
    EXPECT_TRUE(send(controller.switchEnabledSchemes(false, false, TransactType::purchase), &offline).empty());
    EXPECT_EQ(offline, (std::vector<SchemeListReply> { { false, "No internet connection!!!", std::nullopt } }));
}

TEST_F(TransactionDataControllerTest, theOtherRepliesAreReadIntoTheirModels)
{
    // The distributor's name sits beside the list in the data, and both end up in one payload.
    shell.replies.push_back(test::envelope(true, "OK",
        Dict { { "euinList", Dict::array({ Dict { { "euinCode", "E1" }, { "euinName", "Ann" } } }) }, { "distributorName", "XYZ" } }));
    std::vector<EuinListReply> euins;
    send(controller.euinList("1"), &euins);
    ASSERT_EQ(euins.size(), 1u);
    EXPECT_EQ(euins[0].payload, (EuinListModel { { EuinModel { "E1", "Ann" } }, "XYZ" }));

    shell.replies.push_back(test::envelope(true, "OK", Dict { { "distributorName", "XYZ" } }));
    // The same vector is passed again. The check for exactly one reply holds only if send()
    // replaces the earlier contents and does not append; the later at(0) checks on reused vectors
    // depend on that as well.
    send(controller.euinList("1"), &euins);
    EXPECT_EQ(euins, (std::vector<EuinListReply> { { true, "OK", std::nullopt } })) << "a name without a list is no payload";

    // One figure is a number and the other is text. The payload must survive with only the text
    // figure unset, so a bad field does not cost the whole reply.
    shell.replies.push_back(test::envelope(true, "OK", Dict { { "freeValueAmount", 1000 }, { "lockedValueAmount", "5" } }));
    std::vector<SchemeValueReply> values;
    send(controller.folioSchemeValue("F", "S", "stp"), &values);
    ASSERT_TRUE(values.at(0).payload);
    EXPECT_EQ(values[0].payload->freeValueAmount, 1000.0);
    EXPECT_FALSE(values[0].payload->lockedValueAmount) << "text is no figure";

    shell.replies.push_back(test::envelope(true, "OK", Dict { { "schemeType", Dict::array({ "ALL", "EQUITY" }) } }));
    std::vector<SchemeTypeReply> types;
    send(controller.schemeType(), &types);
    EXPECT_EQ(types.at(0).payload, (std::vector<std::string> { "ALL", "EQUITY" }));
    // A single 3 among the names drops the whole list, unlike the scheme value above, where only
    // the bad field is lost. Reading at(0) works here because the earlier reply has been replaced.
    shell.replies.push_back(test::envelope(true, "OK", Dict { { "schemeType", Dict::array({ "ALL", 3 }) } }));
    send(controller.schemeType(), &types);
    EXPECT_FALSE(types.at(0).payload);

    // The account number comes as the number 99, where the model reads text. It is left unset and
    // not converted, while the bank itself and its other fields are kept.
    shell.replies.push_back(test::envelope(true, "OK",
        Dict { { "bankList", Dict::array({ Dict { { "bankName", "First Bank" }, { "primaryFlag", true }, { "bankAcNo", 99 } } }) } }));
    std::vector<BankListReply> banks;
    send(controller.bankList("F", "S"), &banks);
    ASSERT_EQ(banks.at(0).payload->size(), 1u);
    EXPECT_EQ(banks[0].payload->front().bankName, "First Bank");
    EXPECT_EQ(banks[0].payload->front().primaryFlag, true);
    EXPECT_FALSE(banks[0].payload->front().bankAcNo);

    // The broker's code and name come nested under previousDistributorDetails, but the flag is at
    // the top level. The model is flat and holds all three side by side.
    shell.replies.push_back(test::envelope(true, "OK",
        Dict { { "investThroughDistributor", true }, { "previousDistributorDetails", Dict { { "brokerCode", "ARN-77" }, { "brokerName", "XYZ" } } } }));
    std::vector<PreviousDistributorReply> previous;
    send(controller.previousTransactionDistributorDetail("F"), &previous);
    ASSERT_TRUE(previous.at(0).payload);
    EXPECT_EQ(previous[0].payload->investThroughDistributor, true);
    EXPECT_EQ(previous[0].payload->brokerCode, "ARN-77");
    EXPECT_EQ(previous[0].payload->brokerName, "XYZ");
}

}
