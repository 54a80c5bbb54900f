/*
 * Lists the investor's folios and opens the holdings of the one tapped. The rows of a reply go
 * into dataSource, which feeds the table and is also where selectedView finds the folio number, so
 * a tapped index and its row come from the same list. First load and Retry both run through
 * listFolios, which ends in rows, a no-records view, or an error view with a toast.
 */
#include "app/Modules/MyFolio/View/MyFolioViewController.h"

#include "app/CustomViews/ListEmptyStates.h"
#include "app/Helper/Constants.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/MyFolio/DataController/MyFolioDataController.h"
#include "app/Modules/MyFolio/View/MyFolioDetailViewController.h"
#include "app/Modules/MyFolio/View/MyFolioTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

MyFolioViewController::MyFolioViewController()
    : API(std::make_shared<MyFolioDataController>())
{
}

MyFolioViewController::~MyFolioViewController()
{
    // The request's callbacks use this screen, so it is ended here, before the members they touch
    // are destroyed.
    request_.dispose();
}

void MyFolioViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    folioListTableView->rx()
        .items<MyFolioTableViewCell>(dataSource.asObservable(), "MyFolioTableViewCell",
            [](int, MyFolioCellViewModel const& row, MyFolioTableViewCell& cell) {
                cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
                cell.configCell(row);
            })
        .disposed(disposeBag);
    folioListTableView->rx().itemSelected().subscribe([this](ui::IndexPath indexPath) { selectedView(indexPath.row); }).disposed(disposeBag);
    folioListTableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    listFolios();
}

void MyFolioViewController::listFolios()
{
    removeNoRecordView();
    request_.setDisposable(trackRequest(viewModel.myFolioList(API), viewModel.activity).subscribe(
        [this](MyFolioRowsReply const& reply) {
            auto const& [success, message, rows] = reply;
            // A failure leaves dataSource alone, so rows listed earlier stay in place under the
            // error view.
            if (!success) {
                showFailure(message);
                return;
            }
            // Set for an empty list too, which clears the rows of an earlier reply before the
            // no-records view goes up.
            if (rows)
                dataSource.setValue(*rows);
            // An empty list says there are no folios, as a reply without one does.
            if (rows && !rows->empty())
                return;
            addNoRecordsFoundView(*this, "No Folios found");
        },
        [this](std::exception_ptr error) {
            showFailure(rx::localizedDescription(error));
        }));
}

// Serves both a reply that reports failure and an error of the stream itself, so either one offers
// Retry.
void MyFolioViewController::showFailure(std::string const& message)
{
    addErrorView(*this, message, weakCall(&MyFolioViewController::retryActionTapped));
    showToastMessage(message);
}

void MyFolioViewController::selectedView(int index)
{
    // Works on a copy of the rows, and an index outside it is ignored: with 3 rows, index 3 opens
    // nothing.
    auto const rows = dataSource.value();
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return;
    auto holdings = instantiate<MyFolioDetailViewController>(AppStoryboard::myFolio);
    auto* navigation = navigationController();
    if (!holdings || !navigation)
        return;
    // Set before the push, because the holdings screen builds its title from the number once, when
    // its view loads.
    holdings->viewModel.selectedFolioNumber = rows[static_cast<size_t>(index)].folioNumber;
    navigation->pushViewController(holdings, true);
}

void MyFolioViewController::removeNoConnectionView()
{
    removeErrorViews(*this);
}

void MyFolioViewController::retryActionTapped()
{
    // Taken down before asking again, so that a second failure puts up its own view and keeps it.
    removeNoConnectionView();
    listFolios();
}

void MyFolioViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
