// An approve whose answer is lost to the app's time-out, then retried from the same review, over
// pinned HTTPS against the stand-in server: the money moves once, and a folio is created once.
#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipReviewViewModel.h"
#include "platform/json/Dict.h"
#include "platform/net/Configuration.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/Request.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "server/TransactionStore.h"
#include "server/UserStore.h"
#include "server/routes/TransactionRouteSupport.h"
#include "tests/support/RedemptionRequests.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

using namespace plenwick;

namespace {

constexpr char const* investor = "demo.investor";

/// The real transport, with approves (a folio's submission among them) timing out after a second
/// and a half rather than the session's 45 seconds.
class ImpatientApprovals final : public net::Transport {
public:
    explicit ImpatientApprovals(net::Configuration const& configuration)
        : inner_(std::make_shared<net::CurlTransport>(configuration))
    {
    }

    net::TaskId start(net::Request request, Completion completion) override
    {
        if (request.url.find("/approve") != std::string::npos || request.url.ends_with("/folio/createNewFolio"))
            request.timeout = 1.5;
        return inner_->start(std::move(request), std::move(completion));
    }
    void cancel(net::TaskId id) override { inner_->cancel(id); }
    void finishTasksAndInvalidate() override { inner_->finishTasksAndInvalidate(); }
    void invalidateAndCancel() override { inner_->invalidateAndCancel(); }

private:
    std::shared_ptr<net::Transport> inner_;
};

class ApprovalRetryIntegrationTest : public test::StandInAppTest {
protected:
    ApprovalRetryIntegrationTest()
        : StandInAppTest({ .certificateName = "approval-pinned" })
    {
        delegate->transportFactory = [](net::Configuration const& configuration) {
            return std::make_shared<ImpatientApprovals>(configuration);
        };
        auto tokens = stand->tokens().issue(investor).toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
    }

    /// The server handles the next approve under `path` at once and holds its answer past the
    /// app's time-out.
    void holdNextApprove(std::string const& path)
    {
        stand->control().failNext(server::Fault::Held, 1, "/api/v1" + path, std::chrono::milliseconds(3000));
    }

    /// The transactions recorded beyond the fixtures' saved items and history.
    std::size_t recorded() const { return stand->transactions().all(investor).size() - fixtureRecords; }
    std::size_t const fixtureRecords = stand->transactions().all(investor).size();

    /// The approval keys the approves under `path` carried.
    std::vector<std::string> keysSentTo(std::string const& path) const
    {
        std::vector<std::string> keys;
        for (auto const& logged : stand->control().requests()) {
            if (logged.path != "/api/v1" + path)
                continue;
            auto body = dict::parse(logged.body);
            keys.push_back(body ? dict::string(*body, "idempotencyKey").value_or("") : "");
        }
        return keys;
    }

    /// The first approve's answer is lost: the app says the outcome is not known. The retry from
    /// the same review carries the same key and gets the first outcome; one transaction exists.
    template<class Reply>
    void expectOneTransaction(std::string const& path, std::function<rx::Observable<Reply>()> approve)
    {
        holdNextApprove(path);
        auto lost = await(approve());
        EXPECT_FALSE(lost.success);
        EXPECT_TRUE(isApprovalOutcomeUnknown(lost.message)) << lost.message;
        EXPECT_EQ(recorded(), 1u) << "the held approve took effect";

        auto retried = await(approve());
        EXPECT_TRUE(retried.success) << retried.message;
        EXPECT_EQ(recorded(), 1u) << "the retry recorded no second transaction";

        auto keys = keysSentTo(path);
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_FALSE(keys[0].empty());
        EXPECT_EQ(keys[0], keys[1]);
    }
};

RedeemModel redemption()
{
    return test::demoRedemption(5000);
}

TEST_F(ApprovalRetryIntegrationTest, aRedemptionRetriedAfterItsAnswerWasLostIsRecordedOnce)
{
    auto API = std::make_shared<RedemptionDataController>();
    RedeemReviewViewModel review(redemption());
    expectOneTransaction<StatusReply>("/transaction/redemption/approve", [&] { return review.approveTransaction(API); });

    // A new review of the same redemption is a new intent: the key was the review's, not the request's.
    RedeemReviewViewModel another(redemption());
    EXPECT_TRUE(await(another.approveTransaction(API)).success);
    EXPECT_EQ(recorded(), 2u);
}

TEST_F(ApprovalRetryIntegrationTest, aPurchaseRetriedAfterItsAnswerWasLostIsRecordedOnce)
{
    PurchaseRequestModel request;
    request.folioId = "1029384756";
    request.purchaseSchemeModel = PurchaseSchemeModel { .schemeCode = "EQ01G", .amount = 10000 };
    PurchaseReviewViewModel review(request);
    // The payment screen sends the review's request with its one-time mandate.
    auto paid = review.requestModel;
    paid.paymentInfoModel = PaymentInfoModel { .paymentMode = "OTM", .payoutId = "P7" };
    auto API = std::make_shared<PurchaseDataController>();
    expectOneTransaction<PurchaseApproveReply>("/transaction/purchase/approve",
        [&] { return API->approvePurchaseTransaction(paid); });
}

TEST_F(ApprovalRetryIntegrationTest, aSIPRetriedAfterItsAnswerWasLostIsRecordedOnce)
{
    SipRequestModel request;
    request.folioId = "1029384756";
    request.schemeModel = TargetSchemeModel { .schemeCode = "EQ01G" };
    request.transferOptionModel
        = SipTransferOptionModel { .amount = 2000, .endDate = "05-Jan-2030", .startDate = "05-Jan-2027", .frequency = "OM" };
    request.paymentInfoModel = PaymentInfoModel { .paymentMode = "OTM", .payoutId = "P7" };
    SipReviewViewModel review(request);
    auto API = std::make_shared<SIPDataController>();
    expectOneTransaction<SipApproveReply>("/transaction/sip/approve", [&] { return review.initiateTransaction(API); });
}

// A payment mode approved, the investor goes back to the chooser and pays another way: each
// payment screen approves the review's request with its own payment, and the second approval is
// recorded with its details rather than answered with the first one's success.
TEST_F(ApprovalRetryIntegrationTest, aPurchasePaidAnotherWayAfterNetBankingIsRecordedWithItsDetails)
{
    auto API = std::make_shared<PurchaseDataController>();
    for (bool saved : { false, true }) {
        SCOPED_TRACE(saved ? "saved by the review" : "never saved");
        PurchaseRequestModel request;
        request.folioId = "1029384756";
        request.purchaseSchemeModel = PurchaseSchemeModel { .schemeCode = "EQ01G", .amount = 10000 };
        PurchaseReviewViewModel review(request);
        if (saved) {
            auto reply = await(API->savePurchaseTransaction(review.requestModel));
            ASSERT_TRUE(reply.success && reply.payload) << reply.message;
            review.requestModel.transactionId = reply.payload->transactionId;
        }
        auto const before = recorded();

        // Harbour Bank as the list offers it (TPV), paid from the folio's own account there.
        auto netBanking = openedForPayment(review.requestModel, "WEB");
        netBanking.paymentInfoModel->bankCode = "HDF";
        netBanking.paymentInfoModel->tpvEnableFlag = "Y";
        netBanking.paymentInfoModel->webMode = "BILLDESK";
        netBanking.accountNumber = "50100012345678";
        auto gateway = await(API->approvePurchaseTransaction(netBanking));
        ASSERT_TRUE(gateway.success) << gateway.message;

        auto neft = openedForPayment(review.requestModel, "RTGS");
        neft.paymentInfoModel->bankName = "Bayside Bank";
        neft.paymentInfoModel->bankBranch = "Harbour Road";
        neft.paymentInfoModel->bankAcNo = "001122334455";
        neft.paymentInfoModel->ifscCode = "BAYS0000123";
        neft.paymentInfoModel->utr = "UTR777";
        auto transfer = await(API->approvePurchaseTransaction(neft));
        ASSERT_TRUE(transfer.success) << transfer.message;

        auto keys = keysSentTo("/transaction/purchase/approve");
        ASSERT_GE(keys.size(), 2u);
        EXPECT_NE(keys[keys.size() - 2], keys.back()) << "another payment mode is another approval";
        // Never saved, each approval is a purchase of its own; saved, the one purchase is paid by transfer.
        EXPECT_EQ(recorded(), before + (saved ? 0 : 2));
        auto const all = stand->transactions().all(investor);
        ASSERT_FALSE(all.empty());
        auto const& recordedPayment = all.back().body["paymentInfo"];
        EXPECT_EQ(recordedPayment["paymentMode"], "RTGS");
        EXPECT_EQ(recordedPayment["bankName"], "Bayside Bank");
        EXPECT_EQ(recordedPayment["bankAcNo"], "001122334455");
        EXPECT_EQ(recordedPayment["utr"], "UTR777");
        EXPECT_TRUE(all.back().approved);
    }
}

// The approve's answer is lost; the investor goes back, changes the amount and submits from a new
// review. The changed approval is never answered with the first one's success: a saved
// redemption (whose id the wizard keeps) is refused as submitted, an unsaved one is a new intent.
TEST_F(ApprovalRetryIntegrationTest, aRedemptionChangedAfterItsAnswerWasLostIsNeverAnsweredWithTheFirstSuccess)
{
    auto API = std::make_shared<RedemptionDataController>();
    for (bool saved : { true, false }) {
        SCOPED_TRACE(saved ? "saved by the review" : "never saved");
        auto first = redemption();
        first.selectAmountModel->amount = 1100;
        RedeemReviewViewModel review(first);
        if (saved) {
            ASSERT_TRUE(await(review.saveTransaction(API)).success);
            ASSERT_TRUE(review.redeemRequestModel.transactionId);
        }
        auto const before = recorded();
        holdNextApprove("/transaction/redemption/approve");
        auto lost = await(review.approveTransaction(API));
        EXPECT_FALSE(lost.success);
        EXPECT_TRUE(isApprovalOutcomeUnknown(lost.message)) << lost.message;
        auto const approvedFirst = stand->transactions().all(investor).back();
        EXPECT_TRUE(approvedFirst.approved);

        auto changed = review.redeemRequestModel;
        changed.selectAmountModel->amount = 2000;
        RedeemReviewViewModel again(changed);
        auto answer = await(again.approveTransaction(API));
        if (saved) {
            EXPECT_FALSE(answer.success);
            EXPECT_EQ(answer.message, server::alreadySubmittedMessage);
            EXPECT_EQ(recorded(), before);
        } else {
            EXPECT_TRUE(answer.success) << answer.message;
            EXPECT_EQ(recorded(), before + 2) << "the 2000 is a redemption of its own";
            EXPECT_NE(again.redeemRequestModel.transactionId, approvedFirst.id);
            EXPECT_EQ(stand->transactions().all(investor).back().body["amount"], 2000);
        }
        auto const kept = stand->transactions().find(investor, approvedFirst.id);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->body["amount"], 1100) << "the approved redemption stays as approved";
    }
}

// The server makes the folio and its answer is lost: the submission's outcome is not known, and
// the same submission sent again gets that folio; the investor holds one new folio.
TEST_F(ApprovalRetryIntegrationTest, aFolioSubmittedAgainAfterItsAnswerWasLostIsCreatedOnce)
{
    FolioUpdateDataController folios;
    auto saved = await(folios.saveFolio(folioRequestDict(CreateFolioModel {}, {})));
    ASSERT_TRUE(saved.payload && saved.payload->folioId) << saved.message;
    CreateFolioModel draft;
    draft.folioId = saved.payload->folioId;
    draft.newFolioComplete = true;
    auto const body = folioRequestDict(draft, {});
    auto const mappedBefore = stand->users().find(investor)->folioMap.size();

    holdNextApprove("/folio/createNewFolio");
    auto lost = await(folios.approveFolio(body));
    EXPECT_FALSE(lost.success);
    EXPECT_TRUE(isApprovalOutcomeUnknown(lost.message)) << lost.message;
    EXPECT_EQ(stand->users().find(investor)->folioMap.size(), mappedBefore + 1) << "the held submission made the folio";

    auto again = await(folios.approveFolio(body));
    ASSERT_TRUE(again.success) << again.message;
    ASSERT_TRUE(again.payload && again.payload->folioNumber);
    // A copy: `find` gives the stored user by value.
    auto const mapped = stand->users().find(investor)->folioMap;
    EXPECT_EQ(mapped.size(), mappedBefore + 1) << "no second folio";
    EXPECT_TRUE(std::ranges::any_of(mapped.items(), [&](auto const& entry) { return entry.value() == *again.payload->folioNumber; }));
}

}
