// ReviewSourceTableViewCell.h - the source folio and scheme row of a review.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSchemeCellVM.h"
#include "platform/ui/TableViewCell.h"

#include <optional>
#include <string>

namespace ui {
class StackView;
class Label;
}

namespace plenwick {

class DarkContentLabel;
class GridHeadingLabel;
class LightContentLabel;

/// A review row: the nib holds the captions; configuring fills the values. With no view model
/// the cell is left as it was; an absent value shows as an empty text.
class ReviewSourceTableViewCell : public ui::TableViewCell {
public:
    ReviewSourceTableViewCell();
    explicit ReviewSourceTableViewCell(ui::Coder const& coder);
    ~ReviewSourceTableViewCell() override;

    GridHeadingLabel* sourceDetailHeader = nullptr;
    LightContentLabel* sourceSchemeTitle = nullptr;
    DarkContentLabel* folioNumberLabel = nullptr;
    DarkContentLabel* sourceSchemLabel = nullptr;

    /// Heading and caption are the review screen's to set.
    void configureCellFor(std::optional<SourceSchemeViewModel> const& viewModel);
    void configureCellFor(std::optional<InstantRedeemSchemeCellVM> const& viewModel);
};

}
