/*
 * Shows the holdings of one folio on the base screen's paging and opens the transaction chooser
 * for a row. Binding gives each cell its row number, as the button's tag, and this screen as its
 * delegate. A tap comes back to transactButtonTapped with that number, which is looked up in the
 * rows held at that moment.
 */
#include "app/Modules/MyFolio/View/MyFolioDetailViewController.h"

#include "app/Modules/FAB/View/SelectTransactionViewController.h"
#include "app/Modules/MyFolio/View/MyFolioDetailTableCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

MyFolioDetailViewController::MyFolioDetailViewController() = default;
MyFolioDetailViewController::~MyFolioDetailViewController() = default;

std::string MyFolioDetailViewController::title() const
{
    return "Folio No. " + viewModel.selectedFolioNumber.value_or("");
}

void MyFolioDetailViewController::bindRows()
{
    // Captured weakly because the binding lives in this screen's own disposeBag; a strong pointer
    // there would keep the screen alive through itself.
    auto self = selfAs<MyFolioDetailCellDelegate>();
    tableView->rx()
        .items<MyFolioDetailTableCell>(viewModel.pages()->rows(), "MyFolioDetailTableCell",
            [self = std::weak_ptr(self)](int row, MyFolioDetailCellViewModel const& holding, MyFolioDetailTableCell& cell) {
                cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
                // Set on each configuration, since a reused cell still carries the tag of its
                // former row.
                cell.transactButton->tag = row;
                cell.delegate = self;
                cell.configCell(holding);
                cell.layoutIfNeeded();
            })
        .disposed(disposeBag);
}

void MyFolioDetailViewController::transactButtonTapped(int index)
{
    auto const& rows = viewModel.pages()->currentRows();
    // The rows may have changed since the cell was configured: with 3 rows, only 0 to 2 go on.
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return;
    auto* navigation = navigationController();
    auto chooser = instantiate<SelectTransactionViewController>(AppStoryboard::fab);
    if (!chooser || !navigation)
        return;
    auto const& holding = rows[static_cast<size_t>(index)].modelObj;
    // A holding without actions still opens the chooser, with an empty list.
    chooser->transactStringArray = holding && holding->actionsArray ? *holding->actionsArray : std::vector<std::string> {};
    chooser->folioNumber = viewModel.selectedFolioNumber;
    chooser->schemeCode = holding ? holding->schemeCode : std::nullopt;
    auto stack = std::make_shared<ui::NavigationController>(chooser);
    stack->setNavigationBarHidden(true);
    navigation->present(stack, true);
}

void MyFolioDetailViewController::topUpButtonClicked(int) { }

}
