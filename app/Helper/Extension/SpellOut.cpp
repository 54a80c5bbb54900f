#include "app/Helper/Extension/SpellOut.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Modules/Validation/ValidationResult.h"

#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace plenwick {

// Building the rule set parses ICU's rule text, so each thread keeps one formatter
// (in practice only the main thread asks).
static icu::RuleBasedNumberFormat const* indianSpellOut()
{
    thread_local std::unique_ptr<icu::RuleBasedNumberFormat> formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("en_IN"), status);
        return U_FAILURE(status) ? nullptr : std::move(made);
    }();
    return formatter.get();
}

static std::string wordsOf(icu::RuleBasedNumberFormat const& formatter, int64_t number)
{
    icu::UnicodeString words;
    formatter.format(number, words);
    std::string result;
    words.toUTF8String(result);
    return result;
}

// Whole digits without leading zeros. The rules spell below 10^18 exactly from a 64-bit
// integer; above, the part beyond 15 digits counts quadrillions, as their own rule does.
static std::string wholeInWords(icu::RuleBasedNumberFormat const& formatter, std::string_view digits)
{
    constexpr size_t exact = 18;
    constexpr size_t quadrillion = 15;
    if (digits.size() <= exact) {
        int64_t number = 0;
        for (char digit : digits)
            number = number * 10 + (digit - '0');
        return wordsOf(formatter, number);
    }
    auto high = digits.substr(0, digits.size() - quadrillion);
    auto low = digits.substr(digits.size() - quadrillion);
    low.remove_prefix(std::min(low.find_first_not_of('0'), low.size()));
    auto words = wholeInWords(formatter, high) + " quadrillion";
    return low.empty() ? words : words + " " + wholeInWords(formatter, low);
}

std::string spellOutStyle(std::string_view text)
{
    // An amount is typed without a sign; "-50" is no amount, not "Minus Fifty". The words come
    // from the digits themselves: no number type could hold every amount that can be typed.
    auto const* formatter = indianSpellOut();
    if (!isPlainDecimal(text) || !formatter)
        return {};
    auto point = std::min(text.find('.'), text.size());
    auto whole = text.substr(0, point);
    auto fraction = text.substr(std::min(point + 1, text.size()));
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    fraction.remove_suffix(fraction.size() - std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
    auto words = wholeInWords(*formatter, whole.empty() ? "0" : whole);
    if (!fraction.empty()) {
        // Digit by digit after the point, as the rules spell a fraction.
        words += " point";
        for (char digit : fraction) {
            words += ' ';
            words += wordsOf(*formatter, digit - '0');
        }
    }
    return capitalized(words) + " Rupees Only";
}

std::string capitalized(std::string_view text)
{
    auto source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString result;
    bool startsWord = true;
    for (int32_t index = 0; index < source.length(); index = source.moveIndex32(index, 1)) {
        UChar32 c = source.char32At(index);
        if (u_isUWhiteSpace(c) || c == '-') {
            result.append(c);
            startsWord = true;
            continue;
        }
        result.append(startsWord ? u_toupper(c) : u_tolower(c));
        startsWord = false;
    }
    std::string utf8;
    result.toUTF8String(utf8);
    return utf8;
}

std::string spellOutTaken(std::string_view text, ValidationResult const& result)
{
    return result.isValid() ? spellOutStyle(text) : std::string();
}

}
