// ReviewBankTableViewCell.h - the payout bank row of the redemption and SWP reviews.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewBankTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    DarkContentLabel* bankNameLabel = nullptr;
    DarkContentLabel* accountNumberLabel = nullptr;
    DarkContentLabel* ifscLabel = nullptr;
    DarkContentLabel* payoutLabel = nullptr;
    ui::StackView* payoutStackView = nullptr;

    void configureCellFor(std::optional<BankViewModel> const& viewModel);
    /// The same without the payout row.
    void configureCellForInstantRedeem(std::optional<BankViewModel> const& viewModel);
};

}
