// The fixtures' years written relative to the server's day, filled in as the server reads them;
// a year that cannot be read stops the server before it starts.
#include "server/FixtureYears.h"
#include "server/StandInServer.h"

#include "platform/json/Dict.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using std::chrono::year;

TEST(FixtureYears, areTheServersYearAndTheYearsOnFromIt)
{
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
        { "29-Feb-{year+2}", 2026, "29-Feb-2028" },
        { "{year-126} to {year+7973}", 2026, "1900 to 9999" },
        { "{year+003}", 2026, "2029" },
        { "31-Dec-2029, { year}, {yeah}, {2026}", 2040, "31-Dec-2029, { year}, {yeah}, {2026}" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(server::withYears(c.text, year(c.year)), c.filled);
    }
}

// Any other braces that begin with "year", in any case, are refused in words naming the text and
// the braces; so is a year out of 1900-9999 and a day the year's month does not have.
TEST(FixtureYears, thatCannotBeReadAreRefusedNamingTheText)
{
    struct Case {
        char const* text;
        char const* named;
    };
    Case const cases[] = {
        { "31-Dec-{year+}", "\"{year+}\"" },
        { "31-Dec-{year", "\"{year\"" },
        { "31-Dec-{year+3", "\"{year+3\"" },
        { "{YEAR+3}", "\"{YEAR+3}\"" },
        { "{Year}", "\"{Year}\"" },
        { "{year+ 3}", "\"{year+ 3}\"" },
        { "{year+3a}", "\"{year+3a}\"" },
        { "{year*2}", "\"{year*2}\"" },
        { "{yearly}", "\"{yearly}\"" },
        { "{years+1}", "\"{years+1}\"" },
        { "{year+1} and {year-}", "\"{year-}\"" },
        { "31-Dec-{year-3000}", "the year -974" },
        { "31-Dec-{year-127}", "the year 1899" },
        { "31-Dec-{year+7974}", "the year 10000" },
        { "31-Dec-{year+2147483647}", "outside 1900-9999" },
        { "31-Dec-{year+99999999999999999999999}", "outside 1900-9999" },
        { "29-Feb-{year+1}", "29-Feb-2027" },
        { "31-Apr-{year}", "31-Apr-2026" },
        { "00-Jan-{year}", "00-Jan-2026" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            auto filled = server::withYears(c.text, year(2026));
            ADD_FAILURE() << "read as " << filled;
        } catch (std::runtime_error const& refusal) {
            std::string words = refusal.what();
            EXPECT_NE(words.find("\"" + std::string(c.text) + "\""), std::string::npos) << words;
            EXPECT_NE(words.find(c.named), std::string::npos) << words;
        }
    }
}

TEST(FixtureYears, areFilledInEveryTextOfAFixtureAndNowhereElse)
{
    auto fixture = dict::parse(R"({"plans": [{"endDate": "10-Jan-{year+2}", "amount": 5000, "open": true, "note": null},
        {"nested": {"omExpiryDate": "31-Dec-{year+3}"}}], "{year}": "{year-1}"})").value_or(Dict());
    server::fillInYears(fixture, std::chrono::sys_days(year(2027) / 12 / 20), "plans.json");
    auto expected = dict::parse(R"({"plans": [{"endDate": "10-Jan-2029", "amount": 5000, "open": true, "note": null},
        {"nested": {"omExpiryDate": "31-Dec-2030"}}], "{year}": "2026"})").value_or(Dict());
    EXPECT_EQ(fixture, expected);
}

// A fixture with a year that cannot be read stops the server as it starts, whichever fixture it
// is (one no request has asked for yet too), in words naming the fixture and the text.
TEST(FixtureYears, thatCannotBeReadStopTheServerNamingTheFixtureAndTheText)
{
    struct Case {
        char const* fixture;
        char const* text;
    };
    Case const cases[] = {
        { "purchase.json", "31-Dec-{year+}" },
        { "systematicCorner.json", "29-Feb-{year+1}" },
        { "webSite.json", "{year-3000}" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.fixture);
        test::TemporaryFolder folder;
        std::filesystem::copy(PW_SERVER_FIXTURES_DIR, folder.path(), std::filesystem::copy_options::recursive);
        Dict fixture;
        {
            std::ifstream in(folder / c.fixture);
            fixture = dict::parse(std::string(std::istreambuf_iterator<char>(in), {})).value_or(Dict());
        }
        ASSERT_TRUE(fixture.is_object());
        fixture["unreadableDate"] = c.text;
        std::ofstream(folder / c.fixture) << fixture.dump(2);

        server::StandInServer::Options options { .https = false, .fixturesDir = folder.path().string() };
        options.today = std::chrono::sys_days(year(2026) / 4 / 10);
        try {
            server::StandInServer server(options);
            ADD_FAILURE() << "the server was made";
        } catch (std::runtime_error const& refusal) {
            std::string words = refusal.what();
            EXPECT_NE(words.find(c.fixture), std::string::npos) << words;
            EXPECT_NE(words.find(std::string("\"") + c.text + "\""), std::string::npos) << words;
        }
    }
}

}
