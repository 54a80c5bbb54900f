// WebAddress.h - whether a configured text is an address a web page or share sheet can use.
#pragma once

#include <string>

namespace plenwick {

/// True for "http://" or "https://" (any letter case) followed by a host, with no blank or
/// control character anywhere.
bool isWebAddress(std::string const& text);

}
