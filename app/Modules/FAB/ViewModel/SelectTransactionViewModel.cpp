/*
 * Decides which transaction kinds the chooser lists and in what order. One overload returns a
 * fixed menu, the other translates a holding's server names through a table. The position in the
 * result is the row number a tap is resolved by.
 */
#include "app/Modules/FAB/ViewModel/SelectTransactionViewModel.h"

#include <optional>
#include <string_view>
#include <utility>

namespace plenwick {

namespace {

// No server name gives flex STP, flex index, rollover or the SIP top-up. "Redeem" is the
// ordinary redemption, "REDEMPTION" the instant one.
constexpr std::pair<std::string_view, TransactType> serverNames[] = {
    { "SIP", TransactType::sip },
    { "Purchase", TransactType::purchase },
    { "STP", TransactType::stp },
    { "Switch", TransactType::switchTrans },
    { "Redeem", TransactType::redeem },
    { "SWP", TransactType::swp },
    { "DTP", TransactType::dtp },
    { "Change Dividend Option", TransactType::changeDivident },
    { "REDEMPTION", TransactType::instantRedeem },
};

// The comparison is exact, since letter case alone can separate two names: "redeem" matches
// nothing, while "Redeem" does.
std::optional<TransactType> kindOfServerName(std::string const& name)
{
    for (auto const& [serverName, kind] : serverNames) {
        if (serverName == name)
            return kind;
    }
    return std::nullopt;
}

}

// Reordering these entries reorders the rows; taps still open the right flow because the kind is
// read back from the same list.
std::vector<TransactType> SelectTransactionViewModel::transactionListDataArray() const
{
    return {
        TransactType::purchase,
        TransactType::sip,
        TransactType::switchTrans,
        TransactType::redeem,
        TransactType::stp,
        TransactType::flexSTP,
        TransactType::flexIndex,
        TransactType::swp,
        TransactType::dtp,
        TransactType::instantRedeem,
        TransactType::rollover,
        TransactType::changeDivident,
    };
}

std::vector<TransactType> SelectTransactionViewModel::transactionListDataArray(std::vector<std::string> const& from) const
{
    // ["SIP", "sip", "SIP"] gives two SIP rows, as the middle name is skipped. If no name is known
    // the result is empty, with no fallback to the full menu.
    std::vector<TransactType> kinds;
    for (auto const& name : from) {
        if (auto kind = kindOfServerName(name))
            kinds.push_back(*kind);
    }
    return kinds;
}

}
