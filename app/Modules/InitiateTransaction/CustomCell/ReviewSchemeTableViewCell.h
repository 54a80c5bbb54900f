// ReviewSchemeTableViewCell.h - the purchase scheme row of the purchase review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeCellViewModel.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewSchemeTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    DarkContentLabel* folioLabel = nullptr;
    DarkContentLabel* schemeNameLabel = nullptr;
    DarkContentLabel* invesmentOptionLabel = nullptr;
    DarkContentLabel* dividentOptionLabel = nullptr;
    DarkContentLabel* investmentAmountLabel = nullptr;
    ui::StackView* dividentOptionView = nullptr;

    /// A dividend scheme reads "Re-Invest" for "Y" and "Payout" for any other code.
    void configureCellFor(std::optional<PurchaseSchemeCellViewModel> const& viewModel);
};

}
