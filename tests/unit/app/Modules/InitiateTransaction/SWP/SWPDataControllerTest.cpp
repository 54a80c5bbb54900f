// The SWP endpoints on the wire: the body, the saved record read back, the limits record and
// how the save and approval replies are read.
#include "app/Modules/InitiateTransaction/SWP/DataController/SWPDataController.h"

#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Starts from an empty dictionary because the reader still creates the source scheme, transfer
// option and bank, so the lines below can fill them through their pointers without making them
// first.
SWPRequestModel gammaPlan()
{
    auto request = *SWPRequestModel::fromDict(Dict::object());
    request.sourceSchemeModel->folioNumber = "F2";
    request.sourceSchemeModel->schemeCode = "S9";
    request.sourceSchemeModel->schemeName = "Gamma Fund";
    // The values go in by position, with the end date before the start date: amount 300, end
    // 15-Jan-2026, start 15-Apr-2025, frequency Q, day 15, type V.
    request.transferOptionModel = SWPTransferOptionModel { 300, "15-Jan-2026", "15-Apr-2025", "Q", "15", "V" };
    // The bank reader's keys differ from those sent: accountNo leaves as accountNumber and
    // primaryFlag as primaryBankFlag, while accountType is read here but does not appear in the
    // body.
    request.bankModel = BankModel::fromDict(Dict { { "accountNo", "000123456789" }, { "bankName", "Some Bank" }, { "branchName", "MG Road" },
        { "primaryFlag", false }, { "payoutId", "P1" }, { "ifscCode", "ABCD0123456" }, { "accountType", "SB" } });
    return request;
}

// Comparing the whole dictionary makes an extra key fail as surely as a missing one. A false
// primary flag must still be sent, since false is a value and not an absence.
TEST(SWPBodyTest, aWholePlanSendsExactlyItsKeys)
{
    EXPECT_EQ(SWPDataController::requestDictionary(gammaPlan()),
        Dict::parse(R"({"formType":"SWP","folioNumber":"F2","schemeCode":"S9","schemeName":"Gamma Fund","amount":300,
            "toDate":"15-Jan-2026","startDate":"15-Apr-2025","swpType":"V","swpDay":"15","frequency":"Q",
            "accountNumber":"000123456789","bankName":"Some Bank","branchName":"MG Road","primaryBankFlag":false,
            "payoutId":"P1","ifscCode":"ABCD0123456"})"));
}

// Each case goes from saved dictionary to model to body, so it shows which keys survive being read
// back. A value the readers do not find leaves its key out of the body; it is not sent as null or
// as empty text.
TEST(SWPBodyTest, aRebuiltPlanSendsWhatItsReadersFound)
{
    struct Case {
        char const* why;
        Dict saved;
        Dict body;
    };
    // Even the empty plan carries formType. In the last case schemeName "A" is also missing from
    // the expected body, because the name in a saved record is not read back, while id "W1" is.
    Case const cases[] = {
        { "an empty plan", Dict::object(), Dict::parse(R"({"formType":"SWP"})") },
        { "a holding from the chooser", Dict::parse(R"({"folioNumber":"F1","schemeCode":"S1"})"),
            Dict::parse(R"({"formType":"SWP","folioNumber":"F1","schemeCode":"S1"})") },
        { "an amount as text is no amount", Dict::parse(R"({"amount":"500","swpType":"F"})"), Dict::parse(R"({"formType":"SWP","swpType":"F"})") },
        // The body's own account number and primary flag are not what the bank reader reads.
        { "a saved body", Dict::parse(R"({"id":"W1","folioNumber":"F1","schemeCode":"S1","schemeName":"A","amount":2500,"toDate":"10-Jan-2026",
            "startDate":"10-Jul-2025","swpType":"F","swpDay":"10","frequency":"H","accountNumber":"9","bankName":"B","branchName":"C",
            "primaryBankFlag":true,"payoutId":"P2","ifscCode":"I"})"),
            Dict::parse(R"({"formType":"SWP","id":"W1","folioNumber":"F1","schemeCode":"S1","amount":2500,"toDate":"10-Jan-2026",
            "startDate":"10-Jul-2025","swpType":"F","swpDay":"10","frequency":"H","bankName":"B","branchName":"C","payoutId":"P2","ifscCode":"I"})") },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto request = SWPRequestModel::fromDict(c.saved);
        ASSERT_TRUE(request);
        // The three parts must exist even for the empty plan, because callers such as gammaPlan
        // write through them without a check.
        EXPECT_TRUE(request->sourceSchemeModel && request->transferOptionModel && request->bankModel);
        EXPECT_FALSE(request->isFromFavorite);
        EXPECT_EQ(SWPDataController::requestDictionary(*request), c.body);
    }
}

// A value of the wrong type empties its own field and leaves the others readable. For whole-number
// fields 4.0 counts as 4, while 4.5 is dropped and not rounded.
TEST(SWPSchemeValidationModelTest, keepsOnlyValuesOfTheFieldsType)
{
    auto limits = SWPSchemeValidationModel::fromDict(Dict::parse(R"({"monMinAmt":"500","quarterlyMinInstallmentNumber":4.0,
        "halfYearlyMinInstallmentNumber":4.5,"yearlyMaxAmt":9,"swpEnabled":true,"investmentOption":"dividend","monAmtMultiples":null})"));
    EXPECT_FALSE(limits.monMinAmt) << "a number sent as text";
    EXPECT_EQ(limits.quarterlyMinInstallmentNumber, 4);
    EXPECT_FALSE(limits.halfYearlyMinInstallmentNumber) << "not a whole number";
    EXPECT_EQ(limits.yearlyMaxAmt, 9.0);
    EXPECT_FALSE(limits.swpEnabled);
    // The text is kept in the case it was sent in.
    EXPECT_EQ(limits.investmentOption, "dividend");
    EXPECT_FALSE(limits.monAmtMultiples);
    // An empty record reads as a model with nothing set, not as a failure.
    EXPECT_EQ(SWPSchemeValidationModel::fromDict(Dict::object()), SWPSchemeValidationModel {});
}

class SWPDataControllerTest : public ::testing::Test {
protected:
    SWPDataControllerTest() { shell.signIn("TOKEN"); }

    // Runs one call to its end against one canned reply and returns the values it emitted. A call
    // that does not complete in time records a test failure, and the values received so far are
    // still returned.
    template<class Reply>
    std::vector<Reply> send(rx::Observable<Reply> const& call, net::FakeReply reply)
    {
        // The reply is queued before the Recorder subscribes, so it is already waiting when the
        // request goes out.
        shell.replies.push_back(std::move(reply));
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values();
    }

    // Joins the address from the same pieces the controllers inherit, so the tests check only the
    // path each endpoint adds.
    static std::string base()
    {
        DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    test::AppShellEnvironment shell;
    SWPDataController controller;
};

TEST_F(SWPDataControllerTest, theLimitsAreAskedWithTheCode)
{
    auto replies = send(controller.schemeValidation("S9", TransactType::swp),
        test::envelope(true, "OK", Dict { { "monMinAmt", 1000 }, { "investmentOption", "DIVIDEND" } }));
    auto sent = shell.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, base() + "/schemeValidation/swp");
    EXPECT_EQ(Dict::parse(sent.body), (Dict { { "schemeCode", "S9" } }));
    ASSERT_EQ(replies.size(), 1U);
    ASSERT_TRUE(replies[0].payload);
    EXPECT_EQ(replies[0].payload->monMinAmt, 1000.0);

    // A refusal still arrives as a value on a stream that completes. The caller has to look at
    // success, and the payload stays empty although the envelope carried a dictionary.
    replies = send(controller.schemeValidation("S9", TransactType::swp), test::envelope(false, "No scheme", Dict::object()));
    EXPECT_FALSE(replies[0].success);
    EXPECT_FALSE(replies[0].payload);
}

// The two replies keep their identifiers in different places: the save reads trxnNo into
// transactionId, while the approval takes the text directly under data.
TEST_F(SWPDataControllerTest, saveAndApprovalSendTheSameBodyAndReadTheirIds)
{
    auto saved = send(controller.saveSWPTransaction(gammaPlan()), test::envelope(true, "Saved", Dict { { "trxnNo", "W-7" } }));
    EXPECT_EQ(shell.requests().back().url, base() + "/transaction/swp/save");
    EXPECT_EQ(Dict::parse(shell.requests().back().body), SWPDataController::requestDictionary(gammaPlan()));
    ASSERT_TRUE(saved[0].payload);
    EXPECT_EQ(saved[0].payload->transactionId, "W-7");

    struct Case {
        char const* why;
        net::FakeReply reply;
        std::optional<std::string> reference;
    };
    // A number under data is not turned into text, so 7 gives no reference. A refused reply gives
    // none either, even though its data holds a well-formed one.
    Case const cases[] = {
        { "the reference under data", test::envelope(true, "OK", Dict { { "data", "SWP-REF-1" } }), "SWP-REF-1" },
        { "a number under data", test::envelope(true, "OK", Dict { { "data", 7 } }), std::nullopt },
        { "refused", test::envelope(false, "Not allowed", Dict { { "data", "SWP-REF-1" } }), std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto approved = send(controller.approveSWPTransaction(gammaPlan()), c.reply);
        EXPECT_EQ(shell.requests().back().url, base() + "/transaction/swp/approve");
        ASSERT_EQ(approved.size(), 1U);
        EXPECT_EQ(approved[0].payload, c.reference);
    }
}

}
