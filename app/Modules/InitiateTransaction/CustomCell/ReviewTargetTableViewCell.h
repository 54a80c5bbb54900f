// ReviewTargetTableViewCell.h - the target scheme row of a review.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeCellViewModel.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewTargetTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<LightContentLabel> targetSchemeText { this, "targetSchemeText" };
    ui::Outlet<DarkContentLabel> targetSchemeLabel { this, "targetSchemeLabel" };
    ui::Outlet<DarkContentLabel> invesmentOptionLabel { this, "invesmentOptionLabel" };
    ui::Outlet<DarkContentLabel> dividentOptionLabel { this, "dividentOptionLabel" };
    ui::Outlet<ui::StackView> dividentOptionView { this, "dividentOptionView" };

    /// The investment option capitalised ("DIVIDEND" shows as Dividend).
    void configureCell(std::optional<TargetSchemeCellViewModel> const& viewModel);
    /// The investment option as the model holds it.
    void configureCellForSTP(std::optional<STPTargetSchemeCellViewModel> const& viewModel);
    /// A flex-index target always reads "Growth", with no dividend row.
    void configureCellForFlexIndex(std::optional<PurchaseSchemeCellViewModel> const& viewModel);
};

}
