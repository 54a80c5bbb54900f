// The switch's request, its limits record and its server calls: what a saved record rebuilds,
// what a save sends, and what each reply yields.
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Checks the switch at its two borders: JSON read into models, and models turned into request
// bodies and sent. The first tests need no server: they parse small records and compare fields, or
// compare a whole body with the expected JSON so that an extra key fails too. The last one sends
// each call of the data controller through a signed-in shell, with replies queued in the order of
// the calls. It then checks the address, the body and what each reply yields.
TEST(SwitchModelTest, aSavedRecordRebuildsItsOwnParts)
{
    // The record holds rival keys on purpose: switchInSchemeCode against targetScheme, and id
    // against transactionId. The checks below show that the target comes from targetScheme and the
    // transaction from transactionId.
    auto model = *SwitchModel::fromDict(Dict::parse(R"({"folioNumber":"F1","switchOutSchemeCode":"A","switchInSchemeCode":"B",
        "targetScheme":"C","transactionId":"T5","id":"Z9","amount":0,"units":12.5,"euinOpted":"N","brokerCode":"ARN1",
        "switchOutSchemeName":"Src","isThroughDistributor":true})"));
    EXPECT_EQ(model.sourceSchemeModel->folioNumber, "F1");
    EXPECT_EQ(model.sourceSchemeModel->schemeCode, "A");
    // The record does carry switchOutSchemeName, but it is not read back into the source.
    EXPECT_FALSE(model.sourceSchemeModel->schemeName);
    EXPECT_EQ(model.targetSchemeModel->schemeCode, "C");
    EXPECT_EQ(model.transactionId, "T5");
    EXPECT_EQ(model.distributorModel->euinOpted, "N");
    EXPECT_EQ(model.distributorModel->arnNumber, "ARN1");
    // Present as true in the record and still not taken over, so a rebuilt model does not carry
    // this flag.
    EXPECT_FALSE(model.distributorModel->isThroughDistributor);
    // The third member says whether the value is an amount. It stays true even here, where the
    // amount is 0 and the units are 12.5, so whoever reopens the record has to judge by the
    // values.
    EXPECT_EQ(model.selectAmountModel, (SelectAmountModel { 0.0, 12.5, true, false }));
    EXPECT_FALSE(model.isFromFavorite);

    // A plain schemeCode fills both ends of the switch when the record names neither.
    auto fromHolding = *SwitchModel::fromDict(Dict::parse(R"({"folioNumber":"F1","schemeCode":"S1"})"));
    EXPECT_EQ(fromHolding.sourceSchemeModel->schemeCode, "S1");
    EXPECT_EQ(fromHolding.targetSchemeModel->schemeCode, "S1");

    // An amount given as text and a transaction id given as a number are both left out. The id key
    // does not step in for the missing transactionId either.
    auto mistyped = *SwitchModel::fromDict(Dict::parse(R"({"amount":"5000","transactionId":7,"id":"Z9"})"));
    EXPECT_EQ(mistyped.selectAmountModel, (SelectAmountModel {}));
    EXPECT_FALSE(mistyped.transactionId);
}

TEST(SchemeValidationModelTest, eachFieldOnlyFromItsOwnKeyAndKind)
{
    auto full = *SchemeValidationModel::fromDict(Dict::parse(R"({"navValue":10,"schemeType":"ELSS","switchAmtMultiples":500,
        "switchInMinAmt":1000,"addlswitchInPurchase":true,"dividendPayoutApplicable":false,"investmentOption":"DIVIDEND"})"));
    EXPECT_EQ(full.navValue, 10.0);
    EXPECT_EQ(full.schemeType, "ELSS");
    EXPECT_EQ(full.switchAmtMultiples, 500.0);
    EXPECT_EQ(full.switchInMinAmt, 1000.0);
    EXPECT_EQ(full.addlswitchInPurchase, true);
    EXPECT_EQ(full.dividendPayoutApplicable, false);
    EXPECT_FALSE(full.dividendReinvestmentApplicable);

    // Three near misses in one record: a number as text, a yes as "Y" and a key with a capital S.
    // Each must leave its field unset, so the result equals an empty model.
    auto loose = *SchemeValidationModel::fromDict(Dict::parse(R"({"navValue":"10.5","addlswitchInPurchase":"Y","addlSwitchInPurchase":true})"));
    EXPECT_EQ(loose, SchemeValidationModel {}) << "no conversion between kinds, no other spelling";
}

TEST(SwitchBodyTest, aSaveSendsExactlyTheChosenParts)
{
    SwitchModel model;
    model.distributorModel = DistributorModel { .euinOpted = "N" };
    model.sourceSchemeModel = SourceSchemeModel { .folioNumber = "F1", .schemeCode = "S1", .schemeName = "Src" };
    model.targetSchemeModel = TargetSchemeModel { "T1", "Z", "GROWTH", "Tgt", "EQUITY" };
    // By units and without an amount: the body carries units 150.5 and an amount of 0, so the side
    // not chosen is sent as zero and not left out.
    model.selectAmountModel = SelectAmountModel { std::nullopt, 150.5, false, true };
    // The target's type, EQUITY, is in the model but not in the body.
    EXPECT_EQ(SwitchDataController::getParameters(model),
        Dict::parse(R"({"formType":"SWITCH","euinOpted":"N","folioNumber":"F1","switchOutSchemeCode":"S1","switchOutSchemeName":"Src",
            "switchInSchemeCode":"T1","switchInSchemeName":"Tgt","dividendOption":"Z","investmentOption":"GROWTH","units":150.5,"amount":0})"));

    model.transactionId = "T9";
    // Both values are present and the switch is by amount, so 2500 is sent and the 3 units go out
    // as 0. A saved transaction also adds its id.
    model.selectAmountModel = SelectAmountModel { 2500.0, 3.0, true, false };
    auto body = SwitchDataController::getParameters(model);
    EXPECT_EQ(body["id"], "T9");
    EXPECT_EQ(body["amount"], 2500.0);
    EXPECT_EQ(body["units"], 0);

    // With the amount missing, the units are not used in its place.
    model.selectAmountModel = SelectAmountModel { std::nullopt, 3.0, true, false };
    body = SwitchDataController::getParameters(model);
    EXPECT_FALSE(body.contains("amount") || body.contains("units")) << "by amount with no amount sends no value";
    EXPECT_EQ(SwitchDataController::getParameters(SwitchModel {}), Dict::parse(R"({"formType":"SWITCH"})"));
}

class SwitchDataControllerTest : public ::testing::Test {
protected:
    SwitchDataControllerTest() { shell.signIn("TOKEN"); }

    // Runs the shell until the call completes and returns its last value. A call that completes
    // without one gives a default reply, which then fails the caller's own checks.
    template<class Reply>
    Reply send(rx::Observable<Reply> const& call)
    {
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values().empty() ? Reply {} : recorder.values().back();
    }

    // Declared before the controller, so the signed-in shell exists first and is destroyed last.
    test::AppShellEnvironment shell;
    SwitchDataController controller;
};

TEST_F(SwitchDataControllerTest, limitsSaveAndApprovalOnTheWire)
{
    shell.replies.push_back(test::envelope(true, "OK", Dict { { "navValue", 12 }, { "schemeType", "LIQUID" } }));
    auto limits = send(controller.schemeValidation("T1", TransactType::switchTrans, "F1", "S1"));
    EXPECT_EQ(shell.requests().back().method, "POST");
    EXPECT_TRUE(shell.requests().back().url.ends_with("/schemeValidation/switch")) << shell.requests().back().url;
    // Bodies are compared as parsed JSON, so the order of the keys does not matter.
    EXPECT_EQ(Dict::parse(shell.requests().back().body), Dict::parse(R"({"schemeCode":"T1","folioNo":"F1","switchOutSchemeCode":"S1"})"));
    ASSERT_TRUE(limits.payload);
    EXPECT_EQ(limits.payload->schemeType, "LIQUID");

    auto request = *SwitchModel::fromDict(Dict::parse(R"({"folioNumber":"F1","schemeCode":"S1","amount":5000,"transactionId":"T2"})"));
    shell.replies.push_back(test::envelope(true, "Saved", Dict { { "transactionId", "77" } }));
    auto saved = send(controller.saveSwitch(request));
    EXPECT_TRUE(shell.requests().back().url.ends_with("/transaction/switch/save"));
    // Kept as raw text, since approving the same request has to send exactly the same body as
    // saving it.
    auto saveBody = shell.requests().back().body;
    EXPECT_EQ(Dict::parse(saveBody)["id"], "T2");
    ASSERT_TRUE(saved.payload);
    EXPECT_EQ(saved.payload->transactionId, "77");

    shell.replies.push_back(test::envelope(true, "Approved", Dict { { "data", "T5" } }));
    auto approved = send(controller.approveSwitch(request));
    EXPECT_TRUE(shell.requests().back().url.ends_with("/transaction/switch/approve"));
    EXPECT_EQ(shell.requests().back().body, saveBody);
    EXPECT_EQ(approved.payload, "T5");

    // The approval's data counts when it is text. A number gives a reply without a payload.
    shell.replies.push_back(test::envelope(true, "Approved", Dict { { "data", 5 } }));
    EXPECT_FALSE(send(controller.approveSwitch(request)).payload);
    // The refusal carries a navValue, yet its payload has to stay empty. An empty source scheme
    // drops switchOutSchemeCode from the body, while an empty folio is still sent.
    shell.replies.push_back(test::envelope(false, "Refused", Dict { { "navValue", 1 } }));
    EXPECT_EQ(send(controller.schemeValidation("T1", TransactType::switchTrans, "", "")), (SchemeValidationReply { false, "Refused", std::nullopt }));
    EXPECT_EQ(Dict::parse(shell.requests().back().body), Dict::parse(R"({"schemeCode":"T1","folioNo":""})")) << "a source's own ask names none";
}

}
