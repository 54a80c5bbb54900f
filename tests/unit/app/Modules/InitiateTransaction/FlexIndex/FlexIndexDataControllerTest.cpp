// The flex-index request on the wire: how a record rebuilds the request, the one body of the
// save and the registration, the limits request, and how replies are read.
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"

#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Parses the text and builds the request from it in one step. What fromDict returns is unwrapped
// with value() and not checked first, so the text handed in must be one the model accepts; an
// empty object is enough.
FlexIndexRequestModel rebuilt(char const* json)
{
    return FlexIndexRequestModel::fromDict(Dict::parse(json)).value();
}

TEST(FlexIndexBodyTest, anEmptyRequestSendsTheFixedKeysAndFourEmptyTranches)
{
    // A record with no keys still yields a request with its parts, which is why dividendOption and
    // the four tranches go out here, while a default-built request sends neither.
    EXPECT_EQ(FlexIndexDataController::requestDictionary(rebuilt("{}")),
        Dict::parse(R"({"formType":"FLEXINDEX","dividendOption":"Y","switchExecutionDetails":{
            "firstSwitchExecutionEntry":{},"secondSwitchExecutionEntry":{},"thirdSwitchExecutionEntry":{},
            "fourthSwitchExecutionEntry":{}}})"));
}

TEST(FlexIndexBodyTest, aStoredRecordSendsItsTranchesAndParts)
{
    // The record carries amount 900 beside amountForRegistration 50000, a share given as the text
    // "60", a third tranche that is a string and no fourth at all. Each of these settles one rule
    // of the body expected below.
    auto request = rebuilt(R"({"id":"T-9","folioNumber":"F1","sourceScheme":"S1","targetScheme":"EQ01G",
        "amount":900,"amountForRegistration":50000,"dividendOption":"N","investmentMode":"V","euinOpted":"N",
        "brokerCode":"ARN-1","switchExecutionDetails":{
            "firstSwitchExecutionEntry":{"sensexLevelForSwitch":30000,"switchPercentage":40},
            "secondSwitchExecutionEntry":{"sensexLevelForSwitch":31000,"switchPercentage":"60"},
            "thirdSwitchExecutionEntry":"x"}})");
    EXPECT_EQ(request.purchaseSchemeModel->amount, 50000) << "the registration amount wins over the amount";
    EXPECT_EQ(request.flexIndexInvestmentModel->amount, 50000);
    EXPECT_FALSE(request.isFromFavorite);
    // The 900 appears nowhere in the body. The second tranche keeps its level of 31000 though its
    // share is dropped, so the two values of a tranche are read independently of each other.
    EXPECT_EQ(FlexIndexDataController::requestDictionary(request),
        Dict::parse(R"({"formType":"FLEXINDEX","id":"T-9","euinOpted":"N","brokerCode":"ARN-1","folioNumber":"F1",
            "sourceScheme":"S1","targetScheme":"EQ01G","dividendOption":"Y","amountForRegistration":50000.0,
            "investmentMode":"V","switchExecutionDetails":{
                "firstSwitchExecutionEntry":{"sensexLevelForSwitch":30000.0,"switchPercentage":40.0},
                "secondSwitchExecutionEntry":{"sensexLevelForSwitch":31000.0},
                "thirdSwitchExecutionEntry":{},"fourthSwitchExecutionEntry":{}}})"))
        << "a share sent as text is no share; a tranche that is no object is empty; any dividend option travels as Y";
}

TEST(FlexIndexBodyTest, aHoldingFillsSourceAndTargetCodesAndAMistypedIdIsNoId)
{
    // The single schemeCode key stands in for both sourceScheme and targetScheme, so S1 lands in
    // the source part and in the purchase part alike. The id 42 is a number, not text, and leaves
    // transactionId unset.
    auto holding = rebuilt(R"({"folioNumber":"F1","schemeCode":"S1","id":42})");
    EXPECT_EQ(holding.sourceSchemeModel->folioNumber, "F1");
    EXPECT_EQ(holding.sourceSchemeModel->schemeCode, "S1");
    EXPECT_EQ(holding.purchaseSchemeModel->schemeCode, "S1");
    EXPECT_FALSE(holding.transactionId);
    // Built by default rather than from a record, so it has no parts. The id is set but empty and
    // still travels: whether it is present decides, not whether it has text.
    FlexIndexRequestModel bare;
    bare.transactionId = "";
    EXPECT_EQ(FlexIndexDataController::requestDictionary(bare), Dict::parse(R"({"formType":"FLEXINDEX","id":""})"))
        << "absent parts send none of their keys";
}

class FlexIndexDataControllerTest : public ::testing::Test {
protected:
    FlexIndexDataControllerTest() { shell.signIn("TOKEN"); }

    // Subscribes to the call and runs the shell until it completes, then hands back the last
    // value. The scripted reply must be queued before this is called. A call that gives no value
    // yields a default Reply, and one that never completes also fails the expectation.
    template<class Reply>
    Reply send(rx::Observable<Reply> const& call)
    {
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values().empty() ? Reply {} : recorder.values().back();
    }

    static std::string base()
    {
        // Put together from the same pieces the controllers inherit, so the URL checks pin only
        // the path after the API version and hold whichever host is configured.
        DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    // Declared before the controller, so the shell is built first and destroyed last, and the
    // controller lives wholly inside it.
    test::AppShellEnvironment shell;
    FlexIndexDataController controller;
};

TEST_F(FlexIndexDataControllerTest, theLimitsAskForTheSchemeInTheFolioAsFlexIndex)
{
    shell.replies.push_back(test::envelope(true, "OK", Dict::parse(R"({"minAmount":"1000","multiples":100})")));
    // The type passed here is purchase and in the second call flexIndex, yet both bodies say
    // FLEXINDEX: the argument does not change the transactionType sent.
    auto reply = send(controller.schemeValidation("S1", TransactType::purchase, "F1", "T1"));
    auto const sent = shell.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, base() + "/validation/flexIndex");
    EXPECT_EQ(Dict::parse(sent.body), Dict::parse(R"({"transactionType":"FLEXINDEX","schemeCode":"S1","folioNo":"F1","targetScheme":"T1"})"));
    shell.replies.push_back(test::envelope(true, "OK", Dict::object()));
    send(controller.schemeValidation("S1", TransactType::flexIndex, "F1", ""));
    EXPECT_EQ(Dict::parse(shell.requests().back().body), Dict::parse(R"({"transactionType":"FLEXINDEX","schemeCode":"S1","folioNo":"F1"})"))
        << "no target, none named";
    ASSERT_TRUE(reply.payload);
    EXPECT_EQ(reply.payload->minAmount, "1000");
    EXPECT_FALSE(reply.payload->multiples) << "a number is no limit text";
}

TEST_F(FlexIndexDataControllerTest, saveAndRegistrationSendOneBodyAndReadTheirIds)
{
    auto request = rebuilt(R"({"folioNumber":"F1","sourceScheme":"S1","targetScheme":"T1","amountForRegistration":5000})");
    // The save's id is read from trxnNo, the registration's from data, so the two replies are
    // scripted with different keys.
    shell.replies.push_back(test::envelope(true, "Saved", Dict { { "trxnNo", "T-1" } }));
    auto saved = send(controller.saveFlexIndexTransaction(request));
    // Copied now, because the registration sent next becomes the last request.
    auto save = shell.requests().back();
    ASSERT_TRUE(saved.payload);
    EXPECT_EQ(saved.payload->transactionId, "T-1");

    shell.replies.push_back(test::envelope(true, "Registered", Dict { { "data", "REG9" } }));
    auto registered = send(controller.approveFlexIndexTransaction(request));
    auto registration = shell.requests().back();
    EXPECT_EQ(save.url, base() + "/transaction/flex-index/save");
    EXPECT_EQ(registration.url, base() + "/transaction/flex-index/registration");
    // Both bodies are parsed before they are compared, so the spacing of the text does not count.
    // The next check ties them to requestDictionary as well.
    EXPECT_EQ(Dict::parse(save.body), Dict::parse(registration.body));
    EXPECT_EQ(Dict::parse(save.body), FlexIndexDataController::requestDictionary(request));
    EXPECT_EQ(registered.payload, std::optional<std::string>("REG9"));

    shell.replies.push_back(test::envelope(true, "Registered", Dict { { "data", 9 } }));
    EXPECT_FALSE(send(controller.approveFlexIndexTransaction(request)).payload) << "an id that is no text is none";
    // The refusal carries the same readable id as the accepted reply, so the missing payload below
    // comes from the success flag and not from the data.
    shell.replies.push_back(test::envelope(false, "Cut-off time over", Dict { { "data", "REG9" } }));
    auto refused = send(controller.approveFlexIndexTransaction(request));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.message, "Cut-off time over");
    EXPECT_FALSE(refused.payload);
}

}
