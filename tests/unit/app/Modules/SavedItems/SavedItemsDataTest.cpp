// Saved items below the screen: reading the lists, the five requests on the wire, and the rows.
#include "app/Modules/SavedItems/DataController/SavedItemsDataController.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/SavedItems/ViewModel/SavedItemsViewModel.h"
#include "platform/json/Dict.h"
#include "tests/support/WireTest.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// A list is read whole or not at all. An array of objects gives its rows, an empty array gives an
// empty list, and a missing key or an array holding something other than an object gives no list.
TEST(SavedItemsModels, listsAreObjectsOnlyAndFieldsKeepTheirType)
{
    // schemeName holds the number 5 where text is expected, so it comes back as nullopt instead of
    // "5", while the other fields of the row survive.
    auto transactions = SavedTransactionsListModel::fromDict(Dict { { "result",
        { { { "transactionId", "T1" }, { "transactionType", "PURCHASE" }, { "schemeName", 5 } } } } });
    ASSERT_TRUE(transactions.unsavedTransactionsModel);
    EXPECT_EQ(transactions.unsavedTransactionsModel->at(0),
        (SavedTransactionModel { "T1", std::nullopt, std::nullopt, "PURCHASE", std::nullopt, std::nullopt, std::nullopt }));
    EXPECT_EQ(SavedTransactionsListModel::fromDict(Dict { { "result", Dict::array() } }).unsavedTransactionsModel,
        std::vector<SavedTransactionModel> {});
    // The first element is a valid object, but the string beside it drops the entire list, not
    // just that one element.
    EXPECT_FALSE(SavedTransactionsListModel::fromDict(Dict { { "result", { Dict::object(), "x" } } }).unsavedTransactionsModel);
    EXPECT_FALSE(SavedTransactionsListModel::fromDict(Dict::object()).unsavedTransactionsModel);

    // folioId arrives as a number and minor as text. Neither is converted, so the row keeps
    // nothing but the investor's name.
    auto folios = SavedFoliosListModel::fromDict(Dict { { "folioDTOs", { { { "folioId", 7 }, { "minor", "true" }, { "investorName", "Ravi" } } } } });
    ASSERT_TRUE(folios.savedFoliosModel);
    EXPECT_EQ(folios.savedFoliosModel->at(0), (SavedFoliosModel { std::nullopt, std::nullopt, std::nullopt, "Ravi", std::nullopt, std::nullopt }));
}

// The description goes in brackets after the name. An empty description counts as a missing one,
// so no "()" trails the name, and a model with neither gives empty text.
TEST(SavedFolioViewModel, nameWithDescription)
{
    SavedFoliosModel folio;
    folio.investorName = "Ravi Kumar";
    folio.taxStatusDescription = "Individual";
    EXPECT_EQ(SavedFolioViewModel { folio }.nameWithDescription(), "Ravi Kumar (Individual)");
    folio.taxStatusDescription = "";
    EXPECT_EQ(SavedFolioViewModel { folio }.nameWithDescription(), "Ravi Kumar");
    EXPECT_EQ(SavedFolioViewModel {}.nameWithDescription(), "");
}

class SavedItemsWireTest : public test::WireTest {
protected:
    std::shared_ptr<SavedItemsDataController> api = std::make_shared<SavedItemsDataController>();
    SavedItemsViewModel viewModel;
};

// Both lists are asked for with a single entry whose key and value are empty. The GET carries it
// in the address as "?=", the POST in the body as {"":""}.
TEST_F(SavedItemsWireTest, listsGoWithTheOneEmptyEntry)
{
    shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"result":[{"transactionId":"T1"}]}})"));
    std::vector<SavedItemRowsReply> rows;
    auto sent = send(viewModel.savedTransaction(api), &rows);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].url, base() + "/transaction/saved/get/all?=");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0].payload);
    EXPECT_EQ(rows[0].payload->at(0).savedTransactionModel.transactionId, "T1");

    // Data without folioDTOs is still a success: the reply keeps its status and message, and the
    // payload is nullopt, not an empty list.
    shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{}})"));
    std::vector<SavedFolioRowsReply> folios;
    sent = send(viewModel.savedFolio(api), &folios);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, base() + "/folio/unsaved");
    EXPECT_EQ(dict::parse(sent[0].body), (Dict { { "", "" } }));
    EXPECT_EQ(folios, (std::vector<SavedFolioRowsReply> { { true, "OK", std::nullopt } }));
}

// The id travels in the path for all three calls, but the methods differ: deleting a transaction
// is a GET, deleting a folio is a POST.
TEST_F(SavedItemsWireTest, deletesAndTheFolioFetchPutTheIdInThePath)
{
    // A text trnxActionMsg replaces the envelope's message. The number 3 is not text, so "OK"
    // stands, and a failed reply without data keeps its own "No such".
    struct Case {
        char const* reply;
        std::string message;
    } cases[] = {
        { R"({"status":true,"message":"OK","data":{"trnxActionMsg":"Deleted"}})", "Deleted" },
        { R"({"status":true,"message":"OK","data":{"trnxActionMsg":3}})", "OK" },
        { R"({"status":false,"message":"No such"})", "No such" },
    };
    for (auto const& c : cases) {
        shell.replies.push_back(net::FakeReply::json(c.reply));
        std::vector<StatusReply> replies;
        // The slash in "a/b" has to be sent as %2F, otherwise the id would split into two path
        // segments.
        auto sent = send(viewModel.deleteSavedTransaction(api, "a/b"), &replies);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "GET");
        EXPECT_EQ(sent[0].url, base() + "/delete/a%2Fb");
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].message, c.message) << c.reply;
    }

    shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{}})"));
    auto sent = send(viewModel.deleteSavedFolio(api, "F7"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, base() + "/folio/unsaved/F7/delete");

    // The record names the folio "OTHER", yet the payload must carry "F7": the id that was asked
    // for wins over the one in the reply.
    shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"folioId":"OTHER"}})"));
    std::vector<SavedFolioDetailReply> detail;
    sent = send(viewModel.savedFolioDetail(api, "F7"), &detail);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, base() + "/folio/getSavedFolio/F7");
    ASSERT_TRUE(detail.at(0).payload);
    EXPECT_EQ(detail[0].payload->folioId, "F7");
}

// An empty id is stopped before the transport. The caller still gets exactly one reply, a failure
// with the generic message, so a screen waiting for an answer is not left hanging.
TEST_F(SavedItemsWireTest, anEmptyIdSendsNothing)
{
    std::vector<StatusReply> replies;
    EXPECT_TRUE(send(viewModel.deleteSavedTransaction(api, ""), &replies).empty());
    EXPECT_TRUE(send(viewModel.deleteSavedFolio(api, "")).empty());
    EXPECT_TRUE(send(api->savedFolioDetail("")).empty());
    EXPECT_EQ(replies, (std::vector<StatusReply> { { false, genericFailureMessage, std::nullopt } }));
}

}
