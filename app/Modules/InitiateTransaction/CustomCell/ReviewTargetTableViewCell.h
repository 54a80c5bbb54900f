// ReviewTargetTableViewCell.h - the target scheme row of a review.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeCellViewModel.h"
#include "platform/ui/TableViewCell.h"

#include <optional>
#include <string>

namespace ui {
class StackView;
class Label;
}

namespace plenwick {

class DarkContentLabel;
class LightContentLabel;

/// A review row: the nib holds the captions; configuring fills the values. With no view model
/// the cell is left as it was; an absent value shows as an empty text.
class ReviewTargetTableViewCell : public ui::TableViewCell {
public:
    ReviewTargetTableViewCell();
    explicit ReviewTargetTableViewCell(ui::Coder const& coder);
    ~ReviewTargetTableViewCell() override;

    LightContentLabel* targetSchemeText = nullptr;
    DarkContentLabel* targetSchemeLabel = nullptr;
    DarkContentLabel* invesmentOptionLabel = nullptr;
    DarkContentLabel* dividentOptionLabel = nullptr;
    ui::StackView* dividentOptionView = nullptr;

    /// The investment option capitalised ("DIVIDEND" shows as Dividend).
    void configureCell(std::optional<TargetSchemeCellViewModel> const& viewModel);
    /// The investment option as the model holds it.
    void configureCellForSTP(std::optional<STPTargetSchemeCellViewModel> const& viewModel);
    /// A flex-index target always reads "Growth", with no dividend row.
    void configureCellForFlexIndex(std::optional<PurchaseSchemeCellViewModel> const& viewModel);
};

}
