// The app's redemptions against the stand-in's holdings, over pinned HTTPS: what one approves is
// no longer free, so the scheme value the next one reads is what is left, and a redemption
// beyond it, from a page read before, is refused with the server's words.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"
#include "platform/json/Dict.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "tests/support/RedemptionRequests.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

class HoldingLedgerIntegrationTest : public test::StandInAppTest {
protected:
    HoldingLedgerIntegrationTest()
        : StandInAppTest({ .certificateName = "ledger-pinned" })
    {
        auto tokens = stand->tokens().issue("demo.investor").toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
    }

    /// A redemption of `amount` from the debt holding (₹8,500.53 free at 25.1042).
    static RedeemModel debtRedemption(double amount)
    {
        auto model = test::demoRedemption(amount);
        model.sourceSchemeModel->schemeCode = "DB01G";
        return model;
    }
    std::optional<double> freeValue()
    {
        return await(lookups->folioSchemeValue("1029384756", "DB01G", "redemption")).payload.value_or(SchemeValueModel {}).freeValueAmount;
    }

    std::shared_ptr<TransactionDataController> lookups = std::make_shared<TransactionDataController>();
    std::shared_ptr<RedemptionDataController> API = std::make_shared<RedemptionDataController>();
};

TEST_F(HoldingLedgerIntegrationTest, theSecondRedemptionOffersWhatTheFirstLeftAndIsRefusedBeyondIt)
{
    EXPECT_EQ(freeValue(), 8500.53);
    RedeemReviewViewModel first(debtRedemption(2000));
    auto approved = await(first.approveTransaction(API));
    ASSERT_TRUE(approved.success) << approved.message;
    EXPECT_EQ(freeValue(), 6500.53) << "₹2,000 is 79.668 units: 258.942 are left";

    RedeemReviewViewModel beyond(debtRedemption(8000));
    auto refused = await(beyond.approveTransaction(API));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.message,
        "This is more than the free units of the scheme after your pending transactions. Free now: ₹6,500.53 (258.942 units).");
    EXPECT_EQ(freeValue(), 6500.53) << "a refusal takes nothing";
}

}
