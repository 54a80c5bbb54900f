// Folio creation over pinned HTTPS against the stand-in server: the unfinished folio saved,
// updated, fetched and submitted, the demo investor's saved folio, the reference lists, and the
// cheque-leaf upload.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"
#include "platform/json/Dict.h"
#include "platform/ui/Image.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "server/UserStore.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace plenwick;

namespace {

class FolioCreationIntegrationTest : public test::StandInAppTest {
protected:
    FolioCreationIntegrationTest()
        : StandInAppTest({ .certificateName = "folio-creation-pinned" })
    {
        auto tokens = stand->tokens().issue("demo.investor").toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
    }

    FolioUpdateDataController folios;
    CreateFolioDataController lists;
};

TEST_F(FolioCreationIntegrationTest, aFolioIsSavedUpdatedReadBackAndSubmitted)
{
    CreateFolioModel folio;
    folio.incomeDetailsModel = IncomeDetailsModel { .netWorthDate = "05-Mar-2024", .netWorth = 500000, .taxStatusCode = "01" };
    auto first = await(folios.saveFolio(folioRequestDict(folio, { false, "ABCDE1234F" })));
    ASSERT_TRUE(first.success);
    ASSERT_TRUE(first.payload && first.payload->folioId);
    folio.folioId = first.payload->folioId;
    folio.fatcaDetailsModel = FatcaDetailsModel { .birthCountryCode = "IN", .politicalStatus = "NONE", .birthPlaceName = "Pune" };

    auto second = await(folios.saveFolio(folioRequestDict(folio, { false, "ABCDE1234F" })));
    ASSERT_TRUE(second.payload);
    EXPECT_EQ(second.payload->folioId, folio.folioId) << "a save with the id updates the same folio";

    auto saved = await(folios.savedFolioDetail({ { "", "" } }));
    ASSERT_TRUE(saved.success);
    ASSERT_TRUE(saved.payload);
    EXPECT_EQ(saved.payload->folioId, folio.folioId);
    EXPECT_EQ(saved.payload->incomeDetailsModel->netWorth, 500000);
    EXPECT_EQ(saved.payload->fatcaDetailsModel->birthPlaceName, "Pune");

    auto submitted = await(folios.approveFolio(folioRequestDict(folio, { false, "ABCDE1234F" })));
    ASSERT_TRUE(submitted.success);
    ASSERT_TRUE(submitted.payload && submitted.payload->folioNumber);
    EXPECT_TRUE(stand->users().find("demo.investor")->folioMap.contains(*submitted.payload->folioNumber));
    auto after = await(folios.savedFolioDetail({ { "", "" } }));
    EXPECT_NE(after.payload ? after.payload->folioId : std::nullopt, folio.folioId) << "the submitted folio is no longer a draft";
}

TEST_F(FolioCreationIntegrationTest, theDemoInvestorsSavedFolioComesWithItsChequeLeafOnThisServer)
{
    auto saved = await(folios.savedFolioDetail({ { "", "" } }));
    ASSERT_TRUE(saved.success) << saved.message;
    ASSERT_TRUE(saved.payload);
    EXPECT_EQ(saved.payload->folioId, "NF-SAVED-1");
    ASSERT_TRUE(saved.payload->nomineeDetailsModel);
    EXPECT_EQ(saved.payload->nomineeDetailsModel->size(), 2u);
    ASSERT_TRUE(saved.payload->bankDetailsModel && saved.payload->bankDetailsModel->chequeLeaf);
    auto const& leaf = *saved.payload->bankDetailsModel->chequeLeaf;
    EXPECT_TRUE(leaf.starts_with(stand->baseUrl())) << leaf;

    std::optional<bool> downloaded;
    std::shared_ptr<ui::Image> served;
    baseDataController().downloadImageRequest(leaf, lists.headerParams(), [&](bool success, std::shared_ptr<ui::Image> picture) {
        downloaded = success;
        served = std::move(picture);
    });
    ASSERT_TRUE(runUntil([&] { return downloaded.has_value(); }));
    ASSERT_TRUE(served);
    EXPECT_EQ(served->size().width, 360);
}

TEST_F(FolioCreationIntegrationTest, theReferenceListsArrive)
{
    auto statuses = await(lists.taxStatusList({ { "taxStatusFilter", "ADULT" } }));
    ASSERT_TRUE(statuses.payload);
    EXPECT_TRUE(std::any_of(statuses.payload->begin(), statuses.payload->end(),
        [](TaxStatusModel const& status) { return status.taxStatusCode == "01"; }));
    auto minors = await(lists.taxStatusList({ { "taxStatusFilter", "MINOR" } }));
    ASSERT_TRUE(minors.payload);
    EXPECT_NE(minors.payload->size(), 0u);
    EXPECT_NE(*minors.payload, *statuses.payload);

    auto countries = await(lists.countryList({ { "", "" } }));
    ASSERT_TRUE(countries.payload);
    EXPECT_GE(countries.payload->size(), 24u);
    auto slabs = await(lists.annualIncomeList({ { "", "" } }));
    ASSERT_TRUE(slabs.payload);
    EXPECT_TRUE(std::any_of(slabs.payload->begin(), slabs.payload->end(), [](IncomeSlabModel const& slab) { return slab.incomeCode == 3; }));
    for (auto const& reply : { await(lists.occupationList({ { "", "" } })).success, await(lists.addressTypeList({ { "", "" } })).success,
             await(lists.taxIdTypeList({ { "", "" } })).success, await(lists.bankNameList({ { "", "" } })).success,
             await(lists.payoutMechanismList({ { "", "" } })).success })
        EXPECT_TRUE(reply);
    auto accounts = await(lists.accountTypeListWithTaxStatus("01"));
    ASSERT_TRUE(accounts.payload);
    EXPECT_TRUE(std::any_of(accounts.payload->begin(), accounts.payload->end(),
        [](AccountTypeModel const& type) { return type.accountTypeCode == "SB"; }));
}

TEST_F(FolioCreationIntegrationTest, aChequeLeafIsUploadedForTheUnfinishedFolioAndServedBack)
{
    auto saved = await(folios.saveFolio(folioRequestDict(CreateFolioModel {}, {})));
    ASSERT_TRUE(saved.payload && saved.payload->folioId);
    auto image = ui::Image::filled({ 40, 20 }, ui::Color::white());

    std::vector<ChequeLeafUploadReply> replies;
    lists.uploadChequeLeafForFolio(*image, *saved.payload->folioId, [&](ChequeLeafUploadReply const& reply) { replies.push_back(reply); });
    ASSERT_TRUE(runUntil([&] { return !replies.empty(); }));
    ASSERT_TRUE(replies[0].success) << replies[0].message;
    ASSERT_TRUE(replies[0].payload);

    std::optional<bool> downloaded;
    std::shared_ptr<ui::Image> served;
    baseDataController().downloadImageRequest(*replies[0].payload, lists.headerParams(),
        [&](bool success, std::shared_ptr<ui::Image> picture) {
            downloaded = success;
            served = std::move(picture);
        });
    ASSERT_TRUE(runUntil([&] { return downloaded.has_value(); }));
    ASSERT_TRUE(served);
    EXPECT_EQ(served->size().width, 40);

    replies.clear();
    lists.uploadChequeLeafForFolio(*image, "NF-unknown", [&](ChequeLeafUploadReply const& reply) { replies.push_back(reply); });
    ASSERT_TRUE(runUntil([&] { return !replies.empty(); }));
    EXPECT_FALSE(replies[0].success);
    EXPECT_EQ(replies[0].message, "No saved folio found.");
}

}
