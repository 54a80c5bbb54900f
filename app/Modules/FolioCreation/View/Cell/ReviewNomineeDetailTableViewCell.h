// ReviewNomineeDetailTableViewCell.h - the nominees of the folio review.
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

/// Up to three nominees with their shares; a single row "NA" without any. With no view model the cell is left as it was.
class ReviewNomineeDetailTableViewCell : public ui::TableViewCell {
public:
    ReviewNomineeDetailTableViewCell();
    explicit ReviewNomineeDetailTableViewCell(ui::Coder const& coder);
    ~ReviewNomineeDetailTableViewCell() override;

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
