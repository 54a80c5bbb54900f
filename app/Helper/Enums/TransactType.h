// TransactType.h - the transaction types the investor can start.
#pragma once

#include <string_view>

namespace plenwick {

enum class TransactType {
    sip,
    purchase,
    swp,
    stp,
    dtp,
    switchTrans,
    sipTopUp,
    flexIndex,
    redeem,
    instantRedeem,
    flexSTP,
    rollover,
    changeDivident,
};

/// The name shown to the investor ("Systematic Investment Plan").
std::string_view description(TransactType);
/// The kind as the server's lookups expect it: a URL path piece of the scheme endpoints and
/// the "transactionType" of folio-scheme lookups ("" for `sipTopUp`).
std::string_view value(TransactType);
/// The server's plan-kind code, sent as the plan list's type filter ("" for `sipTopUp` and
/// `rollover`).
std::string_view type(TransactType);

}
