// DeviceIdentification.h - how this installation identifies itself to the PIN requests.
#pragma once

#include <string>

namespace plenwick {

/// This installation's identifier for the app's vendor: 36 characters, upper-case hexadecimal
/// in groups of 8, 4, 4, 4 and 12. Made at random at the first use and kept in the settings
/// store, so it stays the same for the installation.
std::string identifierForVendor();

/// The "User-Agent" of the PIN requests: the deployment's prefix followed by the identifier.
/// A secret: never log it.
std::string deviceIdentificationValue();

}
