// ReviewNomineeDetailTableViewCell.h - the nominees of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"

#include <optional>

namespace plenwick {

/// Up to three nominees with their shares, a group of two rows each; a single row "NA" without
/// any.
class ReviewNomineeDetailTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    LightContentLabel* nomineeName1TitleLabel1 = nullptr;
    DarkContentLabel* nomineeName1Label = nullptr;
    DarkContentLabel* nomineeName2Label = nullptr;
    DarkContentLabel* nomineeName3Label = nullptr;
    DarkContentLabel* allocation1Label = nullptr;
    DarkContentLabel* allocation2Label = nullptr;
    DarkContentLabel* allocation3Label = nullptr;
    ui::StackView* firstAllocatedProportionView = nullptr;
    ui::StackView* nominee1View = nullptr;
    ui::StackView* nominee2View = nullptr;
    ui::StackView* nominee3View = nullptr;

    void configureCellFor(std::optional<NomineeDetailCellViewModel> const& viewModel);
};

}
