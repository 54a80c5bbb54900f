// ReviewDistributorTableViewCell.h - the distributor row of a review.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

// Configuring with a view model sets the hidden state of all four stack views in both directions,
// so a cell reused for another row gets back what an earlier one hid. The ARN and EUIN rows follow
// the through-distributor flag, while the two sub-broker rows follow the sub-broker ARN alone and
// do not ask that flag. Without a view model nothing is written.
class ReviewDistributorTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<ui::Label> distributorOptionLabel { this, "distributorOptionLabel" };
    ui::Outlet<DarkContentLabel> arnLabel { this, "arnLabel" };
    ui::Outlet<DarkContentLabel> euinOptionLabel { this, "euinOptionLabel" };
    ui::Outlet<ui::StackView> arnView { this, "arnView" };
    ui::Outlet<ui::StackView> euinView { this, "euinView" };
    ui::Outlet<ui::StackView> subBrokerARNView { this, "subBrokerARNView" };
    ui::Outlet<ui::StackView> subBrokerCodeView { this, "subBrokerCodeView" };
    ui::Outlet<DarkContentLabel> subBrokerARNLabel { this, "subBrokerARNLabel" };
    ui::Outlet<DarkContentLabel> subBrokerCodeLabel { this, "subBrokerCodeLabel" };

    /// The sub-broker rows show only with a sub-broker ARN; its code alone does not count.
    void configureCellFor(std::optional<DistributorViewModel> const& viewModel);
};

}
