#include "app/Helper/Extension/SpellOut.h"

#include <gtest/gtest.h>

namespace {

using plenwick::capitalized;
using plenwick::spellOutStyle;

TEST(SpellOut, spellsAmountsInIndianEnglish)
{
    struct Case {
        char const* why;
        char const* text;
        char const* words;
    };
    Case const cases[] = {
        { "thousands", "1500", "One Thousand Five Hundred Rupees Only" },
        { "zero", "0", "Zero Rupees Only" },
        { "hyphenated tens", "25", "Twenty-Five Rupees Only" },
        { "lakh", "150000", "One Lakh Fifty Thousand Rupees Only" },
        { "crore", "12345678",
            "One Crore Twenty-Three Lakh Forty-Five Thousand Six Hundred Seventy-Eight Rupees Only" },
        { "decimals are read digit by digit", "1500.5", "One Thousand Five Hundred Point Five Rupees Only" },
        { "a zero after the point", "100.01", "One Hundred Point Zero One Rupees Only" },
        { "trailing point", "10.", "Ten Rupees Only" },
        { "leading and trailing zeros say nothing", "007.50", "Seven Point Five Rupees Only" },
        { "more digits than a double keeps, each spelt",
            "12345678901234567.1234567890123456789",
            "Twelve Quadrillion Three Hundred Forty-Five Trillion Sixty-Seven Thousand Eight Hundred Ninety Crore Twelve Lakh "
            "Thirty-Four Thousand Five Hundred Sixty-Seven Point One Two Three Four Five Six Seven Eight Nine Zero One Two "
            "Three Four Five Six Seven Eight Nine Rupees Only" },
        { "beyond the rules' words, still quadrillions", "1000000000000000001", "One Thousand Quadrillion One Rupees Only" },
        { "a sign is never sent, so never spelt", "-7", "" },
        { "nor a plus", "+7", "" },
        { "letters", "abc", "" },
        { "empty", "", "" },
        { "leading blank", " 100", "" },
        { "grouping comma", "1,500", "" },
        { "nan", "nan", "" },
        { "hexadecimal", "0x10", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(spellOutStyle(c.text), c.words);
    }
}

TEST(SpellOut, capitalisesEachWordAndLowersTheRest)
{
    EXPECT_EQ(capitalized("twenty-five"), "Twenty-Five");
    EXPECT_EQ(capitalized("oNE hUNDRED\tand  TEN"), "One Hundred\tAnd  Ten");
    EXPECT_EQ(capitalized(""), "");
    EXPECT_EQ(capitalized("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9") << "letters outside ASCII";
}

}
