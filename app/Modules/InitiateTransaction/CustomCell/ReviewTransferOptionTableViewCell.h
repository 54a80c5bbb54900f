// ReviewTransferOptionTableViewCell.h - the instalment or transfer option row of the SIP, STP and SWP reviews.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipTransferOptionCellViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionCellViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionCellViewModel.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewTransferOptionTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    // The rows that hide, and the values, top to bottom.
    ui::Outlet<ui::StackView> typeView { this, "typeView" };
    ui::Outlet<ui::StackView> amountView { this, "amountView" };
    ui::Outlet<ui::StackView> dayOfTransaferView { this, "dayOfTransaferView" };
    ui::Outlet<ui::StackView> endDateView { this, "endDateView" };
    ui::Outlet<ui::StackView> installmentView { this, "installmentView" };
    ui::Outlet<DarkContentLabel> typeLabel { this, "typeLabel" };
    ui::Outlet<DarkContentLabel> frequenceLabel { this, "frequenceLabel" };
    ui::Outlet<DarkContentLabel> amountLabel { this, "amountLabel" };
    ui::Outlet<DarkContentLabel> dayOfTransferLabel { this, "dayOfTransferLabel" };
    ui::Outlet<DarkContentLabel> startDateLabel { this, "startDateLabel" };
    ui::Outlet<DarkContentLabel> endDateLabel { this, "endDateLabel" };
    ui::Outlet<DarkContentLabel> installmentLabel { this, "installmentLabel" };

    /// A daily plan shows its instalments and no end date; a weekly one its day of transfer.
    void configureCellFor(std::optional<STPTransferOptionCellViewModel> const& viewModel);
    /// No type, instalments or day; the end-date row keeps its state.
    void configureCellFor(std::optional<SipTransferOptionCellViewModel> const& viewModel);
    /// No instalments or day; the end-date row keeps its state.
    void configureCellFor(std::optional<SWPTransferOptionCellViewModel> const& viewModel);
};

}
