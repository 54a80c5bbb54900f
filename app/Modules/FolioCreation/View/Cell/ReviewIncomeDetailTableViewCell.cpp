/*
 * Fills the income part of the folio review and decides which of two alternatives is on show. The
 * texts are written first, for both alternatives, and the presence of an annual income then picks
 * the rows that stay visible. The net worth text comes from the view model, the others straight
 * from its model.
 */
#include "app/Modules/FolioCreation/View/Cell/ReviewIncomeDetailTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

ReviewIncomeDetailTableViewCell::ReviewIncomeDetailTableViewCell() = default;
ReviewIncomeDetailTableViewCell::ReviewIncomeDetailTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewIncomeDetailTableViewCell::~ReviewIncomeDetailTableViewCell() = default;

void ReviewIncomeDetailTableViewCell::configureCellFor(std::optional<IncomeDetailCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& income = viewModel->incomeDetailsModel;
    taxStatusLabel->setText(income.taxStatus.value_or(""));
    occupationLabel->setText(income.occupation.value_or(""));
    annualIncomeLabel->setText(income.annualIncome.value_or(""));
    netWorthLabel->setText(viewModel->netWorth());
    netWorthDateLabel->setText(income.netWorthDate.value_or(""));
    // Either the income slab or the net worth with its date.
    bool hasIncome = income.annualIncome.has_value();
    // All three rows are set on every call that has a view model, so a cell that showed net worth
    // before can turn back to income. The test is presence, not content: an annual income holding
    // "" still hides both net worth rows.
    annualIncomeView->setHidden(!hasIncome);
    netWorthView->setHidden(hasIncome);
    netWorthDateView->setHidden(hasIncome);
}

}
