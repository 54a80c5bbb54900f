// DevicePin.h - what a device PIN is.
#pragma once

#include <string_view>

namespace plenwick {

/// Exactly four ASCII digits. Nothing else is saved or sent: a longer PIN could be saved but
/// never typed into the four boxes again.
bool isValidDevicePin(std::string_view pin);

}
