/*
 * Checks a PIN's length as well as its digits, since all_of alone would accept an empty text.
 */
#include "app/Modules/UserPin/Model/DevicePin.h"

#include <algorithm>

namespace plenwick {

bool isValidDevicePin(std::string_view pin)
{
    return pin.size() == 4 && std::all_of(pin.begin(), pin.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}
