// The redemption endpoints on the wire: paths, bodies, and what each reply yields.
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"

#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Sends redemption calls through the real data controller into a test shell and compares the
// address, the body and the parsed reply. Each test queues the server's answer in shell.replies,
// makes the call through send, and then looks at the last recorded request. The answer has to be
// queued first, because send runs the shell until the call completes.
class RedemptionDataControllerTest : public ::testing::Test {
protected:
    RedemptionDataControllerTest() { shell.signIn("TOKEN"); }

    // Subscribes through the recorder, runs the shell until completion and returns the last value.
    // A call that never completes fails the expectation but does not stop the test; without any
    // value the result is a default Reply.
    template<class Reply>
    Reply send(rx::Observable<Reply> const& call)
    {
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values().empty() ? Reply {} : recorder.values().back();
    }

    // Builds the address from the same pieces the protocol offers, so the tests pin down the paths
    // and not the host or version.
    static std::string base()
    {
        DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    // Declared before the controller, so it is built first and destroyed last; the sign-in in the
    // constructor runs once both exist.
    test::AppShellEnvironment shell;
    RedemptionDataController controller;
};

TEST_F(RedemptionDataControllerTest, limitsArePostedToTheKindsValidationPath)
{
    shell.replies.push_back(test::envelope(true, "OK", Dict { { "minRedemptionAmt", 1000 }, { "schemeType", "LIQUID" } }));
    auto reply = send(controller.redeemValidation("ZL01", TransactType::redeem));
    auto sent = shell.requests().back();
    EXPECT_EQ(sent.method, "POST");
    // The redeem kind becomes "redemption" in the path.
    EXPECT_EQ(sent.url, base() + "/schemeValidation/redemption");
    EXPECT_EQ(Dict::parse(sent.body), Dict::parse(R"({"schemeCode":"ZL01"})"));
    ASSERT_TRUE(reply.payload);
    EXPECT_EQ(reply.payload->minRedemptionAmt, 1000.0);
    EXPECT_EQ(reply.payload->schemeType, "LIQUID");
}

TEST_F(RedemptionDataControllerTest, saveAndApproveSendTheSameBodyAndReadTheirIds)
{
    auto request = RedeemModel::fromDict(Dict::parse(R"({"folioNumber":"F1","schemeCode":"S1","amount":5000})"));
    // Both keys are present on purpose: the text under "trxnNo" is taken and the number 12 is
    // passed over.
    shell.replies.push_back(test::envelope(true, "Saved", Dict { { "trxnNo", "77" }, { "transactionId", 12 } }));
    auto saved = send(controller.saveRedeem(*request));
    EXPECT_EQ(shell.requests().back().url, base() + "/transaction/redemption/save");
    // Kept as a copy, because the approval becomes the newest request.
    auto saveBody = shell.requests().back().body;
    ASSERT_TRUE(saved.payload);
    EXPECT_EQ(saved.payload->transactionId, "77") << "a number under \"transactionId\" is no id";

    // An approval's id is read from "data", unlike a saved redemption's.
    shell.replies.push_back(test::envelope(true, "Approved", Dict { { "data", "T5" } }));
    auto approved = send(controller.approveRedeem(*request));
    EXPECT_EQ(shell.requests().back().url, base() + "/transaction/redemption/approve");
    // Compared as text, so the two bodies must be identical character for character and not merely
    // equal in content.
    EXPECT_EQ(shell.requests().back().body, saveBody);
    // A redemption by amount still sends units, as 0.
    EXPECT_EQ(Dict::parse(saveBody), Dict::parse(R"({"formType":"REDEMPTION","schemeCode":"S1","folioNumber":"F1","amount":5000,"units":0})"));
    EXPECT_EQ(approved.payload, "T5");

    // A number under "data" is no id, so the payload stays absent even though the approval
    // succeeded.
    shell.replies.push_back(test::envelope(true, "Approved", Dict { { "data", 5 } }));
    EXPECT_FALSE(send(controller.approveRedeem(*request)).payload);
    // The refused reply carries a well-formed id, which must be ignored because the status is
    // false.
    shell.replies.push_back(test::envelope(false, "Refused", Dict { { "transactionId", "T6" } }));
    auto refused = send(controller.saveRedeem(*request));
    EXPECT_EQ(refused, (SaveRedeemReply { false, "Refused", std::nullopt }));
}

}
