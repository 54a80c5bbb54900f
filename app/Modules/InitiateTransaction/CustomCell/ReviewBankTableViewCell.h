// ReviewBankTableViewCell.h - the payout bank row of the redemption and SWP reviews.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

// A row that shows one bank account; its owner picks one of the two configure methods by the kind
// of redemption. Both fill the bank's name, account number and IFSC alike.
class ReviewBankTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<DarkContentLabel> bankNameLabel { this, "bankNameLabel" };
    ui::Outlet<DarkContentLabel> accountNumberLabel { this, "accountNumberLabel" };
    ui::Outlet<DarkContentLabel> ifscLabel { this, "ifscLabel" };
    ui::Outlet<DarkContentLabel> payoutLabel { this, "payoutLabel" };
    // Hidden as a whole for an instant redemption, where `payoutLabel` is not written.
    ui::Outlet<ui::StackView> payoutStackView { this, "payoutStackView" };

    // Also writes the bank's payout description, empty when there is none.
    void configureCellFor(std::optional<BankViewModel> const& viewModel);
    /// The same without the payout row.
    void configureCellForInstantRedeem(std::optional<BankViewModel> const& viewModel);
};

}
