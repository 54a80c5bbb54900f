// Folio creation over pinned HTTPS against the stand-in server: the unfinished folio saved,
// updated, fetched and submitted, the demo investor's saved folio, the reference lists, and the
// cheque-leaf upload, from the bank page too once the access token has expired.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "server/Control.h"
#include "server/FolioDraftStore.h"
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
        : StandInAppTest({ .certificateName = "folio-creation-pinned", .registerStoryboards = true })
    {
        // Issued by the server's own store and put into the app's defaults, so the requests start
        // out signed in without a login. The dictionary is a named local because the setter takes
        // a pointer.
        auto tokens = stand->tokens().issue("demo.investor").toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
    }

    FolioUpdateDataController folios;
    CreateFolioDataController lists;
};

// Follows one draft under a single id. The submission has to come last, since it takes the draft
// away.
TEST_F(FolioCreationIntegrationTest, aFolioIsSavedUpdatedReadBackAndSubmitted)
{
    CreateFolioModel folio;
    folio.incomeDetailsModel = IncomeDetailsModel { .netWorthDate = "05-Mar-2024", .netWorth = 500000, .taxStatusCode = "01" };
    auto first = await(folios.saveFolio(folioRequestDict(folio, { false, "ABCDE1234F" })));
    ASSERT_TRUE(first.success);
    // Both levels are optional, and ASSERT leaves the test here before the next line dereferences
    // them.
    ASSERT_TRUE(first.payload && first.payload->folioId);
    folio.folioId = first.payload->folioId;
    // The income section stays in the model, so the second save sends both sections. The read-back
    // therefore shows that both are kept, not that the server merges partial saves.
    folio.fatcaDetailsModel = FatcaDetailsModel { .birthCountryCode = "IN", .politicalStatus = "NONE", .birthPlaceName = "Pune" };

    auto second = await(folios.saveFolio(folioRequestDict(folio, { false, "ABCDE1234F" })));
    ASSERT_TRUE(second.payload);
    EXPECT_EQ(second.payload->folioId, folio.folioId) << "a save with the id updates the same folio";

    // The request names no folio, yet the draft just saved is expected back. In a test that has
    // saved nothing, the same request gives NF-SAVED-1.
    auto saved = await(folios.savedFolioDetail({ { "", "" } }));
    ASSERT_TRUE(saved.success);
    ASSERT_TRUE(saved.payload);
    EXPECT_EQ(saved.payload->folioId, folio.folioId);
    EXPECT_EQ(saved.payload->incomeDetailsModel->netWorth, 500000);
    EXPECT_EQ(saved.payload->fatcaDetailsModel->birthPlaceName, "Pune");

    auto submitted = await(folios.approveFolio(folioRequestDict(folio, { false, "ABCDE1234F" })));
    ASSERT_TRUE(submitted.success);
    ASSERT_TRUE(submitted.payload && submitted.payload->folioNumber);
    // Looks in the server's user record, so the number in the reply is matched with what was
    // really stored.
    EXPECT_TRUE(stand->users().find("demo.investor")->folioMap.contains(*submitted.payload->folioNumber));
    auto after = await(folios.savedFolioDetail({ { "", "" } }));
    // No payload becomes nullopt, which differs from the id asserted above, so either an empty
    // reply or another draft passes.
    EXPECT_NE(after.payload ? after.payload->folioId : std::nullopt, folio.folioId) << "the submitted folio is no longer a draft";
}

// The stand-in keeps an investor's folios within their room; the save past it is refused (413)
// and the app's reply carries the server's words, which the wizard shows.
TEST_F(FolioCreationIntegrationTest, aSavePastTheInvestorsRoomTellsWhatHoldsIt)
{
    ASSERT_TRUE(await(folios.savedFolioDetail({ { "", "" } })).success); // the fixture's drafts are in
    // Counted after the read above, so the loop fills just the places left: with 1 draft present
    // it saves 9 more, room-1 to room-9.
    auto const drafts = stand->folioDrafts().drafts("demo.investor").size();
    ASSERT_LT(drafts, 10u);
    for (auto saved = drafts; saved < 10; ++saved) {
        CreateFolioModel folio;
        // A key of its own and no folio id make each save a new draft instead of an update of the
        // one before.
        folio.saveKey = "room-" + std::to_string(saved);
        ASSERT_TRUE(await(folios.saveFolio(folioRequestDict(folio, { false, "ABCDE1234F" }))).success);
    }
    CreateFolioModel oneMore;
    oneMore.saveKey = "room-full";
    auto refused = await(folios.saveFolio(folioRequestDict(oneMore, { false, "ABCDE1234F" })));
    EXPECT_FALSE(refused.success);
    // Both counts in the text depend on this test: the loop brought the drafts to 10, and nothing
    // is submitted here.
    EXPECT_EQ(refused.message,
        "You keep 10 folios here (10 saved, 0 made), the most one investor can. Please delete a saved folio you no longer need.");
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
    // The link must point at the running server, because the download below follows it as it
    // stands.
    EXPECT_TRUE(leaf.starts_with(stand->baseUrl())) << leaf;

    // Unset means still waiting. The wait ends on failure as well as success, so a failed download
    // is caught by the check on the image and not by a timeout.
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
    // Checked as well as the difference below, which an empty list would also pass.
    EXPECT_NE(minors.payload->size(), 0u);
    EXPECT_NE(*minors.payload, *statuses.payload);

    auto countries = await(lists.countryList({ { "", "" } }));
    ASSERT_TRUE(countries.payload);
    EXPECT_GE(countries.payload->size(), 24u);
    auto slabs = await(lists.annualIncomeList({ { "", "" } }));
    ASSERT_TRUE(slabs.payload);
    EXPECT_TRUE(std::any_of(slabs.payload->begin(), slabs.payload->end(), [](IncomeSlabModel const& slab) { return slab.incomeCode == 3; }));
    // A braced list is evaluated left to right, so the five requests run one after another before
    // the first result is checked.
    for (auto const& reply : { await(lists.occupationList({ { "", "" } })).success, await(lists.addressTypeList({ { "", "" } })).success,
             await(lists.taxIdTypeList({ { "", "" } })).success, await(lists.bankNameList({ { "", "" } })).success,
             await(lists.payoutMechanismList({ { "", "" } })).success })
        EXPECT_TRUE(reply);
    // Account types are asked for by tax status; 01 is the code found in the ADULT list above.
    auto accounts = await(lists.accountTypeListWithTaxStatus("01"));
    ASSERT_TRUE(accounts.payload);
    EXPECT_TRUE(std::any_of(accounts.payload->begin(), accounts.payload->end(),
        [](AccountTypeModel const& type) { return type.accountTypeCode == "SB"; }));
}

TEST_F(FolioCreationIntegrationTest, aChequeLeafIsUploadedForTheUnfinishedFolioAndServedBack)
{
    // An empty model is enough to get a draft with an id for the upload to name.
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
    // The 40 is the width of the image made above, so the uploaded picture came back and not the
    // 360-wide fixture leaf.
    EXPECT_EQ(served->size().width, 40);

    // Without this the next wait would end at once on the first upload's reply.
    replies.clear();
    lists.uploadChequeLeafForFolio(*image, "NF-unknown", [&](ChequeLeafUploadReply const& reply) { replies.push_back(reply); });
    ASSERT_TRUE(runUntil([&] { return !replies.empty(); }));
    EXPECT_FALSE(replies[0].success);
    EXPECT_EQ(replies[0].message, "No saved folio found.");
}

// The five pages take longer than an access token lasts: the bank page's upload meets the expiry,
// renews the token once and goes again, and the cheque leaf is saved.
TEST_F(FolioCreationIntegrationTest, aChequeLeafPickedAfterTheTokenExpiredIsSaved)
{
    auto saved = await(folios.saveFolio(folioRequestDict(CreateFolioModel {}, {})));
    ASSERT_TRUE(saved.payload && saved.payload->folioId);
    auto page = instantiate<BankDetailsViewController>(AppStoryboard::folio);
    ASSERT_TRUE(page);
    page->taxStatusCode = "01";
    // The page starts with no bank details, so the cheque leaf checked at the end can only come
    // from the upload.
    page->updateModel(std::nullopt, saved.payload->folioId);
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    ui::testing::Driver driver(*window);
    // The page opens with an alert, which is dismissed before anything behind it is tapped.
    ASSERT_TRUE(runUntil([&] { driver.settle(); return driver.alert() != nullptr; }));
    driver.tapAlertAction("OK");

    // The page's own requests (the bank list) hold it under the loading overlay for a moment.
    ASSERT_TRUE(runUntil([&] {
        driver.settle();
        // The cast finds the scroll view only while it is the image view's direct parent.
        driver.scroll(dynamic_cast<ui::ScrollView*>(page->chequeLeafImageView->superview()), { 0, 600 });
        // The tap's result ends the wait; a try that does not land is repeated, scroll included.
        return driver.tap(page->chequeLeafImageView);
    }));
    ASSERT_TRUE(driver.tapAlertAction("Gallery"));
    // The upload is the first request after the tokens expire.
    stand->control().expireAccessTokens();
    // Read just before the pick, so the rise of one checked below belongs to the upload alone.
    auto grants = stand->tokens().refreshGrantCount();
    ASSERT_TRUE(driver.pickImage(ui::Image::filled({ 40, 20 }, ui::Color::white())));
    ASSERT_TRUE(runUntil([&] { driver.settle(); return !page->imageUploadStatusLabel->isHidden(); }));

    EXPECT_EQ(page->imageUploadStatusLabel->text(), "Saved");
    EXPECT_TRUE(page->retryButton->isHidden());
    EXPECT_EQ(stand->tokens().refreshGrantCount(), grants + 1);
    auto log = stand->control().requests();
    // Matching the end of the path leaves out the save and the page's list requests.
    auto uploads = std::count_if(log.begin(), log.end(), [](auto const& entry) { return entry.path.ends_with("/chequeLeaf/upload"); });
    EXPECT_EQ(uploads, 2) << "with the expired token, then the renewed one";
    ASSERT_TRUE(page->bankDetailsVM && page->bankDetailsVM->bankDetailsModel);
    // A missing link becomes an empty string and fails the check.
    EXPECT_TRUE(page->bankDetailsVM->bankDetailsModel->chequeLeaf.value_or("").starts_with(stand->baseUrl()));
}

}
