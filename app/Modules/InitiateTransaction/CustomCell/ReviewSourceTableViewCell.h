// ReviewSourceTableViewCell.h - the source folio and scheme row of a review.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSchemeCellVM.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

// The base cell's header forward-declares the dark and light content labels but not this one,
// which an outlet below names.
class GridHeadingLabel;

class ReviewSourceTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<GridHeadingLabel> sourceDetailHeader { this, "sourceDetailHeader" };
    ui::Outlet<LightContentLabel> sourceSchemeTitle { this, "sourceSchemeTitle" };
    ui::Outlet<DarkContentLabel> folioNumberLabel { this, "folioNumberLabel" };
    ui::Outlet<DarkContentLabel> sourceSchemLabel { this, "sourceSchemLabel" };

    /// Heading and caption are the review screen's to set.
    void configureCellFor(std::optional<SourceSchemeViewModel> const& viewModel);
    // The overloads differ only in the optional's type, so a bare std::nullopt would be ambiguous;
    // a caller with no view model must pass an empty optional of one of the two types.
    void configureCellFor(std::optional<InstantRedeemSchemeCellVM> const& viewModel);
};

}
