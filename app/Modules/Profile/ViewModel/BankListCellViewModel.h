// BankListCellViewModel.h - one payout bank of a folio, as its row shows it.
#pragma once

#include <memory>
#include <string>

namespace plenwick {

class BankListModel;

/// Holds the folio record's own bank entry, not a copy: an IFSC code changed through the
/// IFSC update is what the row shows next.
struct BankListCellViewModel {
    std::shared_ptr<BankListModel> bankModel;

    /// "<index + 1>. <bank name or NA>", with " (Default)" for the folio's default bank.
    std::string bankNameWithIndex(int index) const;
};

}
