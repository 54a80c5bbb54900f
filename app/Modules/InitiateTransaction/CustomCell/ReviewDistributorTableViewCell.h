// ReviewDistributorTableViewCell.h - the distributor row of a review.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewDistributorTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Label* distributorOptionLabel = nullptr;
    DarkContentLabel* arnLabel = nullptr;
    DarkContentLabel* euinOptionLabel = nullptr;
    ui::StackView* arnView = nullptr;
    ui::StackView* euinView = nullptr;
    ui::StackView* subBrokerARNView = nullptr;
    ui::StackView* subBrokerCodeView = nullptr;
    DarkContentLabel* subBrokerARNLabel = nullptr;
    DarkContentLabel* subBrokerCodeLabel = nullptr;

    /// The sub-broker rows show only with a sub-broker ARN; its code alone does not count.
    void configureCellFor(std::optional<DistributorViewModel> const& viewModel);
};

}
