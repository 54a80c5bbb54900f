// The folio-creation requests on the wire, and how their replies are read.
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"

#include "platform/json/Dict.h"
#include "platform/ui/Image.h"
#include "tests/support/Recorder.h"
#include "tests/support/WireTest.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;
using test::Recorder;

namespace {

// Sends the folio-creation requests over a fake transport and compares both the wire and the
// decoded replies with tables of cases. A test that expects traffic first queues an envelope in
// shell.replies, then passes a controller call to send, which returns the recorded requests and
// can collect the replies through its second argument. The cheque leaf upload goes another way:
// its reply is read by a free function, tested without the fixture, and its result comes back
// through a callback.
class FolioDataControllerTest : public test::WireTest {
protected:
    CreateFolioDataController lists;
    FolioUpdateDataController folios;
};

TEST_F(FolioDataControllerTest, eachRequestSendsItsMethodPathAndBody)
{
    // One pair sent in two ways: in the GET cases it shows up as the bare "?=" at the end of the
    // URL, in the POST cases it is the JSON body itself.
    Dict const empty { { "", "" } };
    Dict const folio { { "holdmode", "SINGLE" } };
    struct Case {
        char const* why;
        // Held as a function so that the request goes out inside the loop, after its reply has
        // been queued. Building the table sends nothing.
        std::function<std::vector<net::FakeTransport::Recorded>()> send;
        std::string method;
        std::string path;
        Dict body; // null: no body
    };
    auto& l = lists;
    auto& f = folios;
    Case const cases[] = {
        { "tax statuses with the filter", [&] { return send(l.taxStatusList({ { "taxStatusFilter", "MINOR" } })); }, "POST",
            "/folio/tax-status", Dict { { "taxStatusFilter", "MINOR" } } },
        { "occupations with the empty pair", [&] { return send(l.occupationList(empty)); }, "GET", "/folio/occupation?=", nullptr },
        { "income slabs", [&] { return send(l.annualIncomeList(empty)); }, "GET", "/folio/income-slab?=", nullptr },
        { "countries", [&] { return send(l.countryList(empty)); }, "GET", "/folio/country-list?=", nullptr },
        { "address types as a body", [&] { return send(l.addressTypeList(empty)); }, "POST", "/folio/address-type", empty },
        { "tax-id types as a body", [&] { return send(l.taxIdTypeList(empty)); }, "POST", "/folio/taxId-type", empty },
        { "banks", [&] { return send(l.bankNameList(empty)); }, "GET", "/folio/bank-list?=", nullptr },
        { "payout mechanisms", [&] { return send(l.payoutMechanismList(empty)); }, "GET", "/folio/payout-mechanism?=", nullptr },
        { "account types without a query", [&] { return send(l.accountTypeListWithTaxStatus("01")); }, "GET",
            "/folio/bank/account-type-list/01", nullptr },
        { "a tax status is one encoded segment", [&] { return send(l.accountTypeListWithTaxStatus("0/1 x")); }, "GET",
            "/folio/bank/account-type-list/0%2F1%20x", nullptr },
        { "the saved folio", [&] { return send(f.savedFolioDetail(empty)); }, "GET", "/folio/newInvestorFolio?=", nullptr },
        { "a save", [&] { return send(f.saveFolio(folio)); }, "POST", "/folio/saveFolio", folio },
        { "the submission", [&] { return send(f.approveFolio(folio)); }, "POST", "/folio/createNewFolio", folio },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // One reply for the one request expected. It carries no data because only the outgoing
        // side is compared here.
        shell.replies.push_back(test::envelope(true, "OK"));
        auto sent = item.send();
        // Stops the test when the count is wrong, since the checks below index the first request.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, item.method);
        EXPECT_EQ(sent[0].url, base() + item.path);
        EXPECT_EQ(sent[0].headers.value("Authorization"), "bearer TOKEN");
        // The body is compared as parsed JSON, so its spacing does not matter. A null expectation
        // demands that nothing at all was sent as a body.
        if (item.body.is_null())
            EXPECT_EQ(sent[0].body, "");
        else
            EXPECT_EQ(dict::parse(sent[0].body), item.body);
    }
}

// The tax status is the last path segment, so without one there is no list to ask for. The
// controller answers by itself with a single failed reply, and no reply is queued here because
// none should be needed.
TEST_F(FolioDataControllerTest, accountTypesWithoutATaxStatusSendNothing)
{
    std::vector<AccountTypeListReply> replies;
    EXPECT_TRUE(send(lists.accountTypeListWithTaxStatus(""), &replies).empty());
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].success);
}

// The list is all or nothing, but its records are lenient. One element that is not an object drops
// the whole list, while an object with a missing or mistyped field still gives a record with that
// field empty: a countryCode of 1 yields a blank CountryModel in second place.
TEST_F(FolioDataControllerTest, listRepliesGiveAListOnlyWhenEveryElementIsAnObject)
{
    struct Case {
        char const* why;
        net::FakeReply reply;
        // An empty vector means the server sent an empty list, and nullopt means there was no
        // readable one. Success can be true in both cases, so it does not tell a caller that a
        // list is there.
        CountryListReply expected;
    };
    Case const cases[] = {
        { "records in reply order, a mistyped code left empty",
            test::envelope(true, "OK", Dict { { "countries", Dict::array({ Dict { { "countryCode", "IN" }, { "countryName", "India" } },
                                                                Dict { { "countryCode", 1 } } }) } }),
            { true, "OK", std::vector<CountryModel> { { "IN", "India" }, {} } } },
        { "an empty list", test::envelope(true, "OK", Dict { { "countries", Dict::array() } }), { true, "OK", std::vector<CountryModel> {} } },
        { "a text among the objects", test::envelope(true, "OK", Dict { { "countries", Dict::array({ Dict::object(), "IN" }) } }),
            { true, "OK", std::nullopt } },
        { "another key", test::envelope(true, "OK", Dict { { "countryList", Dict::array() } }), { true, "OK", std::nullopt } },
        { "a refusal with full data", test::envelope(false, "No", Dict { { "countries", Dict::array() } }), { false, "No", std::nullopt } },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        shell.replies.push_back(item.reply);
        std::vector<CountryListReply> replies;
        send(lists.countryList({ { "", "" } }), &replies);
        // Comparing whole vectors also proves that exactly one reply arrived.
        EXPECT_EQ(replies, std::vector<CountryListReply> { item.expected });
    }
}

// The id is not converted: a numeric 7 leaves folioId unset instead of becoming "7". The payload
// itself is still there, so a caller has to look at the id and not only at the payload.
TEST_F(FolioDataControllerTest, saveRepliesKeepOnlyATextId)
{
    struct Case {
        char const* why;
        Dict data;
        std::optional<std::string> folioId;
    };
    Case const cases[] = {
        { "a text id", Dict { { "id", "F1" }, { "currStep", 2 } }, "F1" },
        { "a numeric id", Dict { { "id", 7 } }, std::nullopt },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        shell.replies.push_back(test::envelope(true, "Saved", item.data));
        std::vector<SaveFolioReply> replies;
        send(folios.saveFolio(Dict::object()), &replies);
        ASSERT_EQ(replies.size(), 1u);
        ASSERT_TRUE(replies[0].payload);
        EXPECT_EQ(replies[0].payload->folioId, item.folioId);
    }
}

// Three things must hold together: the upload went through, the body's status is true, and fileUrl
// is text. If one is missing the address is dropped, even when the body has one. A failure keeps
// the message the server gave, such as "Too big", and one that brings no words of its own gets the
// general error text.
TEST(ChequeLeafUpload, succeedsOnlyWithATrueStatusAndAFileUrl)
{
    struct Case {
        char const* why;
        // The transport's own verdict. When it is false it outweighs a body whose status says
        // true.
        bool uploaded;
        // Unset when no body came back at all, as opposed to a body that lacks some keys.
        std::optional<Dict> body;
        ChequeLeafUploadReply expected;
    };
    Case const cases[] = {
        { "an address", true, Dict::parse(R"({"status":true,"message":"Uploaded","data":{"fileUrl":"https://h/f.jpeg"}})"),
            { true, "Uploaded", "https://h/f.jpeg" } },
        { "a refusal with an address", true, Dict::parse(R"({"status":false,"message":"Bad file","data":{"fileUrl":"x"}})"),
            { false, "Bad file", std::nullopt } },
        { "no data", true, Dict::parse(R"({"status":false,"message":"Nope"})"), { false, "Nope", std::nullopt } },
        { "a numeric address", true, Dict::parse(R"({"status":true,"message":"","data":{"fileUrl":1}})"),
            { false, "Some error occurred, Please try again.", std::nullopt } },
        { "a server error with a message", false, Dict::parse(R"({"status":true,"message":"Too big","data":{"fileUrl":"x"}})"),
            { false, "Too big", std::nullopt } },
        { "no reply", false, std::nullopt, { false, "Some error occurred, Please try again.", std::nullopt } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(readChequeLeafUpload(c.uploaded, c.body), c.expected);
    }
}

// The folio id fills one path segment, so "a/b 1" has to become "a%2Fb%201"; a raw slash would
// split it into two segments. An empty id ends in one failed reply without a request.
TEST_F(FolioDataControllerTest, theUploadGoesUnderTheEncodedFolioIdAndNeedsOne)
{
    EXPECT_EQ(lists.chequeLeafUploadUrl("a/b 1"), base() + "/folio/a%2Fb%201/bankDetails/chequeLeaf/upload");
    std::vector<ChequeLeafUploadReply> replies;
    auto image = ui::Image::filled({ 4, 4 }, ui::Color::white());
    lists.uploadChequeLeafForFolio(*image, "", [&](ChequeLeafUploadReply const& reply) { replies.push_back(reply); });
    // Runs everything queued to its end, so that a request sent late would still be caught by the
    // last check.
    shell.clock.runUntilIdle();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].success);
    EXPECT_TRUE(shell.requests().empty());
}

}
