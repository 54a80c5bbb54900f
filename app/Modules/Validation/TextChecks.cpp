/*
 * Answers questions about the characters of UTF-8 text by converting it to ICU's UTF-16 strings
 * first. The character-kind tests walk code points through one shared loop, while `length` counts
 * what a reader sees as single characters. Where ICU reports an error, the functions fall back to
 * a simpler answer and do not report it to the caller.
 */
#include "app/Modules/Validation/TextChecks.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace plenwick::textChecks {

// The size is passed along, so the view needs no terminating null. ICU replaces malformed UTF-8
// with U+FFFD.
static icu::UnicodeString unicode(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Stops at the first code point that passes the test; empty text gives false. moveIndex32 steps
// over both halves of a surrogate pair, so a character outside the basic plane is tested once and
// whole.
template<class Test>
static bool anyCodePoint(std::string_view text, Test test)
{
    auto source = unicode(text);
    for (int32_t index = 0; index < source.length(); index = source.moveIndex32(index, 1)) {
        if (test(source.char32At(index)))
            return true;
    }
    return false;
}

// Uses the root locale, so the count does not vary with the device language. Without a break
// iterator it counts code points, which gives 2 for "e" plus a combining accent where the iterator
// gives 1.
size_t length(std::string_view text)
{
    auto source = unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return static_cast<size_t>(source.countChar32());
    characters->setText(source);
    size_t count = 0;
    // Each call returns the end of one more character, so the number of boundaries is the number
    // of characters; empty text is DONE at once and gives 0.
    for (auto boundary = characters->next(); boundary != icu::BreakIterator::DONE; boundary = characters->next())
        ++count;
    return count;
}

bool startsWithSpace(std::string_view text)
{
    // Looking at one byte is enough here, because in UTF-8 the byte 0x20 occurs only as U+0020.
    if (text.empty() || text.front() != ' ')
        return false;
    // A blank carrying a combining mark is another character.
    return length(text.substr(0, 1)) + length(text.substr(1)) == length(text);
}

bool containsWhitespace(std::string_view text)
{
    return anyCodePoint(text, [](UChar32 c) { return u_isUWhiteSpace(c); });
}

bool containsNonDigit(std::string_view text)
{
    return anyCodePoint(text, [](UChar32 c) { return u_charType(c) != U_DECIMAL_DIGIT_NUMBER; });
}

bool containsNonAlphanumeric(std::string_view text)
{
    // Marks count as allowed, so an accented letter written as a base letter and a combining
    // accent is not refused at its second code point.
    return anyCodePoint(text, [](UChar32 c) {
        auto mask = U_MASK(u_charType(c));
        return (mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) == 0;
    });
}

bool containsNonLetter(std::string_view text)
{
    return anyCodePoint(text, [](UChar32 c) { return (U_MASK(u_charType(c)) & (U_GC_L_MASK | U_GC_M_MASK)) == 0; });
}

bool patternFound(std::string_view pattern, std::string_view text, bool caseInsensitive)
{
    UErrorCode status = U_ZERO_ERROR;
    auto input = unicode(text); // the matcher keeps a reference to it
    icu::RegexMatcher matcher(unicode(pattern), input, caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0, status);
    if (U_FAILURE(status))
        return false;
    bool found = matcher.find(status);
    // The search itself can fail after a good compile, so its status is tested too; both failures
    // look like "no match" to the caller.
    return U_SUCCESS(status) && found;
}

bool canonicallyEqual(std::string_view first, std::string_view second)
{
    UErrorCode status = U_ZERO_ERROR;
    auto const* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return first == second;
    // NFD splits precomposed letters, so U+00E9 and "e" followed by U+0301 become the same
    // sequence before they are compared.
    auto a = nfd->normalize(unicode(first), status);
    auto b = nfd->normalize(unicode(second), status);
    return U_SUCCESS(status) ? a == b : first == second;
}

}
