// ReviewIncomeDetailTableViewCell.h - the income part of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "platform/ui/Outlet.h"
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

    ui::Outlet<DarkContentLabel> taxStatusLabel { this, "taxStatusLabel" };
    ui::Outlet<DarkContentLabel> occupationLabel { this, "occupationLabel" };
    ui::Outlet<DarkContentLabel> annualIncomeLabel { this, "annualIncomeLabel" };
    ui::Outlet<DarkContentLabel> netWorthLabel { this, "netWorthLabel" };
    ui::Outlet<DarkContentLabel> netWorthDateLabel { this, "netWorthDateLabel" };
    ui::Outlet<ui::StackView> annualIncomeView { this, "annualIncomeView" };
    ui::Outlet<ui::StackView> netWorthView { this, "netWorthView" };
    ui::Outlet<ui::StackView> netWorthDateView { this, "netWorthDateView" };

    void configureCellFor(std::optional<IncomeDetailCellViewModel> const& viewModel);
};

}
