// FixtureYears.h - fixture dates written relative to the server's day.
#pragma once

#include "platform/json/DictFwd.h"

#include <chrono>
#include <string>

namespace server {

/// The text with each "{year+N}" ("{year-N}", "{year}") made the year N on from `year`:
/// "31-Dec-{year+3}" reads "31-Dec-2029" in 2026. Any other braces are left as they are.
std::string withYears(std::string text, std::chrono::year year);

/// Every text of the fixture with its years filled in from the server's day, so that a running
/// plan's end or a mandate's expiry stays as far ahead whatever day the server starts on.
void fillInYears(Dict& fixture, std::chrono::sys_days today);

}
