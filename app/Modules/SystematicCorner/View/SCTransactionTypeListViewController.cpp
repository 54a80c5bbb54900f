/*
 * Lists the plan kinds and opens a plan list for the one tapped. viewDidLoad fills dataSource,
 * binds it to the table and then listens for selections. A selection passes its row number to
 * selectedView, which looks the kind up in the same dataSource and pushes a new screen, so the
 * table must show the kinds in dataSource's order.
 */
#include "app/Modules/SystematicCorner/View/SCTransactionTypeListViewController.h"

#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"
#include "app/Modules/SystematicCorner/View/SCListViewController.h"
#include "app/Modules/SystematicCorner/ViewModel/SCTransactionTypeListViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

SCTransactionTypeListViewController::SCTransactionTypeListViewController() = default;
SCTransactionTypeListViewController::~SCTransactionTypeListViewController() = default;

void SCTransactionTypeListViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Filled first, as the binding below dereferences it.
    dataSource.emplace(SCTransactionTypeListViewModel::sysCornerTransTypeList());
    bindTransactTypes(*tableView, dataSource->asObservable()).disposed(disposeBag);
    tableSelectionBinding();
}

void SCTransactionTypeListViewController::tableSelectionBinding()
{
    tableView->rx().itemSelected().subscribe([this](ui::IndexPath indexPath) { selectedView(indexPath.row); }).disposed(disposeBag);
}

void SCTransactionTypeListViewController::selectedView(int index)
{
    if (!dataSource)
        return;
    auto kinds = dataSource->value();
    if (index < 0 || static_cast<size_t>(index) >= kinds.size())
        return;
    auto* navigation = navigationController();
    auto list = instantiate<SCListViewController>(AppStoryboard::systematicCorner);
    if (!list || !navigation)
        return;
    // Set before the push: the list reads it as it loads, for its title and its requests, and
    // without it would show an empty title and ask for "ALL".
    list->transactType = kinds[static_cast<size_t>(index)];
    navigation->pushViewController(list, true);
}

void SCTransactionTypeListViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
