// ReviewTaxReidencyTableViewCell.h - the foreign tax residencies of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "platform/ui/Outlet.h"

#include <optional>

namespace plenwick {

/// Up to four residencies by country, one row each; a single row "NA" without any.
class ReviewTaxReidencyTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    // The first row's title, given to showListRows with the caption "Tax Residency Country 1".
    ui::Outlet<LightContentLabel> taxResidencyTitleLabel1 { this, "taxResidencyTitleLabel1" };
    // Each label takes the country at its own position in the list, and an entry without a country
    // name gives empty text. A fifth entry would have no label.
    ui::Outlet<DarkContentLabel> taxReidency1Label { this, "taxReidency1Label" };
    ui::Outlet<DarkContentLabel> taxReidency2Label { this, "taxReidency2Label" };
    ui::Outlet<DarkContentLabel> taxReidency3Label { this, "taxReidency3Label" };
    ui::Outlet<DarkContentLabel> taxReidency4Label { this, "taxReidency4Label" };
    // The rows are handed over in this order and must pair with the labels above, since the labels
    // are filled by the same index.
    ui::Outlet<ui::StackView> taxReidency1View { this, "taxReidency1View" };
    ui::Outlet<ui::StackView> taxReidency2View { this, "taxReidency2View" };
    ui::Outlet<ui::StackView> taxReidency3View { this, "taxReidency3View" };
    ui::Outlet<ui::StackView> taxReidency4View { this, "taxReidency4View" };

    // All four labels are used without a null test, so they must be connected first.
    void configureCellFor(std::optional<TaxResidencyDetailCellViewModel> const& viewModel);
};

}
