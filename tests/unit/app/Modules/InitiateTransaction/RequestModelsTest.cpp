// The flows' request models rebuilt from a flat dictionary (a holding, a saved or a past
// transaction): which key wins, and which values of the wrong kind are dropped.
#include "app/Modules/ChangeDividend/ViewModel/ChangeDividendViewModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "platform/json/Dict.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

TEST(RequestModels, theLastSchemeCodeKeyHoldingTextWins)
{
    struct Case {
        char const* why;
        Dict dict;
        std::optional<std::string> source;
        std::optional<std::string> target;
    };
    Case const cases[] = {
        { "a holding's code", { { "schemeCode", "A" } }, "A", "A" },
        { "the source's own keys over the plain code", { { "sourceSchemeCode", "S" }, { "schemeCode", "A" }, { "sourceScheme", "B" } }, "B", "A" },
        { "a switch-out code under the plain code", { { "switchOutSchemeCode", "O" }, { "schemeCode", "A" } }, "A", "A" },
        { "the target's keys", { { "switchInSchemeCode", "I" }, { "targetScheme", "T" } }, std::nullopt, "T" },
        { "a number is no code", { { "schemeCode", 42 }, { "sourceSchemeCode", "S" }, { "switchInSchemeCode", "I" } }, "S", "I" },
        { "nothing", Dict::object(), std::nullopt, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SourceSchemeModel::fromDict(c.dict).schemeCode, c.source);
        EXPECT_EQ(TargetSchemeModel::fromDict(c.dict).schemeCode, c.target);
    }
    auto source = SourceSchemeModel::fromDict({ { "folioNumber", "F" }, { "schemeName", "Name" }, { "maxAmount", "9" } });
    EXPECT_EQ(source.folioNumber, "F");
    EXPECT_FALSE(source.schemeName) << "name and maximum are never read";
    EXPECT_FALSE(source.maxAmount);
    EXPECT_EQ(source.schemeValue, SchemeValueModel {});
}

TEST(RequestModels, aPurchaseRebuildsItsPartsFromTheSameDictionary)
{
    auto empty = PurchaseRequestModel::fromDict(Dict::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->distributorModel, DistributorModel {}) << "parts present, every field empty";
    EXPECT_EQ(empty->purchaseSchemeModel, PurchaseSchemeModel {});
    EXPECT_FALSE(empty->transactionId);
    EXPECT_FALSE(empty->folioId);
    EXPECT_FALSE(empty->isFromFavorite);

    Dict saved = { { "id", "T9" }, { "folioNumber", "F1" }, { "schemeCode", "A" }, { "targetScheme", "FX" }, { "amount", 5000 },
        { "amountForRegistration", 7000.5 }, { "dividendOption", "Z" }, { "brokerCode", "ARN-123" }, { "subBrokerArn", "ARN-9" },
        { "euinOpted", "Y" } };
    auto purchase = PurchaseRequestModel::fromDict(saved);
    EXPECT_EQ(purchase->transactionId, "T9");
    EXPECT_EQ(purchase->folioId, "F1");
    EXPECT_EQ(purchase->purchaseSchemeModel->schemeCode, "FX") << "a flex-index record's target";
    EXPECT_EQ(purchase->purchaseSchemeModel->amount, 7000.5);
    EXPECT_EQ(purchase->purchaseSchemeModel->dividendOption, "Z");
    EXPECT_EQ(purchase->distributorModel->arnNumber, "ARN-123");
    EXPECT_EQ(purchase->distributorModel->subBrokerARN, "ARN-9");
    EXPECT_EQ(purchase->distributorModel->euinOpted, "Y");
    EXPECT_FALSE(PurchaseSchemeModel::fromDict({ { "amount", "5000" } }).amount) << "text is no amount";
}

TEST(RequestModels, eachFlowReadsItsOwnIdKey)
{
    Dict dict = { { "id", "by-id" }, { "transactionId", "by-transactionId" }, { "amount", "25000" }, { "targetSchemeCode", "TG" } };
    auto stp = STPRequestModel::fromDict(dict);
    EXPECT_EQ(stp->transactionId, "by-id");
    EXPECT_EQ(stp->transactionType, TransactType::stp);
    EXPECT_EQ(stp->targetSchemeModel->schemeCode, "TG");
    auto instant = InstantRedeemModel::fromDict(dict);
    EXPECT_EQ(instant->transactionId, "by-id");
    EXPECT_EQ(instant->sourceSchemeModel->maxAmount, "25000");
    EXPECT_EQ(RedeemModel::fromDict(dict)->transactionId, "by-transactionId");
}

TEST(RequestModels, wizardsWithoutARequestStartFromAnEmptyOne)
{
    MakeRedemptionViewModel redemption(std::nullopt);
    ASSERT_TRUE(redemption.redeemModel.sourceSchemeModel);
    EXPECT_FALSE(redemption.redeemModel.sourceSchemeModel->folioNumber);

    MakeSWPViewModel swp(std::nullopt);
    EXPECT_TRUE(swp.swpRequestModel.sourceSchemeModel);
    EXPECT_EQ(swp.nextButtonTitle, "Next  >");
    EXPECT_FALSE(swp.isPreviousButtonEnabled);
    EXPECT_EQ(swp.index, 0);

    ChangeDividendViewModel none(std::nullopt);
    EXPECT_FALSE(none.schemeCodeAvailable);
    EXPECT_EQ(none.schemeCode.value(), "");
    ChangeDividendViewModel holding(Dict { { "folioNumber", "F1" }, { "schemeCode", 7 } });
    EXPECT_TRUE(holding.schemeCodeAvailable);
    EXPECT_EQ(holding.folioNumber.value(), "F1");
    EXPECT_EQ(holding.schemeCode.value(), "") << "a number is no code";
}

}
