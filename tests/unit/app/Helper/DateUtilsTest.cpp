/*
 * Checks date parsing, formatting and calendar arithmetic, along with the conversion from ICU's
 * millisecond times. The parameterised tests run once in each of two time zones under a fixed
 * clock, turning text into an instant, moving it and turning it back, so that a mistake in local
 * midnight shows up as a wrong day. Much of the rest concerns the edges of the time type, where
 * the answer has to be no date and never one that has wrapped round.
 */
#include "app/Helper/DateUtils.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/IcuTime.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

namespace {

using plenwick::DateUtils;
using test::ManualClockScope;
using namespace std::chrono_literals;

// Every calendar result must be the same east of Greenwich and at it.
class DateUtilsTest : public ::testing::TestWithParam<char const*> {
protected:
    // 10:00 UTC is 15:30 in Kolkata, so today is 1 December in both zones. Declared before utils,
    // so the zone is already set when the formatter owner is built.
    ManualClockScope clock { ManualClockScope::utc(2026, 12, 1, 10), GetParam() };
    DateUtils utils;

    // An unreadable text is recorded as a failure, but the test goes on with the epoch, so one bad
    // row does not hide the others.
    dispatch::Time date(std::string const& text)
    {
        auto parsed = utils.convertStringToDate(text);
        EXPECT_TRUE(parsed.has_value()) << text;
        return parsed.value_or(dispatch::Time {});
    }
    // Turns a missing date into a word, which lets the tables list "no date" as an ordinary
    // expected text.
    std::string text(std::optional<dispatch::Time> date) { return utils.convertDateToString(date).value_or("(none)"); }
};

INSTANTIATE_TEST_SUITE_P(Zones, DateUtilsTest, ::testing::Values("Asia/Kolkata", "UTC"));

TEST_P(DateUtilsTest, movesCalendarDatesWithTheMonthEndClamp)
{
    struct Case {
        char const* why;
        char const* from;
        // The month, day and year functions share this signature, amount first, so one table can
        // drive them all.
        std::optional<dispatch::Time> (*move)(int, dispatch::Time);
        int amount;
        char const* to;
    };
    // The expected days can be counted by hand: 1 January 2021 plus 30 days is 31 January, plus 58
    // is 28 February, plus 89 is 31 March, plus 119 is 30 April, so plus 120 is 1 May. A negative
    // amount reverses the direction, so subtracting minus a million years lands far in the future.
    Case const cases[] = {
        { "a month from the first", "01-Mar-2020", DateUtils::dateByAddingNumberOfMonths, 1, "01-Apr-2020" },
        { "31 Jan to the end of a short February", "31-Jan-2021", DateUtils::dateByAddingNumberOfMonths, 1, "28-Feb-2021" },
        { "31 Jan to the end of a leap February", "31-Jan-2020", DateUtils::dateByAddingNumberOfMonths, 1, "29-Feb-2020" },
        { "clamped to 30 days", "31-Mar-2021", DateUtils::dateByAddingNumberOfMonths, 1, "30-Apr-2021" },
        { "over a year end", "15-Nov-2020", DateUtils::dateByAddingNumberOfMonths, 3, "15-Feb-2021" },
        { "negative months", "31-Mar-2021", DateUtils::dateByAddingNumberOfMonths, -1, "28-Feb-2021" },
        { "a day over a year end", "31-Dec-2020", DateUtils::dateByAddingNumberOfDays, 1, "01-Jan-2021" },
        { "many days", "01-Jan-2021", DateUtils::dateByAddingNumberOfDays, 120, "01-May-2021" },
        { "a day back into a leap day", "01-Mar-2020", DateUtils::dateBySubstarctingNumberOfDays, 1, "29-Feb-2020" },
        { "fifteen days back", "10-Jan-2021", DateUtils::dateBySubstarctingNumberOfDays, 15, "26-Dec-2020" },
        { "a year back from a leap day", "29-Feb-2020", DateUtils::dateBySubstarctingYear, 1, "28-Feb-2019" },
        { "eighteen years back", "01-Dec-2026", DateUtils::dateBySubstarctingYear, 18, "01-Dec-2008" },
        { "into a year the type holds in part", "31-Dec-2261", DateUtils::dateByAddingNumberOfDays, 1, "01-Jan-2262" },
        { "past April 2262", "31-Dec-2261", DateUtils::dateByAddingNumberOfMonths, 5, "(none)" },
        { "before September 1677", "01-Jan-1678", DateUtils::dateBySubstarctingYear, 1, "(none)" },
        { "far past every limit", "01-Jan-2020", DateUtils::dateBySubstarctingYear, -1000000, "(none)" },
        { "far before every limit", "01-Jan-2020", DateUtils::dateBySubstarctingNumberOfDays, 2000000000, "(none)" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(text(c.move(c.amount, date(c.from))), c.to);
    }
}

TEST_P(DateUtilsTest, readsTextsAsLocalMidnightsOfTheirOwnYear)
{
    EXPECT_EQ(DateUtils::returnYear(date("01-Jan-2020")), 2020);
    EXPECT_EQ(DateUtils::returnYear(date("31-Dec-2019")), 2019);
    // Only whole months count: 4 August is one day short of the twelfth, so the answer is 11.
    // Swapping the two dates gives the same count with a minus sign.
    EXPECT_EQ(DateUtils::numberOfMonths(date("05-Aug-2024"), date("04-Aug-2025")), 11);
    EXPECT_EQ(DateUtils::numberOfMonths(date("05-Aug-2024"), date("05-Aug-2025")), 12);
    EXPECT_EQ(DateUtils::numberOfMonths(date("05-Aug-2025"), date("05-Aug-2024")), -12);

    // Midnight of 1 March in Kolkata is 18:30 UTC on 29 February, five and a half hours before
    // midnight UTC.
    auto offset = std::string(GetParam()) == "UTC" ? 0min : 5h + 30min;
    EXPECT_EQ(date("01-Mar-2020"), ManualClockScope::utc(2020, 3, 1) - offset);
}

TEST_P(DateUtilsTest, keepsTheTimeOfDayWhenMovingDays)
{
    // The 250 nanoseconds are finer than ICU's milliseconds, so they would be lost if the moved
    // date were rebuilt from ICU's value alone.
    auto morning = ManualClockScope::utc(2021, 1, 31, 4, 15) + 250ns;
    EXPECT_EQ(DateUtils::dateByAddingNumberOfDays(2, morning), ManualClockScope::utc(2021, 2, 2, 4, 15) + 250ns);
    EXPECT_EQ(DateUtils::dateByAddingNumberOfDays(0, morning), morning);
}

TEST_P(DateUtilsTest, readsOnlyTheDayMonthYearLayout)
{
    // The whole text has to match: a space at either end, a trailing letter, a day the month lacks
    // or a four-letter month each make it unreadable.
    char const* unreadable[] = { "", "2020-03-01", "01/Mar/2020", "01-03-2020", " 01-Mar-2020", "01-Mar-2020 ",
        "31-Feb-2020", "01-Mar-2020x", "01-Sept-2020" };
    for (auto const* text : unreadable)
        EXPECT_EQ(utils.convertStringToDate(std::string(text)), std::nullopt) << text;
    EXPECT_EQ(utils.convertStringToDate(std::nullopt), std::nullopt);
    EXPECT_EQ(utils.convertDateToString(std::nullopt), std::nullopt);
    EXPECT_EQ(text(clock.now()), "01-Dec-2026");
}

TEST_P(DateUtilsTest, aDateTheTimeTypeCannotHoldReadsAsNoDate)
{
    struct Case {
        char const* format;
        char const* text;
        bool readable;
    };
    // Texts are read only in years the type holds from start to end, 1678 to 2261. So 1 January
    // 2262 is refused as text, although adding a day to 31 December 2261 does reach it in the
    // arithmetic test.
    Case const cases[] = {
        { "dd-MMM-yyyy", "31-Dec-9999", false }, // the usual open end date
        { "MMM-yyyy", "Jan-2824", false },
        { "dd-MMM-yyyy", "01-Jan-2262", false },
        { "dd-MMM-yyyy", "11-Apr-2262", false },
        { "dd-MMM-yyyy", "31-Dec-2261", true },
        { "MMM-yyyy", "Dec-2261", true },
        { "dd-MMM-yyyy", "01-Jan-1678", true },
        { "dd-MMM-yyyy", "31-Dec-1677", false },
        { "dd-MMM-yyyy", "21-Sep-1677", false },
        { "dd-MMM-yyyy", "01-Jan-0001", false },
        { "dd-MMM-yyyy", "01-Jan-292278994", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        plenwick::DateFormatter format(c.format);
        auto date = format.dateFrom(c.text);
        EXPECT_EQ(date.has_value(), c.readable);
        if (date) {
            EXPECT_EQ(format.stringFrom(*date), c.text) << "no wrap: the same day comes back";
        }
    }
}

TEST(IcuTime, anInstantTheTimeTypeCannotHoldIsNoTime)
{
    using plenwick::fromUDate;
    // The largest signed 64-bit count of nanoseconds, 9223372036854775807, written in
    // milliseconds. This value and its negative already give no time, while 9223372036853 still
    // converts.
    double const nanosecondLimitInMilliseconds = 9223372036854.775807;
    EXPECT_EQ(fromUDate(0), dispatch::Time {});
    // Cutting off the fraction would give -1; rounding down gives -2.
    EXPECT_EQ(fromUDate(-1.5), dispatch::Time {} - 2ms) << "whole milliseconds, rounded down";
    EXPECT_EQ(fromUDate(9223372036853.0), dispatch::Time {} + 9223372036853ms);
    EXPECT_EQ(fromUDate(-9223372036853.0), dispatch::Time {} - 9223372036853ms);
    // NaN compares false with everything, so a check asking only "too low or too high" would let
    // it through.
    for (double out : { nanosecondLimitInMilliseconds, -nanosecondLimitInMilliseconds, 1e300, -1e300,
             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
             std::numeric_limits<double>::quiet_NaN() })
        EXPECT_EQ(fromUDate(out), std::nullopt) << out;
}

// Copies share one formatter, so a format change made through one is seen by the other, for
// reading as well as writing.
TEST_P(DateUtilsTest, customFormatStaysForEveryLaterUseByAnyCopy)
{
    DateUtils copy = utils;
    auto march = date("01-Mar-2020");
    // Even without a date to convert, this call switches the shared formatter to month and year,
    // which the next lines rely on.
    EXPECT_EQ(utils.convertDateToCustomFormateString(std::nullopt), std::nullopt);
    EXPECT_EQ(utils.convertDateToString(march), "Mar-2020");
    EXPECT_EQ(copy.convertDateToString(march), "Mar-2020");
    // With no day in the text, the first of the month is taken.
    EXPECT_EQ(copy.convertStringToDate(std::string("Apr-2020")), DateUtils().convertStringToDate(std::string("01-Apr-2020")));
    EXPECT_EQ(DateUtils().convertDateToString(march), "01-Mar-2020") << "a new DateUtils has its own formatter";
    EXPECT_EQ(DateUtils::convertDateToString(march, plenwick::DateFormatter("dd MMMM yyyy, EEE")), "01 March 2020, Sun");
}

}
