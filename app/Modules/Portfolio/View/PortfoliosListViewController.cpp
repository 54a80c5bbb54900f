/*
 * Binds the view model's rows to the table, one PortfolioTableCell per holding. The binding is
 * held by the dispose bag and lasts as long as that does.
 */
#include "app/Modules/Portfolio/View/PortfoliosListViewController.h"

#include "app/Modules/Portfolio/View/PortfolioTableCell.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

PortfoliosListViewController::PortfoliosListViewController() = default;
PortfoliosListViewController::~PortfoliosListViewController() = default;

void PortfoliosListViewController::bindRows()
{
    tableView->rx()
        .items<PortfolioTableCell>(viewModel.pages()->rows(), "PortfolioTableCell",
            [](int, MyFolioDetailCellViewModel const& holding, PortfolioTableCell& cell) {
                // These rows have no actions, so a tap should not highlight them.
                cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
                // The content is set before the layout pass, so the cell is laid out for this
                // holding.
                cell.configCell(holding);
                cell.layoutIfNeeded();
            })
        .disposed(disposeBag);
}

}
