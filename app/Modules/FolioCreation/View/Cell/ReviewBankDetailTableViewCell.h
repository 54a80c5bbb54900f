// ReviewBankDetailTableViewCell.h - the payout bank of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "platform/ui/Outlet.h"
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

    ui::Outlet<DarkContentLabel> bankNameLabel { this, "bankNameLabel" };
    ui::Outlet<DarkContentLabel> accTypeLabel { this, "accTypeLabel" };
    ui::Outlet<DarkContentLabel> payoutMechanismLabel { this, "payoutMechanismLabel" };
    ui::Outlet<DarkContentLabel> micrNumerLabel { this, "micrNumerLabel" };
    ui::Outlet<DarkContentLabel> accNumberLabel { this, "accNumberLabel" };
    ui::Outlet<DarkContentLabel> ifscLabel { this, "ifscLabel" };

    void configureCellFor(std::optional<BankDetailCellViewModel> const& viewModel);
};

}
