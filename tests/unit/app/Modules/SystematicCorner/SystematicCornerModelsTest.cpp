// The plan records as the replies give them, the plan row's flags and amount, the list's
// request body, page and heading, and the three requests as the pipeline sends them.
#include "app/Modules/SystematicCorner/DataController/SCDataController.h"
#include "app/Modules/SystematicCorner/ViewModel/SCFilterViewModel.h"
#include "app/Modules/SystematicCorner/ViewModel/SCListViewModel.h"
#include "app/Modules/SystematicCorner/ViewModel/SCTransactionTypeListViewModel.h"
#include "platform/json/Dict.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// An entry that is missing, null or of another type leaves its field empty and does not fail the
// record. The single "id" fills both identifier and transactionId, so code that sends
// transactionId depends on that key alone.
TEST(SCModel, readsOnlyWhatHasTheExpectedTypeAndKeepsTheIdTwice)
{
    // Two entries are of the wrong type on purpose: "units" is text where a number is read, and
    // "status" is a number where text is read. The integer 1500 passes, because the amount accepts
    // whole numbers and widens them to 1500.0.
    auto model = SCModel::fromDict(Dict { { "id", "P1" }, { "type", "SIP" }, { "amount", 1500 }, { "units", "12" },
        { "actions", { "Cancel", "TopUp" } }, { "frequency", "Monthly" }, { "sourceScheme", "Large Cap" }, { "status", 3 } });
    EXPECT_EQ(model.identifier, "P1");
    EXPECT_EQ(model.transactionId, "P1");
    EXPECT_EQ(model.amount, 1500.0) << "an integer is a number";
    EXPECT_EQ(model.units, std::nullopt) << "a number in text is not";
    EXPECT_EQ(model.actions, (std::vector<std::string> { "Cancel", "TopUp" }));
    EXPECT_EQ(model.status, std::nullopt);
    EXPECT_EQ(model.frequency, "Monthly");

    EXPECT_EQ(SCModel::fromDict(Dict { { "actions", "Cancel" } }).actions, std::nullopt) << "one text is no list";
    // One wrong element voids the whole list: { "Cancel", 2 } gives no actions at all, not a list
    // with just "Cancel".
    EXPECT_EQ(SCModel::fromDict(Dict { { "actions", { "Cancel", 2 } } }).actions, std::nullopt);
    EXPECT_EQ(SCModel::fromDict(Dict { { "amount", "1500" } }).amount, std::nullopt);
    EXPECT_EQ(SCModel::fromDict(Dict::object()), SCModel {});
    EXPECT_EQ(SCModel::fromDict(Dict { { "id", nullptr } }).transactionId, std::nullopt);
}

// Count and list are read independently, and an absent list stays distinct from an empty one.
// SCListViewModel::page() depends on that difference, since a reply without a list gives no page
// there.
TEST(SCListModel, anEmptyListIsAListAndAMissingOneIsNone)
{
    struct Case {
        char const* why;
        Dict data;
        std::optional<int> totalCount;
        std::optional<size_t> plans;
    };
    // The first case has a count of 45 beside a single record, which shows that the count is not
    // derived from the list. In the last case one element that is no object costs the whole list,
    // just as a wrong element does for a plan's actions.
    Case const cases[] = {
        { "a page", Dict { { "count", 45 }, { "schemeOverviewDTOs", { { { "id", "P1" } } } } }, 45, 1 },
        { "an empty list", Dict { { "count", 0 }, { "schemeOverviewDTOs", Dict::array() } }, 0, 0 },
        { "no list, no count", Dict::object(), std::nullopt, std::nullopt },
        { "a count in text", Dict { { "count", "45" } }, std::nullopt, std::nullopt },
        { "a record that is no object", Dict { { "schemeOverviewDTOs", { 1 } } }, std::nullopt, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto model = SCListModel::fromDict(c.data);
        EXPECT_EQ(model.totalCount, c.totalCount);
        // The size is taken only when there is a list, so "no list" compares as nullopt and "empty
        // list" as 0. Using 0 for both would hide the difference this test is about.
        EXPECT_EQ(model.scListModelArray ? std::optional(model.scListModelArray->size()) : std::nullopt, c.plans);
    }
}

// The number of installments is a text field, so the number 12 is dropped and not turned into
// "12". The amount is a numeric field and takes the integer 1234.
TEST(SystematicTransactionSummaryModel, textsAreNotConverted)
{
    auto summary = SystematicTransactionSummaryModel::fromDict(
        Dict { { "noOfInstallment", 12 }, { "amount", 1234 }, { "frequency", "Monthly" }, { "fromDate", nullptr } });
    EXPECT_EQ(summary.noOfInstallment, std::nullopt);
    EXPECT_EQ(summary.amount, 1234.0);
    EXPECT_EQ(summary.frequency, "Monthly");
    EXPECT_EQ(summary.fromDate, std::nullopt);
}

// The two flags follow different rules. Cancel needs the exact text "Cancel", while the top-up
// flag is set by an entry that is anything else, whatever its name.
TEST(SCListTableCellViewModel, actionsAndAmount)
{
    struct Case {
        char const* why;
        std::optional<std::vector<std::string>> actions;
        bool cancel;
        bool topUp;
    };
    // Because the comparison is case-sensitive, { "cancel" } gives no cancel flag and sets the
    // top-up flag instead. An empty list and an absent one both leave the two flags off.
    Case const cases[] = {
        { "only Cancel", std::vector<std::string> { "Cancel" }, true, false },
        { "only another action", std::vector<std::string> { "TopUp" }, false, true },
        { "both", std::vector<std::string> { "TopUp", "Cancel" }, true, true },
        { "lower-case cancel is another action", std::vector<std::string> { "cancel" }, false, true },
        { "none", std::vector<std::string> {}, false, false },
        { "absent", std::nullopt, false, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        SCModel plan;
        plan.actions = c.actions;
        auto row = SCListTableCellViewModel::make(plan);
        EXPECT_EQ(row.cancelAction, c.cancel);
        EXPECT_EQ(row.topUpAction, c.topUp);
    }

    struct Amount {
        std::optional<double> amount;
        char const* text;
    };
    // The text has grouped thousands and at most two decimals, with trailing zeros dropped. So
    // 2500.456 becomes 2,500.46, 1234.5 keeps its single decimal, and 99.999 rounds up to 100 with
    // no decimals. An absent amount reads as zero.
    Amount const amounts[] = { { 2500.456, "₹ 2,500.46" }, { 0.005, "₹ 0.01" }, { std::nullopt, "₹ 0" }, { 1500, "₹ 1,500" },
        { 1234.5, "₹ 1,234.5" }, { 99.999, "₹ 100" } };
    for (auto const& a : amounts) {
        SCOPED_TRACE(a.text);
        SCModel plan;
        plan.amount = a.amount;
        EXPECT_EQ(SCListTableCellViewModel::make(plan).amount(), a.text);
    }
    // A row view model made without a plan must still give a text, so amount() has to cope with a
    // missing record as well as with a missing amount.
    EXPECT_EQ(SCListTableCellViewModel {}.amount(), "₹ 0") << "no record at all";
}

TEST(SCListViewModel, bodyHeadingAndShortPages)
{
    EXPECT_EQ(SCListViewModel::body("SIP", SCFilterModel { "ACTIVE" }, 0),
        (Dict { { "pageIndex", 0 }, { "type", "SIP" }, { "status", "ACTIVE" }, { "pageLimit", 20 } }));
    // A missing type and a missing status are both sent as "ALL", so the two keys are present in
    // the body either way. The page index goes through unchanged and the limit stays at 20.
    EXPECT_EQ(SCListViewModel::body(std::nullopt, SCFilterModel {}, 3),
        (Dict { { "pageIndex", 3 }, { "type", "ALL" }, { "status", "ALL" }, { "pageLimit", 20 } }));

    SCListViewModel viewModel;
    // The heading reads the filter model, which this call sets to the active status. Later changes
    // to scFilterModel show in schemeTitle() at once, with the status "CANCELLED" written as
    // "Cancelled".
    viewModel.initializeFilterModel();
    EXPECT_EQ(viewModel.schemeTitle(), "Active Registrations: ");
    viewModel.scFilterModel = SCFilterModel { "CANCELLED" };
    EXPECT_EQ(viewModel.schemeTitle(), "Cancelled Registrations: ");
    viewModel.scFilterModel = SCFilterModel {};
    EXPECT_EQ(viewModel.schemeTitle(), " Registrations: ") << "no status: the heading begins with a blank";
    EXPECT_EQ(viewModel.totalSchemeCount(), "0");

    // Builds a successful reply whose row count and stated total are independent, so a server that
    // promises more than it delivers can be imitated.
    auto plans = [](int count, std::optional<int> total) {
        SCListModel model;
        model.totalCount = total;
        model.scListModelArray = std::vector<SCModel>(static_cast<size_t>(count));
        return SCListReply { true, "OK", model };
    };
    // Twenty rows fill the page limit, so the total of 45 is passed on and paging can continue.
    auto full = SCListViewModel::page(plans(20, 45));
    ASSERT_TRUE(full.payload);
    EXPECT_EQ(full.payload->totalCount, 45);
    EXPECT_EQ(full.payload->info, 45);
    // Five rows are fewer than the limit of 20, so page() hands on a total of 0 to stop the paging
    // while info keeps 100 for the heading. With 100 in both, the list would go on asking for rows
    // that never come.
    auto shortPage = SCListViewModel::page(plans(5, 100));
    ASSERT_TRUE(shortPage.payload);
    EXPECT_EQ(shortPage.payload->info, 100) << "the heading keeps the server's count";
    EXPECT_EQ(shortPage.payload->totalCount, 0) << "but a short page ends the paging";
    EXPECT_FALSE(SCListViewModel::page({ true, "OK", SCListModel { std::nullopt, 3 } }).payload) << "no list, no page";
    // A failed reply keeps its flag and message, so the screen can show the server's text.
    EXPECT_EQ(SCListViewModel::page({ false, "No", std::nullopt }), (Reply<SCListPage> { false, "No", std::nullopt }));
}

TEST(SCFilterViewModel, fiveStatusesUnderStatusAndAChoiceMovesTheCopy)
{
    auto sections = SCFilterViewModel::populateSections();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].name, "Status");
    std::vector<std::string> values;
    // value_or() returns the list by value and the loop keeps that temporary alive. If the section
    // had no items, values would stay empty and the comparison after the loop would fail.
    for (auto const& item : sections[0].items.value_or(std::vector<SCFilterType> {})) {
        EXPECT_EQ(item.name, item.value);
        values.push_back(item.value.value_or(""));
    }
    EXPECT_EQ(values, (std::vector<std::string> { "ALL", "ACTIVE", "CEASED", "CANCELLED", "COMPLETED" }));

    SCFilterViewModel withCopy { SCFilterModel { "ACTIVE" }, "ACTIVE" };
    withCopy.choose("CEASED");
    EXPECT_EQ(withCopy.statusType, "CEASED");
    EXPECT_EQ(withCopy.scFilterModel, (SCFilterModel { "CEASED" }));
    // choose() changes an existing filter model but does not create one, so without a model the
    // choice leaves scFilterModel empty.
    SCFilterViewModel withoutCopy;
    withoutCopy.choose("ALL");
    EXPECT_EQ(withoutCopy.scFilterModel, std::nullopt);
}

// The order is part of the contract: the type screen shows its rows in this order, so row 4 opens
// the "FLEXSTP" list.
TEST(SCTransactionTypeListViewModel, sixKindsFlexSTPBeforeFlexIndex)
{
    std::vector<std::string> codes;
    for (auto kind : SCTransactionTypeListViewModel::sysCornerTransTypeList())
        codes.emplace_back(type(kind));
    EXPECT_EQ(codes, (std::vector<std::string> { "SIP", "SWP", "STP", "DTP", "FLEXSTP", "FLEXINDEX" }));
}

/// The one reply of a request, once the pipeline delivered it.
template<class R>
R firstReply(test::SignedInShell& app, rx::Observable<R> const& observable)
{
    test::Recorder<R> recorder(observable);
    EXPECT_TRUE(app.shell.runUntil([&] { return recorder.values().size() == 1; }));
    // The expectation above does not leave the function, so a missing reply reaches this line. A
    // default reply then makes the caller's comparison fail instead of reading past the end of an
    // empty list.
    return recorder.values().empty() ? R {} : recorder.values()[0];
}

net::FakeReply planReply(Dict const& body)
{
    return net::FakeReply::json(body.dump());
}

TEST(SCDataController, postsTheThreeRequestsAsJSONAndReadsTheirReplies)
{
    test::SignedInShell app;
    auto& replies = app.shell.replies;
    // The replies are handed out in the order they are queued, so this order must match the calls
    // below: one list, three summaries, three cancellations.
    replies.push_back(planReply({ { "status", true }, { "message", "Listed." }, { "data", { { "count", 45 }, { "schemeOverviewDTOs", Dict::array() } } } }));
    replies.push_back(planReply({ { "status", true }, { "message", "Summary." }, { "data", { { "summary", { { "amount", 1234.567 } } } } } }));
    // A refused reply that still carries a summary: the payload must be dropped. The reply after
    // it has a summary of the wrong type, which leaves success true but the payload empty.
    replies.push_back(planReply({ { "status", false }, { "message", "Refused." }, { "data", { { "summary", { { "amount", 1 } } } } } }));
    replies.push_back(planReply({ { "status", true }, { "message", "Summary." }, { "data", { { "summary", "none" } } } }));
    // On success "trnxActionMsg" takes the place of the outer message. The next reply lacks it and
    // falls back to "Accepted.", and the last one is a failure, where the outer message wins
    // although the inner one is present.
    replies.push_back(planReply({ { "status", true }, { "message", "Accepted." }, { "data", { { "trnxActionMsg", "Cancelled P1." } } } }));
    replies.push_back(planReply({ { "status", true }, { "message", "Accepted." } }));
    replies.push_back(planReply({ { "status", false }, { "message", "Not allowed" }, { "data", { { "trnxActionMsg", "Cancelled P1." } } } }));

    SCDataController controller;
    Dict plan { { "transactionId", "P1" }, { "transactionType", "SIP" } };
    // Generic, because the three requests have different reply types. It waits for the reply
    // before returning, so requests go out one at a time and keep step with the queue.
    auto one = [&app](auto observable) { return firstReply(app, observable); };
    auto list = one(controller.systematicCornersList(SCListViewModel::body("SIP", SCFilterModel { "ACTIVE" }, 0)));
    EXPECT_EQ(list, (SCListReply { true, "Listed.", SCListModel { std::vector<SCModel> {}, 45 } }));
    auto summary = one(controller.systematicTransactionSummary(plan));
    ASSERT_TRUE(summary.success && summary.payload);
    // The amount arrives unrounded; rounding to 1,234.57 belongs to the cancellation screen.
    EXPECT_EQ(summary.payload->amount, 1234.567);
    EXPECT_EQ(one(controller.systematicTransactionSummary(plan)), (SystematicSummaryReply { false, "Refused.", std::nullopt }));
    EXPECT_EQ(one(controller.systematicTransactionSummary(plan)), (SystematicSummaryReply { true, "Summary.", std::nullopt }));
    EXPECT_EQ(one(controller.cancelActiveTransaction(plan)), (CancelTransactionReply { true, "Cancelled P1.", std::nullopt }));
    EXPECT_EQ(one(controller.cancelActiveTransaction(plan)), (CancelTransactionReply { true, "Accepted.", std::nullopt }));
    EXPECT_EQ(one(controller.cancelActiveTransaction(plan)), (CancelTransactionReply { false, "Not allowed", std::nullopt }));

    auto requests = app.shell.requests();
    // Stops the test here if the number differs, because the loop below runs over the requests and
    // uses the same index into the seven paths.
    ASSERT_EQ(requests.size(), 7u);
    char const* paths[] = { "/portfolio/systematic-corner", "/transaction/cancel/summary", "/transaction/cancel/summary",
        "/transaction/cancel/summary", "/transaction/cancel", "/transaction/cancel", "/transaction/cancel" };
    for (size_t index = 0; index < requests.size(); ++index) {
        SCOPED_TRACE(paths[index]);
        EXPECT_EQ(requests[index].method, "POST");
        EXPECT_EQ(requests[index].url, std::string("https://localhost:8443/api/v1") + paths[index]);
        // Bodies are compared after parsing, so the formatting of the JSON does not matter.
        // Request 0 is the list; the other six must carry the plan unchanged.
        EXPECT_EQ(dict::parse(requests[index].body), index == 0 ? (Dict { { "pageIndex", 0 }, { "type", "SIP" }, { "status", "ACTIVE" }, { "pageLimit", 20 } }) : plan);
    }
}

}
