#include "app/Helper/Extension/DecimalText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using plenwick::readDecimal;
using plenwick::readDecimalFloat;

TEST(DecimalText, readsPlainDecimalTextOnly)
{
    struct Case {
        char const* why;
        std::string text;
        std::optional<double> value;
    };
    Case const cases[] = {
        { "whole", "5000", 5000 },
        { "decimals", "5000.50", 5000.5 },
        { "plus sign", "+12", 12 },
        { "minus sign", "-2.5", -2.5 },
        { "leading point", ".5", 0.5 },
        { "trailing point", "5.", 5 },
        { "leading zeros", "007", 7 },
        { "too small for a double is zero", "0." + std::string(400, '0') + "1", 0 },
        { "empty", "", std::nullopt },
        { "sign alone", "-", std::nullopt },
        { "point alone", ".", std::nullopt },
        { "two points", "1.2.3", std::nullopt },
        { "two signs", "--1", std::nullopt },
        { "leading blank", " 100", std::nullopt },
        { "trailing blank", "100 ", std::nullopt },
        { "grouping comma", "5,000", std::nullopt },
        { "exponent", "1e3", std::nullopt },
        { "hexadecimal", "0x10", std::nullopt },
        { "hexadecimal float", "0x1p3", std::nullopt },
        { "nan", "nan", std::nullopt },
        { "inf", "inf", std::nullopt },
        { "infinity", "-infinity", std::nullopt },
        { "letters", "abc", std::nullopt },
        { "non-ASCII digits", "\u0661\u0662", std::nullopt },
        { "too large for a double", "1" + std::string(400, '0'), std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(readDecimal(c.text), c.value);
    }
}

TEST(DecimalText, readsFloatsInSinglePrecision)
{
    EXPECT_EQ(readDecimalFloat("10.1"), 10.1f);
    EXPECT_EQ(readDecimalFloat("-70"), -70.0f);
    EXPECT_EQ(readDecimalFloat("1" + std::string(39, '0')), std::nullopt) << "above the float range";
}

}
