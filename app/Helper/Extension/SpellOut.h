// SpellOut.h - an amount in words, as the line under an amount field shows it.
#pragma once

#include <string>
#include <string_view>

namespace plenwick {

class ValidationResult;

/// The typed amount in Indian English words, each word capitalised, then " Rupees Only":
/// "150000" gives "One Lakh Fifty Thousand Rupees Only", "25.5" gives
/// "Twenty-Five Point Five Rupees Only". Spelt from the digits as typed, however many: no
/// rounding through a number type. Text that is no plain decimal number, or has a sign,
/// gives "".
std::string spellOutStyle(std::string_view text);

/// The words under an amount field: `text` spelt out (`spellOutStyle`) only when the page takes
/// it (`result` is valid), so that a refused amount is never read back as if it would be sent.
/// "" for an empty, refused or still checked amount. Every amount page shows its words through this.
std::string spellOutTaken(std::string_view text, ValidationResult const& result);

/// Each word's first letter upper case and the rest lower case; blanks and hyphens start
/// a new word ("twenty-five" gives "Twenty-Five").
std::string capitalized(std::string_view text);

}
