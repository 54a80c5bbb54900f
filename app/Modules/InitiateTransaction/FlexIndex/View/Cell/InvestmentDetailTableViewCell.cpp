/*
 * Puts the texts supplied by a view model into the outlets of one review row, with no arithmetic
 * or formatting of its own.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/View/Cell/InvestmentDetailTableViewCell.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"

namespace plenwick {

InvestmentDetailTableViewCell::InvestmentDetailTableViewCell() = default;
InvestmentDetailTableViewCell::InvestmentDetailTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
InvestmentDetailTableViewCell::~InvestmentDetailTableViewCell() = default;

void InvestmentDetailTableViewCell::configureCell(std::optional<FlexIndexInvestmentCellViewModel> const& viewModel)
{
    // Returning here leaves a dequeued cell's former texts in place, so code that reuses cells has
    // to pass a view model to replace them.
    if (!viewModel)
        return;
    // Skips an outlet that is not connected, and is generic so that one helper serves both labels
    // and text fields.
    auto set = [](auto& view, std::string const& text) {
        if (view)
            view->setText(text);
    };
    set(typeLabel, viewModel->modeText());
    set(investmentModeLabel, viewModel->modeText());
    set(amountLabel, viewModel->amountText());
    set(firstPercentTextField, viewModel->firstPercentStr());
    set(secondPercentTextField, viewModel->secondPercentStr());
    set(thirdPercentTextField, viewModel->thirdPercentStr());
    set(fourthPercentTextField, viewModel->fourthPercentStr());
    set(firstValueTextField, viewModel->firstAmount());
    set(secondValueTextField, viewModel->secondAmount());
    set(thirdValueTextField, viewModel->thirdAmount());
    set(fourthValueTextField, viewModel->fourthAmount());
}

}
