/*
 * Shows one asset class from a view model handed over beforehand. On load the table is first bound
 * to `dataSource`, then `setupView` fills the labels, the colours and that variable, which brings
 * the rows into the table. Without a view model the labels keep their texts and the table stays
 * empty.
 */
#include "app/Modules/Dashboard/View/AumDetailsViewController.h"

#include "app/CustomViews/PageHeadingLabel.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

TopSchemeTableViewCell::~TopSchemeTableViewCell() = default;

void TopSchemeTableViewCell::configureCell(TopSchemeCellViewModel const& cellVM)
{
    titleLabel->setText(cellVM.topSchemeModelObj.schemeName.value_or(""));
    amountLabel->setText(rupeesShortest(cellVM.topSchemeModelObj.totalAmount));
}

AumDetailsViewController::AumDetailsViewController() = default;
AumDetailsViewController::~AumDetailsViewController() = default;

void AumDetailsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    tableView->rx()
        .items<TopSchemeTableViewCell>(dataSource.asObservable(), "TopSchemeTableViewCell",
            [](int, TopSchemeCellViewModel const& row, TopSchemeTableViewCell& cell) { cell.configureCell(row); })
        .disposed(disposeBag);
    setupView();
}

void AumDetailsViewController::setupView()
{
    // Rows take their height from their content; 58 only stands in until a row is measured.
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->estimatedRowHeight = 58;
    tableView->setTableFooterView(std::make_shared<ui::View>());
    if (!viewModel)
        return;
    amountLabel->setText(rupeesShortest(viewModel->aumModel.amount));
    percentLabel->setText(viewModel->percentStr());
    titleLabel->setText(aumClassName(viewModel->aumType()));
    // These three views share the class's colour; one that the scene lacks is passed over.
    for (auto* band : { headerView.get(), navBarView.get(), statusView.get() })
        if (band)
            band->setBackgroundColor(color(viewModel->aumType()));
    dataSource.setValue(viewModel->cellVMs());
    headerLabel->setText(viewModel->titleWithCount());
}

void AumDetailsViewController::backTapped()
{
    // Outside a navigation stack there is nothing to pop, and the tap does nothing.
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
