// Every paged list of the stand-in server over real sockets, asked for pages no app would ask:
// a page past the end is empty however large its index, an index or size it cannot read is
// refused with words, and the server answers on.
#include "tests/unit/server/RouteTest.h"

#include "server/routes/PageWindow.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Crosses a table of page indexes and sizes with three paged lists and judges each reply by the
// kind of answer its case expects. Each route row brings the filters its list is asked with and
// the names under which the reply carries its rows and its total. A case adds the index and size
// to a copy of those filters, posts them, and then expects a refusal, an empty page or the first
// rows. The cases run one after another against one server, so an answer to a later case also
// shows that it outlived the earlier ones.
class PagedRoutesTest : public RouteTest { };

TEST_F(PagedRoutesTest, aPageIsReadWithoutOverflowOrRefusedWithWords)
{
    struct Route {
        char const* path;
        Dict body;
        char const* rows;
        char const* count;
    };
    Route const routes[] = {
        { "/folio/portfolio", { { "schemeType", "ALL" } }, "portfolioDTOs", "count" },
        { "/portfolio/systematic-corner", { { "type", "ALL" }, { "status", "ALL" } }, "schemeOverviewDTOs", "count" },
        { "/transaction/list",
            { { "fromAmount", 0 }, { "fromDate", "" }, { "toAmount", 0 }, { "toDate", "" }, { "transactionStatus", Dict::array({ "ALL" }) },
                { "transactionType", Dict::array({ "ALL" }) } },
            "transactionList", "totalTransactions" },
    };
    // With 100 rows a page, index 92233720368547759 starts at row 9223372036854775900, which is 93
    // more than this largest signed value, so multiplying index by size in 64 bits would overflow.
    constexpr long long largest = std::numeric_limits<long long>::max();
    // Parsed from text because no integer literal can hold 2 to the 64th, one more than the
    // largest unsigned 64-bit value.
    auto const beyond64Bits = Dict::parse("18446744073709551616");
    // Fits 64 bits only without a sign: converted to a signed number it would turn into -1.
    constexpr std::uint64_t largestUnsigned = std::numeric_limits<std::uint64_t>::max();
    enum class Answer { refused, empty, firstRows };
    struct Case {
        char const* what;
        // An optional without a value leaves the key out of the request, which is a different case
        // from a Dict() value, sent as null and refused.
        std::optional<Dict> index;
        std::optional<Dict> limit;
        Answer answer;
        long long rowsAtMost = 0;
    };
    Case const cases[] = {
        { "the first page", 0, 20, Answer::firstRows, 20 },
        { "nothing given: the first page of 20", std::nullopt, std::nullopt, Answer::firstRows, 20 },
        { "a page far past the end", 92233720368547759LL, 100, Answer::empty },
        { "the last index there is", largest, 100, Answer::empty },
        { "the last index there is, by the largest size", largest, largest, Answer::empty },
        { "a second page of the largest size", 1, largest, Answer::empty },
        { "the largest size, held to 100 rows", 0, largest, Answer::firstRows, 100 },
        { "an index below 0", -1, 20, Answer::refused },
        { "an index beyond 64 bits", beyond64Bits, 20, Answer::refused },
        { "an index of all 64 bits", largestUnsigned, 20, Answer::refused },
        { "a fractional index", 0.5, 20, Answer::refused },
        { "an index as text", "0", 20, Answer::refused },
        { "a null index", Dict(), 20, Answer::refused },
        { "pages of no rows", 0, 0, Answer::refused },
        { "a size below 0", 0, -1, Answer::refused },
        { "a size beyond 64 bits", 0, beyond64Bits, Answer::refused },
        { "a size of all 64 bits", 0, largestUnsigned, Answer::refused },
        { "a size as text", 0, "20", Answer::refused },
    };
    for (auto const& route : routes) {
        for (auto const& c : cases) {
            SCOPED_TRACE(std::string(route.path) + ": " + c.what);
            // A fresh copy for each case, so that an index or size set by one case is not still
            // there when the next leaves it out.
            auto body = route.body;
            if (c.index)
                body["pageIndex"] = *c.index;
            if (c.limit)
                body["pageLimit"] = *c.limit;
            auto answer = post(route.path, body);
            ASSERT_TRUE(answer.is_object()) << "the server answers";
            if (c.answer == Answer::refused) {
                EXPECT_EQ(answer["status"], false);
                EXPECT_EQ(dict::string(answer, "message"), server::unreadablePageMessage);
                continue;
            }
            EXPECT_EQ(answer["status"], true) << answer.dump();
            auto data = dict::object(answer, "data");
            auto count = dict::integer(data, route.count).value_or(-1);
            // The total is checked for empty pages too, and a missing one becomes -1 and fails. It
            // must exceed 20, or a full page could not be told from the whole list.
            ASSERT_GT(count, 20) << "a list longer than a page";
            auto rows = static_cast<long long>(dict::array(data, route.rows).size());
            // A list shorter than the cap is returned whole: with 35 rows in it, a cap of 20 gives
            // 20 and a cap of 100 gives 35.
            EXPECT_EQ(rows, c.answer == Answer::empty ? 0 : std::min(count, c.rowsAtMost));
        }
    }
}

}
