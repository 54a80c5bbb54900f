// The fixtures' years written relative to the server's day, filled in as the server reads them.
#include "server/FixtureYears.h"

#include "platform/json/Dict.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(FixtureYears, areTheServersYearAndTheYearsOnFromIt)
{
    using std::chrono::year;
    struct Case {
        char const* text;
        int year;
        char const* filled;
    };
    Case const cases[] = {
        { "31-Dec-{year+3}", 2026, "31-Dec-2029" },
        { "31-Dec-{year+3}", 2029, "31-Dec-2032" },
        { "02-Feb-{year-11}", 2026, "02-Feb-2015" },
        { "{year}", 2030, "2030" },
        { "from {year-1} to {year+1}", 2027, "from 2026 to 2028" },
        { "31-Dec-2029", 2040, "31-Dec-2029" },
        { "{year+}, {year*2}, {yearly}, {years+1}, {year+1a}, {year+3", 2026, "{year+}, {year*2}, {yearly}, {years+1}, {year+1a}, {year+3" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(server::withYears(c.text, year(c.year)), c.filled);
    }
}

TEST(FixtureYears, areFilledInEveryTextOfAFixtureAndNowhereElse)
{
    auto fixture = dict::parse(R"({"plans": [{"endDate": "10-Jan-{year+2}", "amount": 5000, "open": true, "note": null},
        {"nested": {"omExpiryDate": "31-Dec-{year+3}"}}], "{year}": "{year-1}"})").value_or(Dict());
    server::fillInYears(fixture, std::chrono::sys_days(std::chrono::year(2027) / 12 / 20));
    auto expected = dict::parse(R"({"plans": [{"endDate": "10-Jan-2029", "amount": 5000, "open": true, "note": null},
        {"nested": {"omExpiryDate": "31-Dec-2030"}}], "{year}": "2026"})").value_or(Dict());
    EXPECT_EQ(fixture, expected);
}

}
