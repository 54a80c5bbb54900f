// The stand-in server's approve and save routes over real sockets: an approve takes effect once
// per intent, what is approved is never approved again nor changed, and a save sent again under
// its key keeps to the record the first one made.
#include "tests/unit/server/RouteTest.h"

#include "server/Envelope.h"
#include "server/FolioDraftStore.h"
#include "server/TransactionStore.h"
#include "server/UserStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr char const* investor = "demo.investor";

class ApprovalRoutesTest : public RouteTest {
protected:
    static Dict withKey(Dict body, std::string const& key)
    {
        body["idempotencyKey"] = key;
        return body;
    }

    /// The transactions recorded beyond the fixtures' saved items and history.
    std::size_t recorded() { return server.transactions().all(investor).size() - fixtureRecords; }
    std::size_t const fixtureRecords = server.transactions().all(investor).size();
};

TEST_F(ApprovalRoutesTest, anApproveRepeatedUnderItsKeyGetsTheFirstAnswerOnEveryRoute)
{
    struct Case {
        char const* path;
        Dict body;
        bool recordsATransaction;
    };
    Case const cases[] = {
        { "/transaction/redemption/approve",
            { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000 },
                { "units", 0 }, { "payoutId", "P1" } },
            true },
        { "/transaction/purchase/approve",
            { { "formType", "PURCHASE" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000.0 },
                { "paymentInfo", { { "paymentMode", "OTM" }, { "payoutId", "P7" } } } },
            true },
        { "/transaction/sip/approve",
            { { "formType", "SIP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "installmentAmount", 1000.0 },
                { "frequency", "OM" }, { "sipDate", "16-Jun-2025" }, { "toDate", "16-Dec-2040" },
                { "bankDetailsForECS", { { "paymentOption", "OTM" }, { "payoutId", "P7" } } } },
            true },
        { "/transaction/existing/sip/topup/approve",
            { { "uuid", "" }, { "transactionId", "SIP0001" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" },
                { "amount", 5000.0 }, { "frequency", "OM" }, { "topupFrequency", "Y" }, { "toDate", "31-Dec-9999" },
                { "topupPercentage", 10 }, { "topupCapMonthYear", "01-Jan-2027" },
                { "bankDetailsForECS", { { "paymentOption", "OTM" }, { "payoutId", "P7" } } } },
            true },
        { "/transaction/switch/approve",
            { { "formType", "SWITCH" }, { "folioNumber", "1029384756" }, { "switchOutSchemeCode", "EQ01G" },
                { "switchInSchemeCode", "EQ02G" }, { "amount", 5000 } },
            true },
        { "/transaction/stp/approve",
            { { "formType", "STP" }, { "folioNumber", "1029384756" }, { "sourceSchemeCode", "EQ01G" },
                { "targetSchemeCode", "EQ02G" }, { "amount", 5000 }, { "frequency", "OM" } },
            true },
        { "/transaction/swp/approve",
            { { "formType", "SWP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 1100 },
                { "frequency", "OM" }, { "payoutId", "P1" } },
            true },
        { "/transaction/dtp/approve",
            { { "formType", "DTP" }, { "folioNumber", "5647382910" }, { "sourceScheme", "EQ02D" }, { "targetScheme", "EQ01D" },
                { "dividendOption", "Y" } },
            true },
        { "/rollover/create",
            { { "amount", 2500 }, { "folioNumber", "1029384756" }, { "rolloverMode", "Amount" }, { "schemeCode", "FM41G" },
                { "schemeName", "x" }, { "units", 0 } },
            false },
    };
    int n = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.path);
        auto const key = "K" + std::to_string(++n);
        auto before = recorded();
        auto first = post(c.path, withKey(c.body, key));
        ASSERT_EQ(first["status"], true) << first.dump();
        EXPECT_EQ(recorded(), before + (c.recordsATransaction ? 1 : 0));

        EXPECT_EQ(post(c.path, withKey(c.body, key)), first) << "the repeat gets the first answer";
        EXPECT_EQ(recorded(), before + (c.recordsATransaction ? 1 : 0)) << "and records nothing";

        auto changed = withKey(c.body, key);
        changed["amount"] = 4321;
        auto refused = post(c.path, changed);
        EXPECT_EQ(refused["status"], false) << "the key of one approval never answers for another";
        EXPECT_EQ(refused["message"], server::otherApprovalUnderKeyMessage);
        EXPECT_EQ(recorded(), before + (c.recordsATransaction ? 1 : 0));

        auto another = post(c.path, withKey(c.body, key + "-new"));
        EXPECT_EQ(another["status"], true);
        EXPECT_NE(another, first) << "another key is another intent";
    }
}

TEST_F(ApprovalRoutesTest, aRefusalIsNotRememberedSoTheCorrectedApproveGoesThrough)
{
    Dict body { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000 },
        { "units", 0 }, { "payoutId", "P9" }, { "idempotencyKey", "K1" } };
    EXPECT_EQ(post("/transaction/redemption/approve", body)["status"], false) << "not a bank of the folio";
    EXPECT_EQ(recorded(), 0u);

    body["payoutId"] = "P1";
    EXPECT_EQ(post("/transaction/redemption/approve", body)["status"], true);
    EXPECT_EQ(recorded(), 1u);
}

TEST_F(ApprovalRoutesTest, anApprovedTransactionIsNeitherApprovedAgainNorRewritten)
{
    Dict body { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000 },
        { "units", 0 }, { "payoutId", "P1" } };
    auto saved = post("/transaction/redemption/save", body);
    auto id = dict::string(saved["data"], "transactionId").value_or("");
    ASSERT_FALSE(id.empty());
    body["id"] = id;
    EXPECT_EQ(post("/transaction/redemption/save", body)["status"], true) << "an unapproved record may be saved again";
    auto first = post("/transaction/redemption/approve", withKey(body, "K1"));
    ASSERT_EQ(first["status"], true);
    EXPECT_EQ(post("/transaction/redemption/approve", withKey(body, "K1")), first) << "a retry gets the first answer";

    // The same record under a new key, as a changed amount or a new review sends it.
    for (int amount : { 5000, 7000 }) {
        body["amount"] = amount;
        auto again = post("/transaction/redemption/approve", withKey(body, "K-" + std::to_string(amount)));
        EXPECT_EQ(again["status"], false) << amount;
        EXPECT_EQ(again["message"], server::alreadySubmittedMessage);
    }

    // A save of it on any flow's route, from this session or another, changes nothing.
    Dict rewrite { { "id", id }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 9000 } };
    for (auto const* path : { "/transaction/redemption/save", "/transaction/purchase/save", "/transaction/switch/save",
             "/transaction/sip/save", "/transaction/stp/save", "/transaction/swp/save", "/transaction/dtp/save",
             "/transaction/flex-index/save" }) {
        SCOPED_TRACE(path);
        for (auto const& session : { headers, bearer(investor) }) {
            auto answer = post(path, rewrite, session);
            EXPECT_EQ(answer["status"], false);
            EXPECT_EQ(answer["message"], server::alreadySubmittedMessage);
        }
    }
    EXPECT_EQ(recorded(), 1u);
    auto kept = server.transactions().find(investor, id);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->approved);
    EXPECT_EQ(kept->body["amount"], 5000) << "the approved record stays as approved";
}

TEST_F(ApprovalRoutesTest, aPurchaseWhosePaymentDidNotCompleteIsRecordedAgainWithAnotherPayment)
{
    Dict body { { "formType", "PURCHASE" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 10000.0 } };
    auto id = dict::string(post("/transaction/purchase/save", body)["data"], "transactionId").value_or("");
    ASSERT_FALSE(id.empty());
    body["id"] = id;
    // At a TPV bank, from the folio's own account there, as the app sends it.
    auto netBanking = body;
    netBanking["paymentInfo"] = { { "paymentMode", "WEB" }, { "bankCode", "HDF" }, { "tpvEnableFlag", "Y" }, { "webMode", "BILLDESK" } };
    netBanking["accountNumber"] = "50100012345678";
    netBanking["tpvEnableFlag"] = "Y";
    ASSERT_EQ(post("/transaction/purchase/approve", withKey(netBanking, "K-WEB"))["status"], true);

    auto neft = body;
    neft["paymentInfo"] = { { "paymentMode", "RTGS" }, { "bankName", "Bayside Bank" }, { "bankAcNo", "001122334455" },
        { "utr", "UTR777" } };
    auto transfer = post("/transaction/purchase/approve", withKey(neft, "K-RTGS"));
    ASSERT_EQ(transfer["status"], true) << transfer.dump();
    EXPECT_EQ(dict::string(transfer["data"], "transactionId"), id);
    EXPECT_EQ(recorded(), 1u);
    EXPECT_EQ(server.transactions().find(investor, id)->body["paymentInfo"], neft["paymentInfo"]) << "recorded with its details";

    // The transfer is a completed payment: nothing changes it now, nor another amount before.
    auto mandate = body;
    mandate["paymentInfo"] = { { "paymentMode", "OTM" }, { "payoutId", "P7" } };
    EXPECT_EQ(post("/transaction/purchase/approve", withKey(mandate, "K-OTM"))["message"], server::alreadySubmittedMessage);
    auto other = dict::string(post("/transaction/purchase/save", Dict { { "folioNumber", "1029384756" } })["data"], "transactionId");
    ASSERT_TRUE(other);
    netBanking["id"] = *other;
    ASSERT_EQ(post("/transaction/purchase/approve", withKey(netBanking, "K2-WEB"))["status"], true);
    neft["id"] = *other;
    neft["amount"] = 20000.0;
    EXPECT_EQ(post("/transaction/purchase/approve", withKey(neft, "K2-RTGS"))["message"], server::alreadySubmittedMessage);
    EXPECT_EQ(server.transactions().find(investor, *other)->body["amount"], 10000.0);
    EXPECT_EQ(server.transactions().find(investor, id)->body["paymentInfo"], neft["paymentInfo"]);
}

// The first save's answer is lost and the investor saves again, perhaps after a change: the
// flow's key finds the record the first save made.
TEST_F(ApprovalRoutesTest, aSaveSentAgainUnderItsKeyKeepsToTheFirstRecordOnEveryRoute)
{
    Dict const folio { { "folioNumber", "1029384756" } };
    struct Case {
        char const* path;
        Dict body;
    };
    Case const cases[] = {
        { "/transaction/redemption/save", { { "formType", "REDEMPTION" }, { "schemeCode", "EQ01G" } } },
        { "/transaction/purchase/save", { { "formType", "PURCHASE" }, { "schemeCode", "EQ01G" } } },
        { "/transaction/sip/save", { { "formType", "SIP" }, { "schemeCode", "EQ01G" } } },
        { "/transaction/switch/save", { { "formType", "SWITCH" }, { "switchOutSchemeCode", "EQ01G" } } },
        { "/transaction/stp/save", { { "formType", "STP" }, { "sourceSchemeCode", "EQ01G" } } },
        { "/transaction/swp/save", { { "formType", "SWP" }, { "schemeCode", "EQ01G" } } },
        { "/transaction/dtp/save", { { "formType", "DTP" }, { "sourceScheme", "EQ01G" } } },
        { "/transaction/flex-index/save", { { "formType", "FLEXINDEX" }, { "schemeCode", "EQ01G" } } },
    };
    int n = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.path);
        auto body = c.body;
        body.update(folio);
        body["amount"] = 1000;
        auto const key = "S" + std::to_string(++n);
        auto const before = recorded();
        auto first = post(c.path, withKey(body, key));
        ASSERT_EQ(first["status"], true) << first.dump();
        auto const id = dict::string(first["data"], "transactionId").value_or("");

        body["amount"] = 2000;
        auto again = post(c.path, withKey(body, key));
        EXPECT_EQ(again, first) << "the first record's answer";
        EXPECT_EQ(recorded(), before + 1);
        auto kept = server.transactions().find(investor, id);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->body["amount"], 2000) << "saved as the second save sent it";
        EXPECT_FALSE(kept->body.contains("idempotencyKey")) << "the key is no part of the record";

        auto another = post(c.path, withKey(body, key + "-new"));
        EXPECT_NE(dict::string(another["data"], "transactionId"), id) << "another key is another transaction";
        EXPECT_EQ(recorded(), before + 2);
    }

    // The record of a key deleted from the saved items: the next save under it starts anew.
    Dict body { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" } };
    auto const deleted = dict::string(post("/transaction/redemption/save", withKey(body, "S-gone"))["data"], "transactionId");
    ASSERT_TRUE(deleted);
    ASSERT_TRUE(server.transactions().removeSaved(investor, *deleted));
    auto anew = dict::string(post("/transaction/redemption/save", withKey(body, "S-gone"))["data"], "transactionId");
    ASSERT_TRUE(anew);
    EXPECT_NE(*anew, *deleted);

    // Approved since: a save under its key is refused as for its id.
    ASSERT_TRUE(server.transactions().approve(investor, *anew));
    EXPECT_EQ(post("/transaction/redemption/save", withKey(body, "S-gone"))["message"], server::alreadySubmittedMessage);

    // A drafted folio likewise, for the investor who saved it.
    auto newInvestor = bearer("new.investor");
    Dict draft { { "holdmode", "SINGLE" }, { "idempotencyKey", "F1" } };
    auto const draftId = dict::string(post("/folio/saveFolio", draft, newInvestor)["data"], "id");
    ASSERT_TRUE(draftId);
    EXPECT_EQ(dict::string(post("/folio/saveFolio", draft, newInvestor)["data"], "id"), draftId);
    EXPECT_EQ(server.folioDrafts().drafts("new.investor").size(), 1u);
    EXPECT_FALSE(server.folioDrafts().find("new.investor", *draftId)->folio.contains("idempotencyKey"));
    EXPECT_NE(dict::string(post("/folio/saveFolio", draft, bearer("resume.investor"))["data"], "id"), draftId)
        << "another investor's save under the same key is theirs";
}

/// Runs `act(round, thread)` from `threads` threads released together, round after round.
void atOnce(int rounds, int threads, std::function<void(int round, int thread)> const& act)
{
    for (int round = 0; round < rounds; ++round) {
        std::barrier start(threads);
        std::vector<std::jthread> running;
        for (int thread = 0; thread < threads; ++thread) {
            running.emplace_back([&, thread] {
                start.arrive_and_wait();
                act(round, thread);
            });
        }
    }
}

// Saves under one key at once, from threads released together, round after round. The router
// runs one handler at a time, so the threads call the save route itself: it keeps to one record
// per key without that lock.
TEST_F(ApprovalRoutesTest, savesUnderOneKeyAtOnceMakeOneRecord)
{
    auto save = server::savedOnce(server, "/test/save",
        [this](server::Request const& request, std::string const& userId, server::SaveKeeper const& keep) {
            if (server::investorFolio(server, userId, request.param("folioNumber").value_or("")).empty())
                return server::failure("unknown folio");
            auto id = keep(request.params);
            return id ? server::success(Dict { { "transactionId", *id } }) : server::failure("unknown transaction");
        });
    constexpr int rounds = 40;
    constexpr int savers = 4;
    std::vector<std::vector<std::string>> ids(rounds, std::vector<std::string>(savers));
    atOnce(rounds, savers, [&](int round, int saver) {
        server::Request request;
        request.params = withKey(Dict { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" } }, "C" + std::to_string(round));
        auto answer = dict::parse(save(request, investor).body).value_or(Dict());
        ids[round][saver] = dict::string(dict::object(answer, "data"), "transactionId").value_or("");
    });
    for (auto const& round : ids) {
        EXPECT_FALSE(round.front().empty());
        EXPECT_EQ(std::ranges::count(round, round.front()), savers) << "every save names the one record";
    }
    EXPECT_EQ(recorded(), std::size_t(rounds)) << "one record per key";
}

// Approves under one key at once, from threads released together: the key's lookup, the approve
// and its note are one step, so one record is approved per key and every approve gets its answer.
TEST_F(ApprovalRoutesTest, approvesUnderOneKeyAtOnceApproveOnce)
{
    auto approve = server::approvedOnce(server, "/test/approve", [this](server::Request const& request, std::string const& userId) {
        auto id = server.transactions().save(userId, request.params);
        server.transactions().approve(userId, id);
        // Leaves the others time to look the key up before this answer is noted.
        std::this_thread::yield();
        return server::success(Dict { { "data", id } });
    });
    constexpr int rounds = 40;
    constexpr int approvers = 4;
    std::vector<std::vector<Dict>> answers(rounds, std::vector<Dict>(approvers));
    atOnce(rounds, approvers, [&](int round, int approver) {
        server::Request request;
        request.params = withKey(Dict { { "formType", "REDEMPTION" }, { "amount", 5000 } }, "A" + std::to_string(round));
        answers[round][approver] = dict::parse(approve(request, investor).body).value_or(Dict());
    });
    for (auto const& round : answers) {
        EXPECT_EQ(round.front()["status"], true) << round.front().dump();
        EXPECT_EQ(std::ranges::count(round, round.front()), approvers) << "every approve gets the first answer";
    }
    EXPECT_EQ(recorded(), std::size_t(rounds)) << "one approved record per key";
}

// A folio's submission is an approval keyed by its draft's id: sent again after its answer was
// lost, from this session or another of the investor's, it gets the folio the first one made,
// and the draft is no longer saved into a second folio.
TEST_F(ApprovalRoutesTest, aFolioSubmittedAgainGetsTheFolioTheFirstSubmissionMade)
{
    auto newInvestor = bearer("new.investor");
    Dict draft { { "holdmode", "SINGLE" }, { "idempotencyKey", "F-SUBMIT" } };
    auto const id = dict::string(post("/folio/saveFolio", draft, newInvestor)["data"], "id").value_or("");
    ASSERT_FALSE(id.empty());
    draft["id"] = id;
    draft.erase("idempotencyKey");
    auto first = post("/folio/createNewFolio", draft, newInvestor);
    ASSERT_EQ(first["status"], true) << first.dump();
    auto const folio = dict::string(first["data"], "folioNumber").value_or("");
    ASSERT_FALSE(folio.empty());
    EXPECT_EQ(post("/folio/createNewFolio", draft, newInvestor), first) << "the same answer";
    EXPECT_EQ(post("/folio/createNewFolio", draft, bearer("new.investor")), first) << "from another session";
    EXPECT_EQ(server.users().find("new.investor")->folioMap.size(), 1u) << "one folio";
    EXPECT_EQ(post("/folio/createNewFolio", draft, bearer("resume.investor"))["status"], false) << "another investor's draft";

    // Saved again, by its id or under its key: nothing is saved, no draft is left to submit as
    // another folio, and the answer names the folio it became, so that the app goes on to it.
    auto byKey = Dict { { "holdmode", "JOINT" }, { "idempotencyKey", "F-SUBMIT" } };
    for (auto const& save : { draft, byKey }) {
        auto answer = post("/folio/saveFolio", save, newInvestor);
        EXPECT_EQ(answer["status"], true) << answer.dump();
        EXPECT_EQ(answer["message"], "This folio has already been created.");
        EXPECT_EQ(dict::object(answer, "data"), (Dict { { "id", id }, { "folioNumber", folio } }));
    }
    EXPECT_TRUE(server.folioDrafts().drafts("new.investor").empty());
    EXPECT_EQ(server.users().find("new.investor")->folioMap.size(), 1u);
    EXPECT_EQ(dict::string(server.folioDrafts().created(folio)->folio, "holdmode"), "SINGLE") << "kept as submitted";
}

// Submissions of one draft at once: the store's lookup, the folio made and the note are one
// step, so one folio is made and every submission names it. The router runs one handler at a
// time, so the threads go to the store itself.
TEST_F(ApprovalRoutesTest, submissionsOfOneDraftAtOnceMakeOneFolio)
{
    constexpr int rounds = 40;
    constexpr int submitters = 4;
    std::atomic<int> made = 0;
    std::vector<std::vector<std::string>> folios(rounds, std::vector<std::string>(submitters));
    std::vector<std::string> drafts;
    // An investor each round: one investor's room holds fewer folios than the rounds.
    auto investor = [](int round) { return "investor-" + std::to_string(round); };
    for (int round = 0; round < rounds; ++round)
        drafts.push_back(server.folioDrafts().keep(investor(round), Dict { { "holdmode", "SINGLE" } }).id);
    atOnce(rounds, submitters, [&](int round, int submitter) {
        auto folio = server.folioDrafts().submit(investor(round), drafts[round], [&] {
            std::this_thread::yield();
            return "9" + std::to_string(made++);
        });
        folios[round][submitter] = folio.value_or("");
    });
    EXPECT_EQ(made, rounds) << "one folio per draft";
    for (auto const& round : folios) {
        EXPECT_FALSE(round.front().empty());
        EXPECT_EQ(std::ranges::count(round, round.front()), submitters) << "every submission names the one folio";
    }
}

}
