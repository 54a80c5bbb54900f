// SchemeAndBankListViewModel.h - a folio's instant-redemption list as picker and bank rows.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/SchemeAndBankListModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"

#include <vector>

namespace plenwick {

/// The rows are built afresh on each read; no list gives no rows.
struct SchemeAndBankListViewModel {
    SchemeAndBankListModel schemeAndBankListModel;

    std::vector<SchemeViewModel> schemeViewModels() const;
    std::vector<BankViewModel> bankViewModels() const;

    bool operator==(SchemeAndBankListViewModel const&) const = default;
};

}
