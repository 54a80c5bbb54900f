// The STP endpoints on the wire: the body of a plain and a flex STP, the paths, the limits record
// and how save and approval replies are read.
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"

#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Checks the STP endpoints in two ways. The body that requestDictionary builds from a request
// model is compared as a whole dictionary, and the controller's own calls run inside a test shell
// that hands back a queued reply and keeps the request that was sent. flexPlan supplies one
// filled-in flex request for the body test and for save and approval, so the latter two can
// compare what was sent with requestDictionary itself. The fixture signs in first; send then
// queues the reply, subscribes and runs the shell until the call completes.
STPRequestModel flexPlan()
{
    // An empty dictionary already yields a request with a distributor model, so that one is
    // written through its pointer, while source, target and transfer option are assigned whole.
    auto request = *STPRequestModel::fromDict(Dict::object());
    request.transactionType = TransactType::flexSTP;
    request.transactionId = "S-101";
    request.distributorModel->euinOpted = "N";
    request.sourceSchemeModel = SourceSchemeModel {};
    request.sourceSchemeModel->folioNumber = "1234567/89";
    request.sourceSchemeModel->schemeCode = "SRC1";
    request.sourceSchemeModel->schemeName = "Alpha Equity Fund";
    request.targetSchemeModel = STPTargetSchemeModel { "TGT1", "Z", "GROWTH", "Beta Liquid Fund", "LIQUID" };
    // The "F" appears nowhere in the expected flex body, which has stpType "T" in its place; the
    // empty last value leaves no key behind either.
    request.transferOptionModel = STPTransferOptionModel { 5000, "10-Feb-2025", "10-Jul-2025", "OM", "10", "F", std::nullopt };
    return request;
}

TEST(STPBodyTest, aFlexSTPSendsItsOwnTypeOnceAndEveryPresentValue)
{
    // Of the target's five values, "Z" goes out as dividendOption and "GROWTH" as
    // investmentOption, while "LIQUID" has no key in the body.
    EXPECT_EQ(STPDataController::requestDictionary(flexPlan()),
        Dict::parse(R"({"formType":"STP","id":"S-101","stpType":"T","euinOpted":"N","folioNumber":"1234567/89",
            "sourceSchemeCode":"SRC1","sourceSchemeName":"Alpha Equity Fund","targetSchemeCode":"TGT1",
            "targetSchemeName":"Beta Liquid Fund","dividendOption":"Z","investmentOption":"GROWTH","amount":5000,
            "endDate":"10-Jul-2025","startDate":"10-Feb-2025","stpDay":"10","frequency":"OM"})"));
}

TEST(STPBodyTest, aPlainSTPSendsTheTransferOptionsTypeAndLeavesAbsentValuesOut)
{
    struct Case {
        char const* why;
        Dict saved;
        TransactType type;
        Dict body;
    };
    // Absent and empty differ: a dividendOption saved as "" is sent as "", but an amount saved as
    // the text "500" is not read as a number, so no amount key is sent. The two empty plans differ
    // only by type, which shows that flex alone adds "T" when nothing was saved.
    Case const cases[] = {
        { "an empty plan", Dict::object(), TransactType::stp, Dict::parse(R"({"formType":"STP"})") },
        { "an empty flex plan", Dict::object(), TransactType::flexSTP, Dict::parse(R"({"formType":"STP","stpType":"T"})") },
        { "capital appreciation without an amount", Dict::parse(R"({"stpType":"V","amount":"500"})"), TransactType::stp,
            Dict::parse(R"({"formType":"STP","stpType":"V"})") },
        { "a holding from the chooser fills the source only", Dict::parse(R"({"folioNumber":"F1","schemeCode":"S1"})"),
            TransactType::stp, Dict::parse(R"({"formType":"STP","folioNumber":"F1","sourceSchemeCode":"S1"})") },
        { "a saved daily plan", Dict::parse(R"({"id":"T9","frequency":"BZ","noOfInstallments":12,"dividendOption":""})"),
            TransactType::stp, Dict::parse(R"({"formType":"STP","id":"T9","frequency":"BZ","noOfInstallments":12,"dividendOption":""})") },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto request = STPRequestModel::fromDict(c.saved);
        // Ends the test here if the dictionary gave no request, since the lines below dereference
        // it.
        ASSERT_TRUE(request);
        // The type is not among the saved values, so it has to be set before the body is built.
        request->transactionType = c.type;
        EXPECT_EQ(STPDataController::requestDictionary(*request), c.body);
    }
}

TEST(STPSchemeValidationModelTest, keepsOnlyValuesOfTheFieldsType)
{
    // One record mixes good and bad values, which shows that a rejected field does not stop the
    // others from being read.
    auto limits = STPSchemeValidationModel::fromDict(Dict::parse(R"({"dailyMinAmt":"500","monMinInstallmentNumber":6.5,
        "monMaxInstallmentNumber":6,"WeeklyMaxAmt":9,"dividendPayoutApplicable":false,"schemeType":"ELSS","quarterlyMinAmt":2.5})"));
    EXPECT_FALSE(limits.dailyMinAmt) << "a number sent as text";
    EXPECT_FALSE(limits.monMinInstallmentNumber) << "not a whole number";
    EXPECT_EQ(limits.monMaxInstallmentNumber, 6);
    EXPECT_FALSE(limits.weeklyMaxAmt) << "keys match with their case";
    // A false that was sent must stay distinct from a missing key: this field holds false, the
    // reinvestment field on the next line holds nothing.
    EXPECT_EQ(limits.dividendPayoutApplicable, false);
    EXPECT_FALSE(limits.dividendReinvestmentApplicable);
    EXPECT_EQ(limits.schemeType, "ELSS");
    EXPECT_EQ(limits.quarterlyMinAmt, 2.5);
    EXPECT_EQ(STPSchemeValidationModel::fromDict(Dict::object()), STPSchemeValidationModel {});
}

class STPDataControllerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts signed in and with its own
    // shell.
    STPDataControllerTest() { shell.signIn("TOKEN"); }

    // Runs one call to its end and returns the values it delivered. The reply is queued before the
    // recorder subscribes, so that it is waiting when the request goes out. A call that never
    // completes fails the expectation but still returns what arrived, so an index into the result
    // is valid only if a value came.
    template<class Reply>
    std::vector<Reply> send(rx::Observable<Reply> const& call, net::FakeReply reply)
    {
        shell.replies.push_back(std::move(reply));
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values();
    }

    // Joins the address from the protocol's own pieces, so the expected URLs follow the configured
    // host and version instead of repeating them as text.
    static std::string base()
    {
        DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    // Declared before the controller, so it is built first and destroyed last.
    test::AppShellEnvironment shell;
    STPDataController controller;
};

TEST_F(STPDataControllerTest, theLimitsAreAskedWithTheCodeAndTheSourceButNoFolio)
{
    auto replies = send(controller.schemeValidation("TGT1", TransactType::stp, "F1", "SRC1"),
        test::envelope(true, "OK", Dict { { "weeklyMaxAmt", 100000 }, { "investmentOption", "DIVIDEND" } }));
    // A copy, which stays valid when a later call adds to the recorded requests.
    auto sent = shell.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, base() + "/schemeValidation/stp");
    EXPECT_EQ(Dict::parse(sent.body), (Dict { { "schemeCode", "TGT1" }, { "sourceSchemeCode", "SRC1" } }));
    ASSERT_EQ(replies.size(), 1U);
    ASSERT_TRUE(replies[0].payload);
    EXPECT_EQ(replies[0].payload->weeklyMaxAmt, 100000.0);
    EXPECT_EQ(replies[0].payload->investmentOption, "DIVIDEND");

    replies = send(controller.schemeValidation("TGT1", TransactType::stp, "F1", ""), test::envelope(false, "No scheme", Dict::object()));
    EXPECT_EQ(Dict::parse(shell.requests().back().body), (Dict { { "schemeCode", "TGT1" } })) << "no source, none named";
    EXPECT_FALSE(replies[0].success);
    EXPECT_EQ(replies[0].message, "No scheme");
    // The envelope was given a dictionary, yet a refusal yields its message and no payload.
    EXPECT_FALSE(replies[0].payload);
}

TEST_F(STPDataControllerTest, saveAndApprovalSendTheSameBodyAndReadTheirIds)
{
    auto saved = send(controller.saveSTPTransaction(flexPlan()), test::envelope(true, "Saved", Dict { { "transactionId", "S-102" } }));
    EXPECT_EQ(shell.requests().back().url, base() + "/transaction/stp/save");
    // The body test above fixes the contents of this dictionary; here it only has to be the one
    // that is sent.
    EXPECT_EQ(Dict::parse(shell.requests().back().body), STPDataController::requestDictionary(flexPlan()));
    ASSERT_TRUE(saved[0].payload);
    EXPECT_EQ(saved[0].payload->transactionId, "S-102");

    struct Case {
        char const* why;
        net::FakeReply reply;
        bool success;
        std::optional<std::string> reference;
    };
    // The 7 is a number where text is expected, so the reply still succeeds but has no reference.
    // A refusal drops even a readable "REF-1".
    Case const cases[] = {
        { "the reference under data", test::envelope(true, "OK", Dict { { "data", "REF-1" } }), true, "REF-1" },
        { "no reference", test::envelope(true, "OK", Dict { { "data", 7 } }), true, std::nullopt },
        { "refused", test::envelope(false, "Not allowed", Dict { { "data", "REF-1" } }), false, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto approved = send(controller.approveSTPTransaction(flexPlan()), c.reply);
        EXPECT_EQ(shell.requests().back().url, base() + "/transaction/stp/approve");
        EXPECT_EQ(Dict::parse(shell.requests().back().body), STPDataController::requestDictionary(flexPlan()));
        ASSERT_EQ(approved.size(), 1U);
        EXPECT_EQ(approved[0].success, c.success);
        EXPECT_EQ(approved[0].payload, c.reference);
    }
}

}
