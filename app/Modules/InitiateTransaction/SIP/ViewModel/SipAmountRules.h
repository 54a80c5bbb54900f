// SipAmountRules.h - the amount checks of a SIP instalment and of its top-up.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"

#include <string>

namespace plenwick {

/// Empty text: `empty`. An amount (not a percentage) that cannot be sent as typed or is above
/// `largestTypedAmount` fails with `typedQuantityFault`'s message. Then, first that applies: a
/// blank or line break, "Spaces are not allowed"; a letter, "Only numbers are allowed"; below the minimum (text that is no plain
/// number counts as 0), "Minimum amount should be ₹ <min>" or "Minimum percentage should be
/// <min>"; text that is no plain number, "Only numbers are allowed"; not a whole multiple,
/// "Amount should be multiple of <multiple>"; else success with no message.
ValidationResult validateSipAmount(std::string const& text, double minimumValue, double maltiplies, bool isPercentage);

/// Whether `value` is a whole multiple of `multiple`, on their decimal values (10.3 is a
/// multiple of 0.1). No value is a multiple of 0.
bool isDecimalMultiple(double value, double multiple);

}
