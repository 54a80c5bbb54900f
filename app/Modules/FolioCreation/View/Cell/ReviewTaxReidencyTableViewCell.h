// ReviewTaxReidencyTableViewCell.h - the foreign tax residencies of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace ui {
class StackView;
}

namespace plenwick {

class DarkContentLabel;
class LightContentLabel;

/// Up to four residencies by country, one row each; a single row "NA" without any. With no view model the cell is left as it was.
class ReviewTaxReidencyTableViewCell : public ui::TableViewCell {
public:
    ReviewTaxReidencyTableViewCell();
    explicit ReviewTaxReidencyTableViewCell(ui::Coder const& coder);
    ~ReviewTaxReidencyTableViewCell() override;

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
