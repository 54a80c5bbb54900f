// SelectTransactionViewModel.h - the kinds of transaction the chooser offers.
#pragma once

#include "app/Helper/Enums/TransactType.h"

#include <string>
#include <vector>

namespace plenwick {

struct SelectTransactionViewModel {
    /// The twelve kinds the floating button offers, in row order (never the SIP top-up).
    std::vector<TransactType> transactionListDataArray() const;
    /// A holding's allowed actions, by the server's names, in the given order: each name that
    /// matches exactly (letter case counts) gives its kind, repeats included; others are skipped.
    std::vector<TransactType> transactionListDataArray(std::vector<std::string> const& from) const;
};

}
