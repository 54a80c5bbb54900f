// The purchase endpoints on the wire: the purchase body, the paths, and how replies are read.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"

#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "platform/json/Dict.h"
#include "tests/support/Recorder.h"
#include "tests/support/WireTest.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;
using test::Recorder;

namespace {

// Checks what the purchase controller puts on the wire and what it makes of the answers. The body
// and key tests need no transport and work on requestDictionary directly. The fixture's tests
// first queue a reply in shell.replies, then pass an operation to send, which returns the recorded
// requests and can also collect the decoded replies. The wire test compares save and approve with
// requestDictionary, so the content of that body is pinned only by the body tests.
class PurchaseDataControllerTest : public test::WireTest {
protected:
    PurchaseDataController controller;
};

TEST(PurchaseBodyTest, aRebuiltPurchaseSavesItsOwnKeysAndNothingElse)
{
    // Mixes keys that are sent again with ones that must drop out: targetScheme,
    // amountForRegistration, schemeName, euinCode and paymentInfo do not appear in the expected
    // body.
    auto saved = Dict::parse(R"({"id":"T-77","folioNumber":"1029384","schemeCode":"S01","targetScheme":42,"amount":5000,
        "amountForRegistration":"9000","dividendOption":"Y","investmentOption":"DIVIDEND","schemeName":"Alpha Fund",
        "euinOpted":"N","brokerCode":"ARN-1","euinCode":7,"paymentInfo":{"paymentMode":"WEB"}})");
    auto request = PurchaseRequestModel::fromDict(saved);
    ASSERT_TRUE(request);
    // formType, primaryFlag and retirementAgeProofURL are added although the saved text has none
    // of them. The amount of 5000 comes back as 5000.0.
    EXPECT_EQ(PurchaseDataController::requestDictionary(*request),
        Dict::parse(R"({"formType":"PURCHASE","id":"T-77","folioNumber":"1029384","primaryFlag":true,
            "retirementAgeProofURL":"","euinOpted":"N","brokerCode":"ARN-1","schemeCode":"S01","dividendOption":"Y",
            "amount":5000.0,"investmentOption":"DIVIDEND"})"));
}

// The same request is checked twice, first with its parts present but empty, then filled. Fields
// that were never set must leave no key behind, not even one with a null value.
TEST(PurchaseBodyTest, thePaymentPartTravelsNestedWithOnlyItsSentFields)
{
    PurchaseRequestModel request;
    request.distributorModel = DistributorModel {};
    request.purchaseSchemeModel = PurchaseSchemeModel {};
    request.paymentInfoModel = PaymentInfoModel {};
    EXPECT_EQ(PurchaseDataController::requestDictionary(request),
        Dict::parse(R"({"formType":"PURCHASE","primaryFlag":true,"retirementAgeProofURL":"","paymentInfo":{}})"))
        << "empty parts send nothing of their own; an empty payment part is an empty object";

    // A reference into the optional, so the assignments below change the request itself. It stays
    // valid while paymentInfoModel is not reset or replaced.
    auto& payment = *request.paymentInfoModel;
    payment.paymentMode = "WEB";
    payment.amount = 250000;
    payment.bankCode = "B1";
    // Set once on the payment, the flag is expected twice in the body: at the top level and again
    // inside paymentInfo.
    payment.tpvEnableFlag = "Y";
    payment.accNo = "999";
    payment.cardType = "visa";
    // An empty text is still a value: webMode is sent as "", whereas a field left unset is not
    // sent at all.
    payment.webMode = "";
    payment.accountType = "SB";
    payment.netBankingUrl = "https://x";
    request.accountNumber = "111";
    // The scheme's amount fills the top-level key and the payment's amount the nested one, so both
    // have to be set.
    request.purchaseSchemeModel->amount = 250000;
    request.purchaseSchemeModel->schemeType = "EQUITY";
    request.isFromFavorite = true;
    EXPECT_EQ(PurchaseDataController::requestDictionary(request),
        Dict::parse(R"({"formType":"PURCHASE","primaryFlag":true,"retirementAgeProofURL":"","accountNumber":"111",
            "amount":250000.0,"tpvEnableFlag":"Y","paymentInfo":{"paymentMode":"WEB","amount":250000.0,"bankCode":"B1",
            "tpvEnableFlag":"Y","webMode":""}})"))
        << "accNo, cardType, accountType, netBankingUrl, schemeType and isFromFavorite never travel";
}

// The approval key is worked out from the review and the request body. Equal inputs must give an
// equal key, or a retry could not be recognised as the same approval; a change in either must give
// a different one.
TEST(ApprovalKeyTest, aRetryOfOneBodyKeepsItsKeyAndAnyChangeOfWhatIsApprovedMakesANewOne)
{
    PurchaseRequestModel request;
    request.folioId = "1029384756";
    request.purchaseSchemeModel = PurchaseSchemeModel { .schemeCode = "EQ01G", .amount = 1100 };
    request.paymentInfoModel = PaymentInfoModel { .bankCode = "HDF", .paymentMode = "WEB" };
    // The key is taken from the dictionary that is sent, not from the model, so a field that never
    // travels has no influence on it.
    auto keyOf = [](PurchaseRequestModel const& each, std::string const& review = "REVIEW-1") {
        return approvalKeyFor(review, PurchaseDataController::requestDictionary(each));
    };
    auto const key = keyOf(request);
    EXPECT_EQ(key.size(), 36u);
    EXPECT_EQ(key, keyOf(request)) << "a retry of the same body";
    EXPECT_NE(key, keyOf(request, "REVIEW-2")) << "another review is another intent";

    // Each entry touches one field only, so a failure names the field that the key ignores. The
    // reference is unset in the starting request, which shows that adding a field counts as much
    // as changing one.
    std::pair<char const*, std::function<void(PurchaseRequestModel&)>> const changes[] = {
        { "amount", [](PurchaseRequestModel& r) { r.purchaseSchemeModel->amount = 2000; } },
        { "payment mode", [](PurchaseRequestModel& r) { r.paymentInfoModel->paymentMode = "RTGS"; } },
        { "bank", [](PurchaseRequestModel& r) { r.paymentInfoModel->bankCode = "ICI"; } },
        { "reference", [](PurchaseRequestModel& r) { r.paymentInfoModel->utr = "UTR777"; } },
    };
    for (auto const& [what, change] : changes) {
        // A fresh copy for every entry keeps the changes from piling up; otherwise an ignored
        // field could hide behind an earlier change.
        auto changed = request;
        change(changed);
        EXPECT_NE(keyOf(changed), key) << what;
    }
}

TEST_F(PurchaseDataControllerTest, eachOperationSendsItsMethodPathAndBody)
{
    struct Case {
        char const* why;
        // The operation is wrapped in a function so that it runs only inside the loop, after its
        // reply has been queued. Called while the table is built, it would run before any reply
        // was there.
        std::function<std::vector<net::FakeTransport::Recorded>()> send;
        std::string method;
        std::string path;
        Dict body; // null: no body
    };
    auto& c = controller;
    PurchaseRequestModel request;
    request.folioId = "F1";
    // The functions capture the request and the controller by reference, and both outlive the
    // table. In the card row the slash of "vi/sa" has to become %2F, since a raw one would split
    // the card type into two path segments.
    Case const cases[] = {
        { "scheme rules under the type's piece", [&] { return send(c.schemeValidation("S1", TransactType::purchase, "F1")); },
            "POST", "/schemeValidation/purchase", Dict { { "schemeCode", "S1" }, { "folioNo", "F1" } } },
        { "save", [&] { return send(c.savePurchaseTransaction(request)); }, "POST", "/transaction/purchase/save",
            PurchaseDataController::requestDictionary(request) },
        { "approve", [&] { return send(c.approvePurchaseTransaction(request)); }, "POST", "/transaction/purchase/approve",
            PurchaseDataController::requestDictionary(request) },
        { "debit banks of a card, the card type one encoded segment", [&] { return send(c.bankList("vi/sa")); }, "GET",
            "/bank/list/vi%2Fsa/debit", nullptr },
        { "net-banking banks with the caller's body",
            [&] { return send(c.bankListForNetBanking(Dict { { "trnxType", "PURCHASE" }, { "liquidSchemeFlag", false } })); },
            "POST", "/bank/list", Dict { { "trnxType", "PURCHASE" }, { "liquidSchemeFlag", false } } },
        { "mandates", [&] { return send(c.bankListForOTM("F1", TransactType::purchase)); }, "POST", "/folio/otm",
            Dict { { "transactionType", "purchase" }, { "folioNo", "F1" } } },
        { "virtual address", [&] { return send(c.checkVirtualAddress("a@b")); }, "POST", "/upi/check/virtualAddress",
            Dict { { "virtualAddress", "a@b" } } },
        { "TPV accounts with the caller's body",
            [&] { return send(c.bankAccountNumber(Dict { { "folioNumber", "F1" }, { "bankCode", "B1" } })); }, "POST",
            "/bank/account", Dict { { "folioNumber", "F1" }, { "bankCode", "B1" } } },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        shell.replies.push_back(test::envelope(true, "OK", Dict::object()));
        auto sent = item.send();
        // Exactly one request per operation, which also makes the access to sent[0] below valid.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, item.method);
        EXPECT_EQ(sent[0].url, base() + item.path);
        // An absent body is checked as raw text, because an empty string is not a JSON document
        // that could be parsed and compared.
        if (item.body.is_null())
            EXPECT_TRUE(sent[0].body.empty());
        else
            EXPECT_EQ(Dict::parse(sent[0].body), item.body);
    }
    // The address builder is also checked directly with a card type that needs no encoding, so its
    // result is the plain path with /debit at the end.
    EXPECT_EQ(controller.completeURLforBankList(EndPointUrl::bankListForPayment, "maestro"), base() + "/bank/list/maestro/debit");
}

TEST_F(PurchaseDataControllerTest, approvalRepliesGiveTheLinkAndTheTransactionId)
{
    struct Case {
        char const* why;
        Dict data;
        std::optional<std::string> link;
        std::optional<std::string> transactionId;
        std::optional<std::string> trxnNo;
    };
    // Ids are taken only as text. In the first row transactionId is the number 123, so trxnNo's
    // "556677" fills both fields; in the second row both are text and each keeps its own value.
    // The link comes from a key named data inside the reply's own data.
    Case const cases[] = {
        { "a number under transactionId falls back to trxnNo",
            Dict::parse(R"({"data":"https://pg.example/p?x=1","trxnNo":"556677","transactionId":123})"),
            "https://pg.example/p?x=1", "556677", "556677" },
        { "both ids as text", Dict::parse(R"({"transactionId":"A","trxnNo":"B"})"), std::nullopt, "A", "B" },
        { "an empty object", Dict::object(), std::nullopt, std::nullopt, std::nullopt },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        shell.replies.push_back(test::envelope(true, "OK", item.data));
        std::vector<PurchaseApproveReply> replies;
        send(controller.approvePurchaseTransaction(PurchaseRequestModel {}), &replies);
        ASSERT_EQ(replies.size(), 1u);
        // Even an empty object yields a payload, with its three fields unset. Only the refused
        // reply below comes without one.
        ASSERT_TRUE(replies[0].payload);
        EXPECT_EQ(replies[0].payload->paymentWebLink, item.link);
        EXPECT_EQ(replies[0].payload->transactionId, item.transactionId);
        EXPECT_EQ(replies[0].payload->trxnNo, item.trxnNo);
    }
    // The refusal carries a link on purpose: the decoded reply must keep the message and drop the
    // data, so no caller can follow a link from a refused approval.
    shell.replies.push_back(test::envelope(false, "Refused", Dict::parse(R"({"data":"https://x"})")));
    std::vector<PurchaseApproveReply> refused;
    send(controller.approvePurchaseTransaction(PurchaseRequestModel {}), &refused);
    EXPECT_EQ(refused, (std::vector<PurchaseApproveReply> { { false, "Refused", std::nullopt } }));
}

// A list is decoded completely or not at all. An absent payload means that the list could not be
// read, while an empty one means that there are no banks.
TEST_F(PurchaseDataControllerTest, listsAreWholeOrAbsent)
{
    struct Case {
        char const* why;
        net::FakeReply reply;
        std::optional<size_t> banks;
    };
    // In the third row B1 is well formed, yet the string beside it makes the whole list absent; a
    // list of one bank would hide that an entry was lost.
    Case const cases[] = {
        { "banks in order", test::envelope(true, "OK", Dict::parse(R"({"bankList":[{"bankCode":"B1"},{"bankCode":"B2"}]})")), 2 },
        { "an empty list", test::envelope(true, "OK", Dict::parse(R"({"bankList":[]})")), 0 },
        { "a string among the objects", test::envelope(true, "OK", Dict::parse(R"({"bankList":[{"bankCode":"B1"},"B2"]})")),
            std::nullopt },
        { "no bankList", test::envelope(true, "OK", Dict::object()), std::nullopt },
        { "no data at all", test::envelope(true, "OK"), std::nullopt },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        shell.replies.push_back(item.reply);
        std::vector<PaymentBankListReply> replies;
        send(controller.bankListForOTM("F1", TransactType::purchase), &replies);
        ASSERT_EQ(replies.size(), 1u);
        // Success stays true even where the list is absent, so a caller has to look at the payload
        // as well as the flag.
        EXPECT_TRUE(replies[0].success);
        EXPECT_EQ(replies[0].payload ? std::optional<size_t>(replies[0].payload->size()) : std::nullopt, item.banks);
    }

    // The same rule holds for account numbers: the 5 among the texts voids "111" too, while the
    // flag and the message are kept.
    shell.replies.push_back(test::envelope(true, "OK", Dict::parse(R"({"accountNumbers":["111",5]})")));
    std::vector<AccountNumberListReply> mixed;
    send(controller.bankAccountNumber(Dict::object()), &mixed);
    EXPECT_EQ(mixed, (std::vector<AccountNumberListReply> { { true, "OK", std::nullopt } }));
    shell.replies.push_back(test::envelope(true, "OK", Dict::parse(R"({"accountNumbers":["111","222"]})")));
    std::vector<AccountNumberListReply> accounts;
    send(controller.bankAccountNumber(Dict::object()), &accounts);
    // Two plain texts become two models in the order they were sent.
    EXPECT_EQ(accounts, (std::vector<AccountNumberListReply> { { true, "OK",
                            std::vector<AccountNumberModel> { { "111" }, { "222" } } } }));
}

}
