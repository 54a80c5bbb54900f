// ReviewBankTableViewCell.h - the payout bank row of the redemption and SWP reviews.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"
#include "platform/ui/TableViewCell.h"

#include <optional>
#include <string>

namespace ui {
class StackView;
class Label;
}

namespace plenwick {

class DarkContentLabel;

/// A review row: the nib holds the captions; configuring fills the values. With no view model
/// the cell is left as it was; an absent value shows as an empty text.
class ReviewBankTableViewCell : public ui::TableViewCell {
public:
    ReviewBankTableViewCell();
    explicit ReviewBankTableViewCell(ui::Coder const& coder);
    ~ReviewBankTableViewCell() override;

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
