// ReviewIncomeDetailTableViewCell.h - the income part of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace ui {
class StackView;
}

namespace plenwick {

class DarkContentLabel;

/// Tax status, occupation, and either the annual income or the net worth with its date. With no view model the cell is left as it was.
class ReviewIncomeDetailTableViewCell : public ui::TableViewCell {
public:
    ReviewIncomeDetailTableViewCell();
    explicit ReviewIncomeDetailTableViewCell(ui::Coder const& coder);
    ~ReviewIncomeDetailTableViewCell() override;

    DarkContentLabel* taxStatusLabel = nullptr;
    DarkContentLabel* occupationLabel = nullptr;
    DarkContentLabel* annualIncomeLabel = nullptr;
    DarkContentLabel* netWorthLabel = nullptr;
    DarkContentLabel* netWorthDateLabel = nullptr;
    ui::StackView* annualIncomeView = nullptr;
    ui::StackView* netWorthView = nullptr;
    ui::StackView* netWorthDateView = nullptr;

    void configureCellFor(std::optional<IncomeDetailCellViewModel> const& viewModel);
};

}
