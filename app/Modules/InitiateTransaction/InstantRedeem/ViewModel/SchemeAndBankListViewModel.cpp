/*
 * Wraps each scheme and bank of a folio's list in its row type, in the list's order, so a row's
 * index is also its index in the model.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/SchemeAndBankListViewModel.h"

namespace plenwick {

std::vector<SchemeViewModel> SchemeAndBankListViewModel::schemeViewModels() const
{
    std::vector<SchemeViewModel> rows;
    // `value_or` returns a copy, which the loop keeps alive until it ends.
    for (auto const& scheme : schemeAndBankListModel.schemeModels.value_or(std::vector<SchemeModel> {}))
        rows.push_back({ scheme });
    return rows;
}

std::vector<BankViewModel> SchemeAndBankListViewModel::bankViewModels() const
{
    std::vector<BankViewModel> rows;
    for (auto const& bank : schemeAndBankListModel.bankModels.value_or(std::vector<BankModel> {}))
        rows.push_back({ bank });
    return rows;
}

}
