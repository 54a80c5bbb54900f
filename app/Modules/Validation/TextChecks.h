// TextChecks.h - character tests shared by the field rules.
#pragma once

#include <optional>
#include <string_view>

namespace plenwick::textChecks {

/// Characters as the investor sees them (extended grapheme clusters).
size_t length(std::string_view text);
/// The first character is a plain blank (U+0020).
bool startsWithSpace(std::string_view text);
/// Any Unicode white space, line ends included, anywhere.
bool containsWhitespace(std::string_view text);
/// Any character outside the Unicode decimal digits (not only 0-9).
bool containsNonDigit(std::string_view text);
/// Any character outside Unicode letters, marks and decimal digits.
bool containsNonAlphanumeric(std::string_view text);
/// Any character outside Unicode letters and marks.
bool containsNonLetter(std::string_view text);
/// Whether the ICU regular expression matches anywhere in the text; false when it does not
/// compile.
bool patternFound(std::string_view pattern, std::string_view text, bool caseInsensitive);
/// The same text under Unicode canonical equivalence ("é" precomposed or not).
bool canonicallyEqual(std::string_view first, std::string_view second);

}
