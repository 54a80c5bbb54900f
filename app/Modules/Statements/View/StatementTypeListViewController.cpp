/*
 * Shows the statement kinds as table rows and pushes the request form for the one tapped.
 * viewDidLoad fills dataSource, registers the cell, binds the rows and then listens for taps; a
 * tap's row number indexes the same list the rows are drawn from. Both subscriptions are kept in
 * disposeBag, so they last as long as the controller does.
 */
#include "app/Modules/Statements/View/StatementTypeListViewController.h"

#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"
#include "app/Modules/Statements/View/AccountStatementViewController.h"
#include "app/Modules/Statements/ViewModel/StatementTypeListViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

#include <string>

namespace plenwick {

StatementTypeListViewController::StatementTypeListViewController() = default;
StatementTypeListViewController::~StatementTypeListViewController() = default;

void StatementTypeListViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Must come before the row binding below, which reads through this optional; it is empty until
    // now.
    dataSource.emplace(StatementTypeListViewModel().createStatementsArray());
    static constexpr char const* cellIdentifier = "SelectTransactionTableViewCell";
    tableView->registerCell(cellIdentifier, []() -> std::shared_ptr<ui::TableViewCell> {
        if (auto cell = getView<SelectTransactionTableViewCell>())
            return cell;
        // Used when getView yields no cell, so the table gets one either way; the row binding
        // therefore tests titleLabel before writing to it.
        return std::make_shared<SelectTransactionTableViewCell>();
    });
    tableView->rx()
        .items<SelectTransactionTableViewCell>(dataSource->asObservable(), cellIdentifier,
            [](int, StatementsTypeEnum kind, SelectTransactionTableViewCell& cell) {
                if (cell.titleLabel)
                    cell.titleLabel->setText(std::string(plenwick::title(kind)));
            })
        .disposed(disposeBag);
    tableSelectionBinding();
}

void StatementTypeListViewController::tableSelectionBinding()
{
    // Held weakly because the subscription sits in the controller's own disposeBag: a strong
    // capture would form a cycle and neither would be freed.
    auto weak = weakSelfAs<StatementTypeListViewController>();
    tableView->rx()
        .itemSelected()
        .subscribe([weak](ui::IndexPath indexPath) {
            if (auto self = weak.lock())
                self->selectedView(indexPath.row);
        })
        .disposed(disposeBag);
}

void StatementTypeListViewController::selectedView(int index)
{
    if (!dataSource)
        return;
    auto kinds = dataSource->value();
    // The sign is tested first, as a negative index cast to size_t becomes huge. With five kinds,
    // rows 0 to 4 pass and 5 returns.
    if (index < 0 || static_cast<size_t>(index) >= kinds.size())
        return;
    auto request = instantiate<AccountStatementViewController>(AppStoryboard::statements);
    auto* navigation = navigationController();
    if (!request || !navigation)
        return;
    // Set before the push, so the form has its kind by the time it is shown.
    request->statementType = kinds[static_cast<size_t>(index)];
    navigation->pushViewController(request, true);
}

void StatementTypeListViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
