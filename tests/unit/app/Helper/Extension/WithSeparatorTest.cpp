#include "app/Helper/Extension/WithSeparator.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(WithSeparator, groupsThousandsAndDropsFractionZeros)
{
    struct Case {
        char const* why;
        double value;
        char const* text;
    };
    Case const cases[] = {
        { "a fraction", 1234.5, "1,234.5" },
        { "whole", 1234, "1,234" },
        { "no fraction zeros", 1234.50, "1,234.5" },
        { "groups of three, not lakh", 12345678.9, "12,345,678.9" },
        { "small", 12.34, "12.34" },
        { "zero", 0, "0" },
        { "negative", -1500, "-1,500" },
        { "at most three decimals", 1.23456, "1.235" },
        { "halves to even", 0.0125, "0.012" },
        { "not finite", std::numeric_limits<double>::infinity(), "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(plenwick::withSeparator(c.value), c.text);
    }
}

}
