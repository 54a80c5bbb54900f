// The transaction lookups over pinned HTTPS against the stand-in server and its demo investor,
// and the favourites reopened with the schemes their transactions named.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/Favourites/DataController/FavouritesListDataController.h"
#include "app/Modules/InitiateTransaction/Common/DataController/MarkFavouriteDataController.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/DTPDataController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"
#include "app/Modules/SavedItems/Reinitiate/ReinitiateTransaction.h"
#include "app/Modules/MyFolio/DataController/MyFolioDataController.h"
#include "platform/json/Dict.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

using namespace plenwick;

namespace {

class TransactionLookupIntegrationTest : public test::StandInAppTest {
protected:
    TransactionLookupIntegrationTest()
        : StandInAppTest({ .certificateName = "transaction-pinned" })
    {
        auto tokens = stand->tokens().issue("demo.investor").toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
    }

    std::shared_ptr<TransactionDataController> lookups = std::make_shared<TransactionDataController>();
};

// The size and payload checks are ASSERTs because the lines after them dereference the payload or
// index into it; a failed one ends the test there instead of reading an absent value.
TEST_F(TransactionLookupIntegrationTest, theDemoInvestorsFoliosSchemesAndHoldings)
{
    auto folios = await(lookups->folioList());
    ASSERT_TRUE(folios.success);
    ASSERT_TRUE(folios.payload);
    ASSERT_EQ(folios.payload->size(), 3u);
    EXPECT_EQ(folios.payload->at(0).folioNumber, "1029384756");
    EXPECT_EQ(folios.payload->at(2).activeFlag, false) << "the inactive folio is listed too";

    auto held = await(lookups->folioSchemes("1029384756", TransactType::stp));
    ASSERT_TRUE(held.payload);
    // The count works out as 32 holdings, less 4 tax savers, less 2 fixed maturity plans, less the
    // 1 with nothing free, which is 25. Adding a holding to the demo folio, or changing its free
    // units, can move this number.
    EXPECT_EQ(held.payload->size(), 25u)
        << "its 32 holdings but four tax savers and the two fixed maturity plans, not open to STP, and the tax saver with nothing free";

    struct Case {
        char const* why;
        std::string scheme;
        bool aboveSTPMinimum;
    };
    Case const cases[] = { { "an equity holding", "EQ01G", true }, { "a debt holding", "DB01G", false } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto value = await(lookups->folioSchemeValue("1029384756", c.scheme, "stp"));
        ASSERT_TRUE(value.payload);
        // A missing amount counts as 0 and so falls below the 12000 threshold: it would fail the
        // equity case but pass the debt case. Both scheme codes therefore matter, one on each side
        // of the limit.
        EXPECT_EQ(value.payload->freeValueAmount.value_or(0) > 12000, c.aboveSTPMinimum);
    }
    auto none = await(lookups->folioSchemeValue("1029384756", "EQ09G", "redemption"));
    EXPECT_FALSE(none.success);

    auto targets = await(lookups->switchEnabledSchemes(false, true, TransactType::switchTrans));
    ASSERT_TRUE(targets.payload);
    // A lower bound rather than an exact count, so the server's scheme list can grow without
    // breaking the test. It also keeps the loop below from passing on an empty list.
    EXPECT_GE(targets.payload->size(), 40u);
    for (auto const& scheme : *targets.payload)
        EXPECT_NE(scheme.schemeType, "ELSS") << "tax savers cannot be switched into";

    auto instant = await(lookups->sourceSchemes("1029384756", TransactType::instantRedeem));
    ASSERT_TRUE(instant.payload);
    ASSERT_EQ(instant.payload->size(), 5u) << "the instant-redemption list of this folio: its liquid holdings";
    for (auto const& scheme : *instant.payload)
        EXPECT_EQ(scheme.schemeType, "LIQUID");

    auto types = await(lookups->schemeType());
    // Compares the optional itself with the vector, so an absent payload fails here without a
    // separate check. The order of the entries counts too.
    EXPECT_EQ(types.payload, (std::vector<std::string> { "ALL", "EQUITY", "DEBT", "LIQUID", "ELSS" }));
    auto banks = await(lookups->bankList("1029384756", "EQ01G"));
    ASSERT_TRUE(banks.payload);
    ASSERT_EQ(banks.payload->size(), 3u);
    EXPECT_EQ(banks.payload->front().bankName, "Harbour Bank") << "the default first";
    EXPECT_EQ(banks.payload->front().primaryFlag, true);
}

// A holding's Transact → Redemption opens with the folio and the scheme: the wizard finds the
// holding among the folio's schemes and reads its free units, for every holding the folio lists
// that has free units; one with none (all locked) offers no redemption and is on no such list.
TEST_F(TransactionLookupIntegrationTest, everyListedHoldingOpensItsRedemptionWithItsSchemeAndFreeUnits)
{
    auto myFolios = std::make_shared<MyFolioDataController>();
    // Counted across both folios, so it is declared outside the loop and checked only once after
    // it.
    int withNothingFree = 0;
    for (std::string folio : { "1029384756", "5647382910" }) {
        // Asks for the first page with room for 100 holdings, so that the folio's holdings come
        // back in one reply and no paging is needed.
        auto page = await(myFolios->portfoliosListAPI(Dict { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 100 }, { "schemeType", "ALL" } }));
        ASSERT_TRUE(page.payload && page.payload->portfolioModels) << folio;
        auto const& holdings = *page.payload->portfolioModels;
        // Without this minimum an empty page would skip the inner loop and the folio would pass
        // with nothing checked.
        EXPECT_GE(holdings.size(), 15u) << folio;
        auto offered = await(lookups->folioSchemes(folio, TransactType::redeem));
        ASSERT_TRUE(offered.payload) << folio;
        for (auto const& holding : holdings) {
            auto code = holding.schemeCode.value_or("");
            SCOPED_TRACE(folio + " " + code);
            auto value = await(lookups->folioSchemeValue(folio, code, "redemption"));
            ASSERT_TRUE(value.success && value.payload) << value.message;
            // Both sides are compared as they stand, and two optionals that are both empty compare
            // equal; the checks on free units below are the ones that demand a value.
            EXPECT_EQ(value.payload->totalCurrentValueUnits, holding.closingUnits);
            EXPECT_EQ(value.payload->totalCurrentValueAmount, holding.marketValue);
            // The -1 default makes missing free units fail here, while a real 0, a fully locked
            // holding, passes.
            EXPECT_GE(value.payload->freeValueUnits.value_or(-1), 0);
            EXPECT_LE(value.payload->freeValueUnits.value_or(0), holding.closingUnits.value_or(0));
            bool free = value.payload->freeValueUnits.value_or(0) > 0;
            withNothingFree += free ? 0 : 1;
            auto actions = holding.actionsArray.value_or(std::vector<std::string> {});
            // Checked in both directions: a holding with free units must offer the action, and one
            // without must not. The next check holds the wizard's scheme list to the same rule.
            EXPECT_EQ(std::ranges::find(actions, "Redeem") != actions.end(), free);
            EXPECT_EQ(std::ranges::any_of(*offered.payload, [&](SchemeModel const& scheme) { return scheme.schemeCode == code; }), free)
                << "the wizard's scheme list has the holding when it has units to take";
        }
    }
    EXPECT_EQ(withNothingFree, 1) << "the tax saver whose units are all locked";
}

TEST_F(TransactionLookupIntegrationTest, distributorsAndThePreviousOne)
{
    auto two = await(lookups->euinList("12345"));
    ASSERT_TRUE(two.payload);
    EXPECT_EQ(two.payload->euinList.size(), 2u);
    EXPECT_EQ(two.payload->distributorName, "Horizon Wealth Advisors");
    auto one = await(lookups->euinList("67890"));
    ASSERT_TRUE(one.payload);
    EXPECT_EQ(one.payload->euinList.size(), 1u);
    // A failed lookup must still carry a message, so there is something to show for a code the
    // server does not know.
    auto unknown = await(lookups->euinList("11"));
    EXPECT_FALSE(unknown.success);
    EXPECT_FALSE(unknown.message.empty());

    auto previous = await(lookups->previousTransactionDistributorDetail("1029384756"));
    ASSERT_TRUE(previous.payload);
    EXPECT_EQ(previous.payload->investThroughDistributor, true);
    EXPECT_EQ(previous.payload->brokerCode, "ARN-12345");
    auto direct = await(lookups->previousTransactionDistributorDetail("5647382910"));
    ASSERT_TRUE(direct.payload);
    EXPECT_EQ(direct.payload->investThroughDistributor, false);
}

// The codes a reopened transaction moves from and into; empty for a flow of one scheme.
std::pair<std::string, std::string> schemesOf(ReinitiatedModel const& model)
{
    // Generic parameters let one lambda serve flows whose source and target types differ. An
    // absent scheme, or a scheme without a code, becomes an empty string.
    auto codes = [](auto const& source, auto const& target) {
        return std::pair { source ? source->schemeCode.value_or("") : "", target ? target->schemeCode.value_or("") : "" };
    };
    // get_if yields null when the model holds another alternative, so at most one of these
    // branches is taken.
    if (auto const* one = std::get_if<SwitchModel>(&model))
        return codes(one->sourceSchemeModel, one->targetSchemeModel);
    if (auto const* one = std::get_if<STPRequestModel>(&model))
        return codes(one->sourceSchemeModel, one->targetSchemeModel);
    if (auto const* one = std::get_if<DTPRequestModel>(&model))
        return codes(one->sourceSchemeModel, one->targetSchemeModel);
    // This flow keeps its destination in purchaseSchemeModel, which is returned as the second code
    // like the other flows' target.
    if (auto const* one = std::get_if<FlexIndexRequestModel>(&model))
        return codes(one->sourceSchemeModel, one->purchaseSchemeModel);
    // Gives two empty strings. The favourites test relies on the empty second code to recognise a
    // flow that is not one of the four above.
    return {};
}

// Every favourite of two schemes reopens with both: the fixture's, and those the app saved and
// marked, each read back by the flow's own reader.
TEST_F(TransactionLookupIntegrationTest, aFavouriteReopensWithBothItsSchemes)
{
    // source and target are reused for the flows below, with only the scheme code changed. Each
    // save is awaited before the next change, so no request is still under way when the code moves
    // on; the folio number set here serves all four.
    SourceSchemeModel source;
    source.folioNumber = "1029384756";
    TargetSchemeModel target;

    SwitchModel switching;
    source.schemeCode = "EQ03G";
    target.schemeCode = "EQ07G";
    switching.sourceSchemeModel = source;
    switching.targetSchemeModel = target;
    switching.selectAmountModel = SelectAmountModel { .amount = 2500 };
    // The temporary controller lives to the end of the full expression, so it outlasts the await.
    auto savedSwitch = await(SwitchDataController().saveSwitch(switching));

    STPRequestModel stp;
    source.schemeCode = "LQ02G";
    stp.sourceSchemeModel = source;
    stp.targetSchemeModel = STPTargetSchemeModel { .schemeCode = "EQ05G" };
    auto savedSTP = await(STPDataController().saveSTPTransaction(stp));

    DTPRequestModel dtp;
    source.schemeCode = "EQ01D";
    target.schemeCode = "EQ04G";
    dtp.sourceSchemeModel = source;
    dtp.targetSchemeModel = target;
    auto savedDTP = await(DTPDataController().saveDTPTransaction(dtp));

    FlexIndexRequestModel flexIndex;
    source.schemeCode = "LQ01G";
    flexIndex.sourceSchemeModel = source;
    flexIndex.purchaseSchemeModel = PurchaseSchemeModel { .schemeCode = "EQ04G" };
    auto savedFlexIndex = await(FlexIndexDataController().saveFlexIndexTransaction(flexIndex));

    using Schemes = std::pair<std::string, std::string>;
    // Maps a transaction id to its source and target codes. The two fixture entries are known
    // beforehand; the four saved ones join under the ids the server returns, making six.
    std::map<std::string, Schemes> expected { { "FV3", { "EQ01G", "EQ02G" } }, { "FV5", { "LQ01G", "EQ01G" } } };
    // The braced list needs every element to have the same type, so this works only while the four
    // save calls share one reply type.
    for (auto const& [saved, schemes] : { std::pair { savedSwitch, Schemes { "EQ03G", "EQ07G" } }, std::pair { savedSTP, Schemes { "LQ02G", "EQ05G" } },
             std::pair { savedDTP, Schemes { "EQ01D", "EQ04G" } }, std::pair { savedFlexIndex, Schemes { "LQ01G", "EQ04G" } } }) {
        ASSERT_TRUE(saved.payload && saved.payload->transactionId) << saved.message;
        // Marking comes before the listing below, since a saved transaction is expected there only
        // as a favourite.
        ASSERT_TRUE(await(MarkFavouriteDataController().markFavourite(*saved.payload->transactionId)).success);
        expected[*saved.payload->transactionId] = schemes;
    }

    auto listed = await(FavouritesListDataController().favouritesListAPI({ { "transactionType", "ALL" }, { "fromDate", "" }, { "toDate", "" } }));
    ASSERT_TRUE(listed.payload && listed.payload->favouritesModels);
    size_t reopened = 0;
    for (auto const& favourite : *listed.payload->favouritesModels) {
        auto id = favourite.transactionId.value_or("");
        SCOPED_TRACE(id);
        auto model = await(ReinitiateDataController().reinitiateData(id, favourite.transactionType.value_or("")));
        ASSERT_TRUE(model.payload) << model.message;
        auto schemes = schemesOf(*model.payload);
        // Looked up with contains first because expected[id] would insert an entry for an unknown
        // id, raising expected.size() and spoiling the final count.
        if (!expected.contains(id)) {
            EXPECT_TRUE(schemes.second.empty()) << "a favourite of two schemes this test does not know";
            continue;
        }
        EXPECT_EQ(schemes, expected[id]);
        ++reopened;
    }
    // Catches a favourite that was never listed, which the loop alone would not notice: if one of
    // the six were missing, reopened would stop at 5.
    EXPECT_EQ(reopened, expected.size());
}

}
