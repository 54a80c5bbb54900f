// ReviewTransferOptionTableViewCell.h - the instalment or transfer option row of the SIP, STP and SWP reviews.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipTransferOptionCellViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionCellViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionCellViewModel.h"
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
class ReviewTransferOptionTableViewCell : public ui::TableViewCell {
public:
    ReviewTransferOptionTableViewCell();
    explicit ReviewTransferOptionTableViewCell(ui::Coder const& coder);
    ~ReviewTransferOptionTableViewCell() override;

    ui::StackView* amountView = nullptr;
    ui::StackView* installmentView = nullptr;
    DarkContentLabel* amountLabel = nullptr;
    DarkContentLabel* startDateLabel = nullptr;
    DarkContentLabel* endDateLabel = nullptr;
    DarkContentLabel* typeLabel = nullptr;
    DarkContentLabel* frequenceLabel = nullptr;
    DarkContentLabel* installmentLabel = nullptr;
    ui::StackView* typeView = nullptr;
    ui::StackView* dayOfTransaferView = nullptr;
    DarkContentLabel* dayOfTransferLabel = nullptr;
    ui::StackView* endDateView = nullptr;

    /// A daily plan shows its instalments and no end date; a weekly one its day of transfer.
    void configureCellFor(std::optional<STPTransferOptionCellViewModel> const& viewModel);
    /// No type, instalments or day; the end-date row keeps its state.
    void configureCellFor(std::optional<SipTransferOptionCellViewModel> const& viewModel);
    /// No instalments or day; the end-date row keeps its state.
    void configureCellFor(std::optional<SWPTransferOptionCellViewModel> const& viewModel);
};

}
