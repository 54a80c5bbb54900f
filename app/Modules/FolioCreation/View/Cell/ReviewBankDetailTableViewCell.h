// ReviewBankDetailTableViewCell.h - the payout bank of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace plenwick {

class DarkContentLabel;

/// The bank, account type and payout by their shown names, the MICR, account number and IFSC. With no view model the cell is left as it was.
class ReviewBankDetailTableViewCell : public ui::TableViewCell {
public:
    ReviewBankDetailTableViewCell();
    explicit ReviewBankDetailTableViewCell(ui::Coder const& coder);
    ~ReviewBankDetailTableViewCell() override;

    DarkContentLabel* bankNameLabel = nullptr;
    DarkContentLabel* accTypeLabel = nullptr;
    DarkContentLabel* payoutMechanismLabel = nullptr;
    DarkContentLabel* micrNumerLabel = nullptr;
    DarkContentLabel* accNumberLabel = nullptr;
    DarkContentLabel* ifscLabel = nullptr;

    void configureCellFor(std::optional<BankDetailCellViewModel> const& viewModel);
};

}
