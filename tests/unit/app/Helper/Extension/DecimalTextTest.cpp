#include "app/Helper/Extension/DecimalText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using plenwick::readDecimal;
using plenwick::readDecimalFloat;
using plenwick::TypedQuantity;
using plenwick::typedQuantityFault;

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

TEST(DecimalText, typedQuantitiesAreSentAsTyped)
{
    struct Case {
        char const* why;
        std::string text;
        TypedQuantity quantity;
        std::optional<double> maximum;
        std::optional<std::string> fault;
    };
    auto const money = TypedQuantity::money;
    auto const units = TypedQuantity::units;
    Case const cases[] = {
        { "two decimals of money", "1100.12", money, std::nullopt, std::nullopt },
        { "a third decimal of money", "1100.129", money, std::nullopt, "Amount can have at most 2 decimals" },
        { "a trailing zero still counts as typed", "1100.120", money, std::nullopt, "Amount can have at most 2 decimals" },
        { "three decimals of units", "12.345", units, std::nullopt, std::nullopt },
        { "a fourth decimal of units", "12.3456", units, std::nullopt, "Units can have at most 3 decimals" },
        { "a minus sign", "-50", money, std::nullopt, "Only numbers are allowed" },
        { "a plus sign", "+50", money, std::nullopt, "Only numbers are allowed" },
        { "an exponent", "1e5", money, std::nullopt, "Only numbers are allowed" },
        { "hexadecimal", "0x10", units, std::nullopt, "Only numbers are allowed" },
        { "nan", "nan", money, std::nullopt, "Only numbers are allowed" },
        { "a blank before", " 100", money, std::nullopt, "Spaces are not allowed" },
        { "zero", "0", money, std::nullopt, "Amount must be more than 0" },
        { "zero with decimals", "0.00", money, std::nullopt, "Amount must be more than 0" },
        { "zero units", "0.000", units, std::nullopt, "Units must be more than 0" },
        { "below a hundredth reads as zero", "0.001", money, std::nullopt, "Amount can have at most 2 decimals" },
        { "at the maximum", "10000000", money, 10000000.0, std::nullopt },
        { "23 nines", std::string(23, '9'), money, 10000000.0, "Maximum amount should be ₹ 10000000.0" },
        { "no maximum given", std::string(23, '9'), money, std::nullopt, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(typedQuantityFault(c.text, c.quantity, c.maximum), c.fault);
    }
}

}
