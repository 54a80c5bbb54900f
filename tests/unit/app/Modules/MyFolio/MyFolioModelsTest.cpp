// The folio and holdings replies as models, the row and header money texts, and the two
// requests as the pipeline sends them.
#include "app/Modules/MyFolio/DataController/MyFolioDataController.h"
#include "app/Modules/MyFolio/ViewModel/HoldingsList.h"
#include "app/Modules/MyFolio/ViewModel/MyFolioDetailCellViewModel.h"
#include "platform/json/Dict.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// A wrong type empties the field it belongs to and leaves the rest: a count sent as "45" is
// dropped while the empty list beside it is still read.
TEST(PortfolioListModel, readsOnlyWhatHasTheExpectedType)
{
    Dict holding { { "scheme", "Large Cap" }, { "schemeCode", "EQ01G" }, { "purchaseValue", 10 }, { "action", { "Redeem", "SIP" } } };
    // One reply and what should be read from it. For holdings, std::nullopt means no list and 0
    // means an empty list. The totals flag says only whether the totals were read, not what they
    // hold.
    struct Case {
        char const* why;
        Dict data;
        std::optional<int> totalCount;
        std::optional<size_t> holdings;
        bool totals;
    };
    Case const cases[] = {
        { "a full page", Dict { { "count", 45 }, { "portfolioDTOs", { holding } }, { "portfolioConstantDataDTO", { { "totalCurrentValue", 1.5 } } } }, 45, 1, true },
        { "an empty list is a list", Dict { { "count", 0 }, { "portfolioDTOs", Dict::array() } }, 0, 0, false },
        { "no list", Dict { { "count", 3 } }, 3, std::nullopt, false },
        { "a count in digits is no count", Dict { { "count", "45" }, { "portfolioDTOs", Dict::array() } }, std::nullopt, 0, false },
        { "a count with a fraction is no count", Dict { { "count", 4.5 } }, std::nullopt, std::nullopt, false },
        { "a count beyond an int is no count", Dict { { "count", 1e12 } }, std::nullopt, std::nullopt, false },
        { "one record that is no object spoils the list", Dict { { "portfolioDTOs", { holding, 7 } } }, std::nullopt, std::nullopt, false },
        { "totals that are no object", Dict { { "portfolioConstantDataDTO", "1" } }, std::nullopt, std::nullopt, false },
    };
    for (auto const& c : cases) {
        // Names the case in a failure message, since all cases share the same three checks.
        SCOPED_TRACE(c.why);
        auto model = PortfolioListModel::fromDict(c.data);
        EXPECT_EQ(model.totalCount, c.totalCount);
        // The list is turned into an optional size so that a missing list and an empty one stay
        // different in the comparison.
        EXPECT_EQ(model.portfolioModels ? std::optional(model.portfolioModels->size()) : std::nullopt, c.holdings);
        EXPECT_EQ(model.folioConstantDataModel.has_value(), c.totals);
    }
}

// Each field takes one type and nothing is converted: the text "1234" is no cost and the number
// 10.5 is no NAV, while the number 7.25 is a good irr. The keys differ from the field names, for
// example purchaseValue fills costValue and navDate fills asOn.
TEST(PortfolioModel, aMistypedValueLeavesItsFieldEmpty)
{
    auto model = PortfolioModel::fromDict(Dict { { "scheme", 12 }, { "purchaseValue", "1234" }, { "nav", 10.5 }, { "irr", 7.25 },
        { "navDate", "11-Dec-2026" }, { "action", { "Redeem", 3 } } });
    EXPECT_EQ(model.schemeName, std::nullopt);
    EXPECT_EQ(model.costValue, std::nullopt);
    EXPECT_EQ(model.nav, std::nullopt) << "the NAV is text the server prepared";
    EXPECT_EQ(model.xirr, 7.25);
    EXPECT_EQ(model.asOn, "11-Dec-2026");
    EXPECT_EQ(model.actionsArray, std::nullopt) << "one number among the actions spoils them";
}

// The list is read whole or not at all: the number 2 beside "F1" leaves no list, rather than a
// list of one. An empty array is still a list.
TEST(MyFolioListModel, takesAListOfTextsOnly)
{
    using Folios = std::optional<std::vector<MyFolioNumberModel>>;
    EXPECT_EQ(MyFolioListModel::fromDict(Dict { { "folioMap", { "F1", "F2" } } }).folioNumbersList, (Folios { { { "F1" }, { "F2" } } }));
    EXPECT_EQ(MyFolioListModel::fromDict(Dict { { "folioMap", Dict::array() } }).folioNumbersList, Folios { std::vector<MyFolioNumberModel> {} });
    EXPECT_EQ(MyFolioListModel::fromDict(Dict { { "folioMap", { "F1", 2 } } }).folioNumbersList, std::nullopt);
    EXPECT_EQ(MyFolioListModel::fromDict(Dict { { "folioMap", { { "a", "F1" } } } }).folioNumbersList, std::nullopt);
}

// Rows show at most two decimals and drop those not needed: 1234.567 becomes 1,234.57, 1234 has
// none and -1234.5 keeps one. 0.005 rounds up to 0.01, and a missing amount reads as 0.
TEST(MyFolioDetailCellViewModel, moneyIsRoundedToCentsAndGrouped)
{
    struct Case {
        std::optional<double> amount;
        char const* text;
    };
    Case const cases[] = { { 1234.567, "₹ 1,234.57" }, { std::nullopt, "₹ 0" }, { 1234, "₹ 1,234" }, { 0.005, "₹ 0.01" }, { -1234.5, "₹ -1,234.5" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        PortfolioModel holding;
        holding.costValue = c.amount;
        // Cost and market value get the same amount because both must be written by the same rule.
        holding.marketValue = c.amount;
        MyFolioDetailCellViewModel row { holding };
        EXPECT_EQ(row.costValue(), c.text);
        EXPECT_EQ(row.marketValue(), c.text);
    }
    EXPECT_EQ(MyFolioDetailCellViewModel {}.costValue(), "₹ 0") << "no holding at all";
}

// Totals differ from row amounts: 1000 is "1000.00" here, with both decimals and no comma. A
// missing or infinite total falls back to zero instead of printing something that is no amount.
TEST(MyFolioDetailCellViewModel, totalsHaveTwoDecimalsAndNoGrouping)
{
    EXPECT_EQ(rupeesWithTwoDecimals(12345.678), "₹ 12345.68");
    EXPECT_EQ(rupeesWithTwoDecimals(1000), "₹ 1000.00");
    EXPECT_EQ(rupeesWithTwoDecimals(std::nullopt), "₹ 0.00");
    EXPECT_EQ(rupeesWithTwoDecimals(std::numeric_limits<double>::infinity()), "₹ 0.00");
}

// An empty folio and no folio are different requests: "" keeps the key with an empty text, and
// std::nullopt leaves the key out. The page limit is not a parameter and is 20 in all three.
TEST(HoldingsList, theBodyNamesTheFolioOnlyForOneFolio)
{
    EXPECT_EQ(HoldingsList::body("F1", 2, "EQUITY"), (Dict { { "folioNumber", "F1" }, { "pageIndex", 2 }, { "pageLimit", 20 }, { "schemeType", "EQUITY" } }));
    EXPECT_EQ(HoldingsList::body("", 0, "ALL"), (Dict { { "folioNumber", "" }, { "pageIndex", 0 }, { "pageLimit", 20 }, { "schemeType", "ALL" } }));
    EXPECT_EQ(HoldingsList::body(std::nullopt, 0, "ALL"), (Dict { { "pageIndex", 0 }, { "pageLimit", 20 }, { "schemeType", "ALL" } }));
}

// The body is sent as JSON text, so the controller's own reading of the reply is part of the test.
net::FakeReply envelope(Dict const& body)
{
    return net::FakeReply::json(body.dump());
}

// The replies are queued up front and used in the order of the requests. Each request is waited
// for before the next is made, which keeps every reply with its own request.
TEST(MyFolioDataController, sendsTheListAsAGetAndThePageAsJSON)
{
    test::SignedInShell app;
    app.shell.replies.push_back(envelope({ { "status", true }, { "message", "Folios." }, { "data", { { "folioMap", { "F1" } } } } }));
    // A success without data must reach the caller as a success with no payload, not as a failure
    // or an empty model.
    app.shell.replies.push_back(envelope({ { "status", true }, { "message", "No data." } }));
    // A refusal that still carries data: the data is dropped, and only the status and the message
    // get through.
    app.shell.replies.push_back(envelope({ { "status", false }, { "message", "Refused." }, { "data", { { "count", 1 } } } }));
    MyFolioDataController controller;
    // The one empty key with an empty value ends up in the address as "?=", because a GET sends
    // its parameters as a query.
    test::Recorder<MyFolioListReply> list(controller.myFoliosList(Dict { { "", "" } }));
    ASSERT_TRUE(app.shell.runUntil([&] { return list.values().size() == 1; }));
    test::Recorder<PortfolioListReply> empty(controller.portfoliosListAPI(HoldingsList::body("F1", 0, "ALL")));
    ASSERT_TRUE(app.shell.runUntil([&] { return empty.values().size() == 1; }));
    test::Recorder<PortfolioListReply> refused(controller.portfoliosListAPI(HoldingsList::body(std::nullopt, 1, "ALL")));
    ASSERT_TRUE(app.shell.runUntil([&] { return refused.values().size() == 1; }));

    auto requests = app.shell.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].url, "https://localhost:8443/api/v1/folio/list?=");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].url, "https://localhost:8443/api/v1/folio/portfolio");
    // The sent text is parsed before it is compared, so the order of keys does not matter.
    EXPECT_EQ(dict::parse(requests[1].body), (Dict { { "folioNumber", "F1" }, { "pageIndex", 0 }, { "pageLimit", 20 }, { "schemeType", "ALL" } }));
    EXPECT_EQ(list.values()[0], (MyFolioListReply { true, "Folios.", MyFolioListModel { { { { "F1" } } } } }));
    EXPECT_EQ(empty.values()[0], (PortfolioListReply { true, "No data.", std::nullopt }));
    EXPECT_EQ(refused.values()[0], (PortfolioListReply { false, "Refused.", std::nullopt }));
}

}
