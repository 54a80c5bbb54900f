// FixtureYears.h - fixture dates written relative to the server's day.
#pragma once

#include "platform/json/DictFwd.h"

#include <chrono>
#include <string>

namespace server {

/// The text with each "{year+N}" ("{year-N}", "{year}"; N digits) made the year N on from
/// `year`: "31-Dec-{year+3}" reads "31-Dec-2029" in 2026. Throws std::runtime_error, in words
/// naming the text, for any other braces that begin with "year" in any case ("{year+}", "{YEAR}",
/// "{year" unclosed), a year outside 1900-9999, and a "dd-MMM-" date before it that the year
/// does not have ("29-Feb-{year+1}" in 2026). Other braces are left as they are.
std::string withYears(std::string const& text, std::chrono::year year);

/// Every text of the fixture with its years filled in from the server's day, so that a running
/// plan's end or a mandate's expiry stays as far ahead whatever day the server starts on. Throws
/// std::runtime_error naming the fixture and the text for a year `withYears` cannot fill in.
void fillInYears(Dict& fixture, std::chrono::sys_days today, std::string const& fixtureName);

}
