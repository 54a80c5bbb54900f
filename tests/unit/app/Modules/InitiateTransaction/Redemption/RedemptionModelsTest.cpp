// What a redemption is made of: the request rebuilt from a saved record, the payout bank and
// limits records, the body sent to the server, and the review's values as sent.
#include "app/Helper/Extension/DoubleText.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemValidationModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "platform/json/Dict.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Checks how redemption records are read from JSON, how the request body is put together from
// them, and how numbers are shown in the review. The reading tests feed in mistyped, missing and
// competing keys, since a value of the wrong type counts as absent instead of being converted. The
// body test starts from filled models and shows which of their values reach the server. The tests
// share no state and can run in any order.
TEST(RedeemModelTest, aSavedRecordRebuildsSourceAndValueButNeitherBankNorId)
{
    // "schemeCode" wins over "sourceSchemeCode", so the source is B. The record holds 0 and 12.5
    // units, yet it is rebuilt as by amount; choosing the mode is left to the value page. The bank
    // keys and "id" are there to show that they are not read.
    auto request = RedeemModel::fromDict(Dict::parse(R"({"folioNumber":"F1","sourceSchemeCode":"A","schemeCode":"B",
        "amount":0,"units":12.5,"accountNumber":"111","bankName":"X","ifscCode":"I","id":"T2"})"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->sourceSchemeModel->schemeCode, "B");
    EXPECT_EQ(request->sourceSchemeModel->folioNumber, "F1");
    EXPECT_EQ(request->selectAmountModel, (RedeemAmountModel { 0.0, 12.5, true, false }));
    EXPECT_FALSE(request->bankModel) << "the investor picks the bank again";
    EXPECT_FALSE(request->transactionId) << "the id is read from \"transactionId\" alone";
    EXPECT_FALSE(request->isFromFavorite);

    // The text "5000" is not converted to a number, nor the number 7 to an id; both end up absent.
    auto mistyped = RedeemModel::fromDict(Dict::parse(R"({"amount":"5000","transactionId":7})"));
    EXPECT_FALSE(mistyped->selectAmountModel->amount);
    EXPECT_FALSE(mistyped->transactionId);
    EXPECT_EQ(RedeemModel::fromDict(Dict::parse(R"({"transactionId":"T9"})"))->transactionId, "T9");
}

TEST(BankModelTest, theFirstKeyDecidesWheneverItIsThere)
{
    struct Case {
        char const* why;
        char const* json;
        BankModel expected;
    };
    // Expected banks are built field by field, so every field not named here is expected to stay
    // unset.
    BankModel alternatives;
    alternatives.bankBranch = "Fort";
    alternatives.bankCity = "Mumbai";
    BankModel firstKeys;
    firstKeys.bankAcNo = "1";
    firstKeys.bankAcType = "SB";
    BankModel flags;
    flags.bankEligible = " n";
    flags.primaryFlag = false;
    // The second row is the telling one: "accountNo" is there but holds a number, so the account
    // stays unset and "bankAcNo" is not used in its place. " n" keeps its leading blank.
    Case const cases[] = {
        { "empty: no bank", "{}", BankModel {} },
        { "a mistyped first key hides the alternative", R"({"accountNo":42,"bankAcNo":"2"})", BankModel {} },
        { "first keys win over alternatives", R"({"accountNo":"1","bankAcNo":"2","accountType":"SB","bankAcType":"CA"})", firstKeys },
        { "alternatives alone", R"({"bankBranch":"Fort","bankCity":"Mumbai"})", alternatives },
        { "flags as sent; a text flag is none", R"({"bankEligible":" n","primaryFlag":false,"bankName":7})", flags },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(BankModel::fromDict(Dict::parse(c.json)), c.expected);
    }
    // The text "true" is no boolean, so the flag is absent rather than set.
    EXPECT_FALSE(BankModel::fromDict(Dict::parse(R"({"primaryFlag":"true"})")).primaryFlag);
}

TEST(RedeemValidationModelTest, numbersOnlyAsNumbersAndTextsAsSent)
{
    // The amount sent as text and the null type come out absent, while a "navValue" of 0 is a real
    // value and is kept. The trailing blank in "LIQUID " also survives.
    auto limits = RedeemValidationModel::fromDict(Dict::parse(R"({"minRedemptionAmt":"1000","minRedemptionUnit":1,
        "redeemAmtMultiples":100,"navValue":0,"schemeType":"LIQUID ","validationType":null})"));
    ASSERT_TRUE(limits);
    EXPECT_FALSE(limits->minRedemptionAmt);
    EXPECT_EQ(limits->minRedemptionUnit, 1.0);
    EXPECT_EQ(limits->redeemAmtMultiples, 100.0);
    EXPECT_EQ(limits->navValue, 0.0);
    EXPECT_EQ(limits->schemeType, "LIQUID ");
    EXPECT_FALSE(limits->validationType);
}

TEST(RedemptionBodyTest, theChosenNumberTravelsAndTheOtherIsZero)
{
    RedeemModel request;
    request.transactionId = "TX9";
    request.sourceSchemeModel = SourceSchemeModel::fromDict(Dict::parse(R"({"folioNumber":"1234567","schemeCode":"ZL01"})"));
    // Both numbers are set and the mode is by units, so 12.5 goes out and the 300 is replaced by
    // 0.
    request.selectAmountModel = RedeemAmountModel { 300.0, 12.5, false, false };
    BankModel bank;
    bank.bankAcNo = "000111";
    bank.bankName = "DEMO BANK";
    bank.primaryFlag = false;
    bank.payoutId = "P1";
    bank.ifscCode = "DEMO0000001";
    // The description and the eligibility mark are filled in here but expected nowhere in the
    // body.
    bank.payoutDescription = "NEFT";
    bank.bankEligible = "Y";
    request.bankModel = bank;
    auto body = RedemptionDataController::getParameters(request);
    // Comparing the dumped text also fixes how numbers are written: the unused amount must be 0
    // and not 0.0.
    EXPECT_EQ(body.dump(), Dict::parse(R"({"formType":"REDEMPTION","id":"TX9","schemeCode":"ZL01","folioNumber":"1234567",
        "units":12.5,"amount":0,"accountNumber":"000111","bankName":"DEMO BANK","primaryBankFlag":false,"payoutId":"P1",
        "ifscCode":"DEMO0000001"})").dump());

    // The same request switched to by amount: now the units are zeroed although the model still
    // holds 12.5, and the all-free-units mark stays out of the body.
    request.selectAmountModel = RedeemAmountModel { 5000.0, 12.5, true, true };
    body = RedemptionDataController::getParameters(request);
    EXPECT_EQ(body["amount"], 5000.0);
    EXPECT_EQ(body["units"].dump(), "0");
    EXPECT_FALSE(body.contains("isAllFreeUnits"));

    // The mode is by amount but only units are set, so the 10 must not be sent in the amount's
    // place. A bank without values adds no keys.
    RedeemModel empty;
    empty.selectAmountModel = RedeemAmountModel { std::nullopt, 10.0, true, false };
    empty.bankModel = BankModel {};
    EXPECT_EQ(RedemptionDataController::getParameters(empty), Dict::parse(R"({"formType":"REDEMPTION"})"))
        << "by amount without an amount sends neither number";
}

TEST(RedeemAmountCellTest, valuesShowAsTheRequestSendsThem)
{
    struct Case {
        std::optional<double> value;
        char const* text;
    };
    // Whole numbers lose their decimal part and others keep only the digits they need. A missing
    // value shows as "0", and negative zero must not show its sign.
    Case const cases[] = {
        { 1100.13, "1100.13" },
        { 1100.1, "1100.1" },
        { 1100.0, "1100" },
        { 12.345, "12.345" },
        { std::nullopt, "0" },
        { -0.0, "0" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sentValueText(c.value), c.text);
    }
}

}
