// ReviewSchemeTableViewCell.h - the purchase scheme row of the purchase review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeCellViewModel.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewSchemeTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<DarkContentLabel> folioLabel { this, "folioLabel" };
    ui::Outlet<DarkContentLabel> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<DarkContentLabel> invesmentOptionLabel { this, "invesmentOptionLabel" };
    ui::Outlet<DarkContentLabel> dividentOptionLabel { this, "dividentOptionLabel" };
    ui::Outlet<DarkContentLabel> investmentAmountLabel { this, "investmentAmountLabel" };
    ui::Outlet<ui::StackView> dividentOptionView { this, "dividentOptionView" };

    /// A dividend scheme reads "Re-Invest" for "Y" and "Payout" for any other code.
    void configureCellFor(std::optional<PurchaseSchemeCellViewModel> const& viewModel);
};

}
