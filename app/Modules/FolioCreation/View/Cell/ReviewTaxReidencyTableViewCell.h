// ReviewTaxReidencyTableViewCell.h - the foreign tax residencies of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"

#include <optional>

namespace plenwick {

/// Up to four residencies by country, one row each; a single row "NA" without any.
class ReviewTaxReidencyTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    LightContentLabel* taxResidencyTitleLabel1 = nullptr;
    DarkContentLabel* taxReidency1Label = nullptr;
    DarkContentLabel* taxReidency2Label = nullptr;
    DarkContentLabel* taxReidency3Label = nullptr;
    DarkContentLabel* taxReidency4Label = nullptr;
    ui::StackView* taxReidency1View = nullptr;
    ui::StackView* taxReidency2View = nullptr;
    ui::StackView* taxReidency3View = nullptr;
    ui::StackView* taxReidency4View = nullptr;

    void configureCellFor(std::optional<TaxResidencyDetailCellViewModel> const& viewModel);
};

}
