#include "app/Helper/Extension/DoubleText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using plenwick::doubleText;
using plenwick::floatText;

TEST(DoubleText, writesTheShortestTextThatReadsBack)
{
    struct Case {
        char const* why;
        double value;
        char const* text;
    };
    Case const cases[] = {
        { "whole numbers keep one decimal", 5000, "5000.0" },
        { "a bound in a message", 100000, "100000.0" },
        { "halves", 2500.5, "2500.5" },
        { "shortest, not all 17 digits", 0.1, "0.1" },
        { "a sum that is not 0.3", 0.1 + 0.2, "0.30000000000000004" },
        { "zero", 0.0, "0.0" },
        { "negative zero keeps its sign", -0.0, "-0.0" },
        { "negative", -12.75, "-12.75" },
        { "1e-4 is still decimal", 0.0001, "0.0001" },
        { "below 1e-4 is exponent form", 0.00001, "1e-05" },
        { "small with several digits", 0.000012345, "1.2345e-05" },
        { "2^53 is still decimal", 9007199254740992.0, "9007199254740992.0" },
        { "sixteen digits below 2^53", 1234567890123456.0, "1234567890123456.0" },
        { "1e16 is above 2^53", 1e16, "1e+16" },
        { "2^54", 18014398509481984.0, "1.8014398509481984e+16" },
        { "largest double", std::numeric_limits<double>::max(), "1.7976931348623157e+308" },
        { "smallest subnormal", std::numeric_limits<double>::denorm_min(), "5e-324" },
        // Written where a longer text stood: the exponent is read from this text alone.
        { "a return below 1 after a long text", -0.06, "-0.06" },
        { "infinity", std::numeric_limits<double>::infinity(), "inf" },
        { "negative infinity", -std::numeric_limits<double>::infinity(), "-inf" },
        { "not a number", std::numeric_limits<double>::quiet_NaN(), "nan" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(doubleText(c.value), c.text);
    }
}

TEST(DoubleText, writesFloatsShortestAsFloats)
{
    struct Case {
        char const* why;
        float value;
        char const* text;
    };
    Case const cases[] = {
        { "not the double's digits", 10.1f, "10.1" },
        { "whole", 70.0f, "70.0" },
        { "2^24 is still decimal", 16777216.0f, "16777216.0" },
        { "above 2^24 is exponent form", 16777218.0f, "1.6777218e+07" },
        { "1e8", 1e8f, "1e+08" },
        { "below 1e-4", 0.00005f, "5e-05" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(floatText(c.value), c.text);
    }
}

}
