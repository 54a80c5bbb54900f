// ReviewNomineeDetailTableViewCell.h - the nominees of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "platform/ui/Outlet.h"

#include <optional>

namespace plenwick {

/// Up to three nominees with their shares, a group of two rows each; a single row "NA" without
/// any.
class ReviewNomineeDetailTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    // Goes to showListRows with the caption "First Nominee Name", the only title the cell hands
    // over.
    ui::Outlet<LightContentLabel> nomineeName1TitleLabel1 { this, "nomineeName1TitleLabel1" };
    // The three names are filled by position: the list's entry 0 goes here, entry 1 to the second
    // label, entry 2 to the third. Entries after that have no label.
    ui::Outlet<DarkContentLabel> nomineeName1Label { this, "nomineeName1Label" };
    ui::Outlet<DarkContentLabel> nomineeName2Label { this, "nomineeName2Label" };
    ui::Outlet<DarkContentLabel> nomineeName3Label { this, "nomineeName3Label" };
    // Share texts come from the view model's three accessors, in the same order as the names.
    ui::Outlet<DarkContentLabel> allocation1Label { this, "allocation1Label" };
    ui::Outlet<DarkContentLabel> allocation2Label { this, "allocation2Label" };
    ui::Outlet<DarkContentLabel> allocation3Label { this, "allocation3Label" };
    ui::Outlet<ui::StackView> firstAllocatedProportionView { this, "firstAllocatedProportionView" };
    // These groups are passed in order, so each must hold the name and share of its own position.
    ui::Outlet<ui::StackView> nominee1View { this, "nominee1View" };
    ui::Outlet<ui::StackView> nominee2View { this, "nominee2View" };
    ui::Outlet<ui::StackView> nominee3View { this, "nominee3View" };

    // The name and share labels are used without a null test, so they must be connected before
    // this is called with a view model.
    void configureCellFor(std::optional<NomineeDetailCellViewModel> const& viewModel);
};

}
