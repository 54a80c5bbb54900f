// Instant redemption on the wire and in its records: the four requests, the body, the
// scheme-and-bank list, the maximum as shown, and the bank a reopened request keeps.
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/InstantRedemptionDataController.h"

#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Checks instant redemption from the requests its controller sends to the rules its models apply
// to the answers. The controller tests queue a reply in the shell, run the call to completion
// through send(), then compare the recorded request and the decoded payload. The shell is signed
// in once per test, in the constructor body, after shell and controller have been built. The
// remaining tests need neither: they feed parsed records or hand-made rows to the models and view
// models and look at the results.
class InstantRedemptionDataControllerTest : public ::testing::Test {
protected:
    InstantRedemptionDataControllerTest() { shell.signIn("TOKEN"); }

    // Subscribes through a recorder and runs the shell until the call completes, then hands back
    // the last value. A call that completes without a value gives a default Reply, so callers
    // check the payload before relying on it.
    template<class Reply>
    Reply send(rx::Observable<Reply> const& call)
    {
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values().empty() ? Reply {} : recorder.values().back();
    }

    // Needs at least one request sent before, since back() on an empty list is undefined.
    net::FakeTransport::Recorded last() const { return shell.requests().back(); }

    // Built from the same protocol pieces rather than written out, so the expected URLs follow the
    // configured host and version.
    static std::string base()
    {
        DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    // Declared before the controller, so it is built first and destroyed last.
    test::AppShellEnvironment shell;
    InstantRedemptionDataController controller;
};

// A request with every bank field filled in. The account number and primary flag are there to show
// that they stay out of the body.
InstantRedeemModel instantRequest()
{
    auto model = InstantRedeemModel::fromDict(Dict::parse(R"({"folioNumber":"F1","schemeCode":"S1","amount":7500.5})"));
    BankModel bank;
    bank.bankName = "DBANK";
    bank.payoutId = "P7";
    bank.ifscCode = "DBNK0001";
    bank.bankAcNo = "999";
    bank.primaryFlag = true;
    model->bankModel = bank;
    return *model;
}

TEST_F(InstantRedemptionDataControllerTest, theListsAreGetsWithoutQueryAndTheFolioIsOneSegment)
{
    shell.replies.push_back(test::envelope(true, "OK", Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" } } }) } }));
    auto folios = send(controller.folioList());
    EXPECT_EQ(last().method, "GET");
    EXPECT_EQ(last().url, base() + "/folio/active/instantRedemption");
    EXPECT_EQ(last().body, "");
    ASSERT_TRUE(folios.payload);
    EXPECT_EQ(folios.payload->size(), 1u);

    // A slash inside a folio number must be escaped: "12/34" goes out as 12%2F34, otherwise it
    // would split into two path segments.
    for (auto [folio, path] : { std::pair { "1234567", "/scheme/1234567/instantRedemption" }, std::pair { "12/34", "/scheme/12%2F34/instantRedemption" } }) {
        SCOPED_TRACE(folio);
        // One reply is queued for each request, so each pass of the loop adds its own.
        shell.replies.push_back(test::envelope(true, "OK", Dict::object()));
        send(controller.schemeListAndBankListForInstantRedeem(folio));
        EXPECT_EQ(last().method, "GET");
        EXPECT_EQ(last().url, base() + path);
    }

    shell.replies.push_back(test::envelope(true, "OK", Dict { { "folioList", Dict::array({ Dict::object(), 5 }) } }));
    EXPECT_FALSE(send(controller.folioList()).payload) << "a list with an element that is no object is no list";
    // An empty array is still a list: the payload is present and holds no folios, unlike the
    // absent payload just above.
    shell.replies.push_back(test::envelope(true, "OK", Dict { { "folioList", Dict::array() } }));
    EXPECT_EQ(send(controller.folioList()).payload, std::vector<FolioModel> {});
}

TEST_F(InstantRedemptionDataControllerTest, saveAndApprovalSendTheSameBodyWithoutTheAccountNumber)
{
    auto model = instantRequest();
    // Units are sent as 0 although the request sets none, and neither the account number nor the
    // primary flag appears.
    Dict const expected = Dict::parse(R"({"formType":"REDEMPTION","isInstantRedemption":true,"schemeCode":"S1","folioNumber":"F1",
        "amount":7500.5,"units":0,"bankName":"DBANK","payoutId":"P7","ifscCode":"DBNK0001"})");
    shell.replies.push_back(test::envelope(true, "Saved", Dict { { "transactionId", "T1" } }));
    auto saved = send(controller.saveInstantRedeem(model));
    EXPECT_EQ(last().url, base() + "/transaction/redemption/save");
    // Bodies are compared as dumped text, so they must match in form as well as in values.
    EXPECT_EQ(last().body, expected.dump());
    EXPECT_EQ(saved.payload->transactionId, "T1");

    shell.replies.push_back(test::envelope(true, "Approved", Dict { { "transactionId", "T1" } }));
    auto approved = send(controller.approveInstantRedeem(model));
    EXPECT_EQ(last().url, base() + "/transaction/instant/redemption/approve");
    EXPECT_EQ(last().body, expected.dump());
    // The same reply shape is read in two ways: saving gives a model holding the id, approval
    // gives the id string itself.
    EXPECT_EQ(approved.payload, "T1");

    InstantRedeemModel empty;
    // The amount part is present but holds no amount. Only the form type, the instant flag and
    // zero units are then sent; the unset fields are left out, not sent as null.
    empty.selectAmountModel = RedeemAmountModel {};
    EXPECT_EQ(InstantRedemptionDataController::getParameters(empty),
        Dict::parse(R"({"formType":"REDEMPTION","isInstantRedemption":true,"units":0})"));
}

TEST(InstantRedeemModelTest, aSavedRecordGivesNoMaximumAndReadsItsIdFromId)
{
    // The amount is text here, and it becomes neither the chosen amount nor the scheme's maximum.
    auto byText = InstantRedeemModel::fromDict(Dict::parse(R"({"folioNumber":"F1","schemeCode":"S1","amount":"7000","id":"T9",
        "bankName":"DBANK","payoutId":"P7"})"));
    EXPECT_FALSE(byText->sourceSchemeModel->maxAmount);
    EXPECT_FALSE(byText->selectAmountModel->amount);
    EXPECT_EQ(byText->transactionId, "T9");
    EXPECT_EQ(byText->bankModel->payoutId, "P7");
    // The types are swapped: a numeric amount is read as 7000.0, but a numeric id isn't turned
    // into text and leaves the transaction id unset.
    auto byNumber = InstantRedeemModel::fromDict(Dict::parse(R"({"amount":7000,"id":9})"));
    EXPECT_EQ(byNumber->selectAmountModel->amount, 7000.0);
    EXPECT_FALSE(byNumber->transactionId);
    EXPECT_FALSE(byNumber->isFromFavorite);
}

TEST(SchemeAndBankListTest, listsAreWholeOrAbsent)
{
    // Each list is judged by itself. The stray "B" costs the whole scheme list, while the empty
    // bank list beside it is still read as present and empty.
    auto list = SchemeAndBankListModel::fromDict(Dict::parse(R"({"schemeList":[{"schemeCode":"A"},"B"],"bankList":[]})"));
    EXPECT_FALSE(list->schemeModels) << "one element that is no object: no rows at all";
    EXPECT_EQ(list->bankModels, std::vector<BankModel> {});
    // The scheme name is read from the key "scheme". With no bankList key the model has no list,
    // yet the view model offers zero rows, so callers needn't tell absent from empty.
    SchemeAndBankListViewModel rows { *SchemeAndBankListModel::fromDict(Dict::parse(R"({"schemeList":[{"scheme":"Named"}]})")) };
    ASSERT_EQ(rows.schemeViewModels().size(), 1u);
    EXPECT_EQ(rows.schemeViewModels()[0].schemeModel.schemeName, "Named");
    EXPECT_TRUE(rows.bankViewModels().empty());
}

TEST(InstantRedeemMaximumTest, theMaximumAsShown)
{
    struct Case {
        std::optional<std::string> maximum;
        char const* shown;
    };
    Case const cases[] = {
        { "1234.567", "1234.57" },
        { "50000", "50000.0" },
        { "0", "0.0" },
        { "abc", "0.0" },
        { std::nullopt, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(InstantRedeemSourceSchemeViewModel::maxAmountText(c.maximum), c.shown);
    }
}

// A payout id decides by itself. Without one, account number and IFSC must together point to
// exactly one row; no match or a double match gives no bank rather than a guess.
TEST(InstantRedeemBankTest, aChosenBankIsFoundByItsPayoutIdOrAccountAndIfsc)
{
    auto row = [](char const* name, char const* payout, char const* account, char const* ifsc) {
        BankModel bank;
        bank.bankName = name;
        bank.payoutId = payout;
        bank.bankAcNo = account;
        bank.ifscCode = ifsc;
        return BankViewModel { bank };
    };
    // The overlaps matter: the first two rows share the name X, and the last two share account 2
    // with IFSC I1, so neither the name nor that account can single out a row.
    std::vector<BankViewModel> const rows = { row("X", "P7", "1", "I1"), row("X", "P8", "2", "I1"), row("Y", "P9", "2", "I1") };
    BankModel byPayout;
    byPayout.bankName = "X";
    byPayout.payoutId = "P7";
    EXPECT_EQ(MakeInstantRedeemViewModel::matchingBank(byPayout, rows), rows[0].bankModel) << "not the last row named X";
    BankModel byAccount;
    byAccount.bankAcNo = "1";
    byAccount.ifscCode = "I1";
    EXPECT_EQ(MakeInstantRedeemViewModel::matchingBank(byAccount, rows), rows[0].bankModel);
    byAccount.bankAcNo = "2";
    EXPECT_FALSE(MakeInstantRedeemViewModel::matchingBank(byAccount, rows)) << "two rows could be meant";
    // The name X still fits two rows, but an unknown payout id must not fall back to matching by
    // name.
    byPayout.payoutId = "P0";
    EXPECT_FALSE(MakeInstantRedeemViewModel::matchingBank(byPayout, rows));
}

}
