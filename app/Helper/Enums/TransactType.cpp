/*
 * Turns a transaction kind into three separate texts: one to show, one for lookups and one for the
 * plan list's filter. The functions share no state and do not call each other, so a new enumerator
 * needs a line in all three. Each switch has no default, which lets a compiler that warns about
 * unhandled enumerators point at a forgotten one. The results are views of string literals, which
 * live as long as the program, so a caller may keep them.
 */
#include "app/Helper/Enums/TransactType.h"

namespace plenwick {

std::string_view description(TransactType transactType)
{
    switch (transactType) {
    case TransactType::sip:
        return "Systematic Investment Plan";
    case TransactType::purchase:
        return "Purchase";
    case TransactType::swp:
        return "Systematic Withdrawal Advantage Plan";
    case TransactType::stp:
        return "Systematic Transfer Plan";
    case TransactType::dtp:
        return "Dividend Transfer Plan";
    case TransactType::switchTrans:
        return "Switch";
    case TransactType::sipTopUp:
        return "SIP Top Up";
    case TransactType::flexIndex:
        return "Flex Index";
    case TransactType::redeem:
        return "Redemption";
    case TransactType::instantRedeem:
        return "Instant Access Facility";
    case TransactType::flexSTP:
        return "Flex STP";
    case TransactType::rollover:
        return "Roll Over";
    case TransactType::changeDivident:
        return "Change Dividend Option";
    }
    // Reached only by a value that is no enumerator, such as a cast integer. The view is then
    // empty and its data pointer is null, so it cannot be passed on as a C string.
    return {};
}

// The spelling follows no single rule and cannot be derived from the enumerator: `switchTrans`
// gives "switch", `redeem` gives "redemption" and `flexIndex` gives "flex-index-enabled".
std::string_view value(TransactType transactType)
{
    switch (transactType) {
    case TransactType::sip:
        return "sip";
    case TransactType::purchase:
        return "purchase";
    case TransactType::swp:
        return "swp";
    case TransactType::stp:
        return "stp";
    case TransactType::dtp:
        return "dtp";
    case TransactType::switchTrans:
        return "switch";
    case TransactType::sipTopUp:
        return "";
    case TransactType::flexIndex:
        return "flex-index-enabled";
    case TransactType::redeem:
        return "redemption";
    case TransactType::instantRedeem:
        return "instantRedemption";
    case TransactType::flexSTP:
        return "flexStp";
    case TransactType::rollover:
        return "rollover";
    case TransactType::changeDivident:
        return "changeDivident";
    }
    return {};
}

// Not the upper-case form of `value`: `instantRedeem` is "instantRedemption" there and
// "INSTANTACCESSFACILITY" here, so neither text can be computed from the other.
std::string_view type(TransactType transactType)
{
    switch (transactType) {
    case TransactType::sip:
        return "SIP";
    case TransactType::purchase:
        return "PURCHASE";
    case TransactType::swp:
        return "SWP";
    case TransactType::stp:
        return "STP";
    case TransactType::dtp:
        return "DTP";
    case TransactType::switchTrans:
        return "SWITCH";
    case TransactType::sipTopUp:
        return "";
    case TransactType::flexIndex:
        return "FLEXINDEX";
    case TransactType::redeem:
        return "REDEMPTION";
    case TransactType::instantRedeem:
        return "INSTANTACCESSFACILITY";
    case TransactType::flexSTP:
        return "FLEXSTP";
    case TransactType::rollover:
        return "";
    case TransactType::changeDivident:
        return "Change Dividend Option";
    }
    return {};
}

}
