#include "app/Helper/Extension/SpellOut.h"

#include "app/Helper/Extension/DecimalText.h"

#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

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

std::string spellOutStyle(std::string_view text)
{
    // An amount is typed without a sign; "-50" is no amount, not "Minus Fifty".
    bool const hasSign = !text.empty() && (text.front() == '-' || text.front() == '+');
    auto amount = hasSign ? std::nullopt : readDecimal(text);
    auto const* formatter = indianSpellOut();
    if (!amount || !formatter)
        return {};
    icu::UnicodeString words;
    formatter->format(*amount, words);
    std::string result;
    words.toUTF8String(result);
    return capitalized(result) + " Rupees Only";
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

}
