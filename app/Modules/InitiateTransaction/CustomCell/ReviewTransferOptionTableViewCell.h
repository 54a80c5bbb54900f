// ReviewTransferOptionTableViewCell.h - the instalment or transfer option row of the SIP, STP and SWP reviews.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipTransferOptionCellViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionCellViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionCellViewModel.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewTransferOptionTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    // The rows that hide, and the values, top to bottom.
    ui::StackView *typeView = nullptr, *amountView = nullptr, *dayOfTransaferView = nullptr;
    ui::StackView *endDateView = nullptr, *installmentView = nullptr;
    DarkContentLabel *typeLabel = nullptr, *frequenceLabel = nullptr, *amountLabel = nullptr, *dayOfTransferLabel = nullptr;
    DarkContentLabel *startDateLabel = nullptr, *endDateLabel = nullptr, *installmentLabel = nullptr;

    /// A daily plan shows its instalments and no end date; a weekly one its day of transfer.
    void configureCellFor(std::optional<STPTransferOptionCellViewModel> const& viewModel);
    /// No type, instalments or day; the end-date row keeps its state.
    void configureCellFor(std::optional<SipTransferOptionCellViewModel> const& viewModel);
    /// No instalments or day; the end-date row keeps its state.
    void configureCellFor(std::optional<SWPTransferOptionCellViewModel> const& viewModel);
};

}
