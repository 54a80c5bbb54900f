// UpperCased.h - text in capitals, as PANs and names are sent and shown.
#pragma once

#include <string>

namespace plenwick {

/// Each ASCII letter upper case; every other byte (UTF-8 included) as it is.
std::string upperCased(std::string text);

}
