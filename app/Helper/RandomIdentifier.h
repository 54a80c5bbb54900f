// RandomIdentifier.h - identifiers the app makes up itself.
#pragma once

#include <string>

namespace plenwick {

/// A random (version 4) UUID in its standard upper-case form: 36 characters, hexadecimal in
/// groups of 8, 4, 4, 4 and 12.
std::string makeRandomIdentifier();

}
