/*
 * Asks for the notifications when the view loads and shows them as table rows. A reply with a list
 * goes into dataSource, which drives the table; an empty list also adds a "No Records Found" view,
 * and a failure brings an error view and a toast. Retry clears the error views and takes the same
 * path again. Row heights are measured on a spare cell filled with the row's data.
 */
#include "app/Modules/Notifications/View/NotificationsViewController.h"

#include "app/CustomViews/ListEmptyStates.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/Helper/Constants.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/Notifications/DataController/NotificationsDataController.h"
#include "app/Modules/Notifications/View/NotificationsTableCell.h"
#include "platform/rx/Error.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

NotificationsViewController::NotificationsViewController()
    : API(std::make_shared<NotificationsDataController>())
{
}

NotificationsViewController::~NotificationsViewController()
{
    // Ends a request still out before the members its callbacks use are destroyed.
    request_.dispose();
}

void NotificationsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Bound before the request at the end of this method, so the overlay covers that request from
    // its start.
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    notificationsTableView->estimatedRowHeight = 120;
    notificationsTableView->rowHeight = ui::TableView::automaticDimension;
    // An empty footer stops the table from drawing separators for blank rows below the last one.
    notificationsTableView->setTableFooterView(std::make_shared<ui::View>());
    notificationsTableView->delegate = selfAs<ui::TableViewDelegate>();
    notificationsTableView->rx()
        .items<NotificationsTableCell>(dataSource.asObservable(), "NotificationsTableCell",
            [](int, NotificationsTableCellViewModel const& row, NotificationsTableCell& cell) {
                cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
                cell.configCell(row);
                cell.layoutIfNeeded();
            })
        .disposed(disposeBag);
    notificationsListAPI();
}

double NotificationsViewController::heightForRowAt(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto const& rows = dataSource.value();
    auto row = static_cast<size_t>(indexPath.row);
    // A row outside the current data gets the estimate, 120, instead of reading past the end.
    if (indexPath.row < 0 || row >= rows.size())
        return tableView.estimatedRowHeight;
    // Taken from the table once and kept, so one cell measures every row; if none of this type
    // comes back, the estimate is used.
    if (!sizingCell_)
        sizingCell_ = std::dynamic_pointer_cast<NotificationsTableCell>(tableView.dequeueReusableCell("NotificationsTableCell"));
    if (!sizingCell_)
        return tableView.estimatedRowHeight;
    sizingCell_->configCell(rows[row]);
    return sizingCell_->fittedHeight();
}

void NotificationsViewController::notificationsListAPI()
{
    // Clears the view left by an earlier empty list, so that a second one isn't stacked on it.
    removeNoRecordView();
    request_.setDisposable(trackRequest(viewModel.notificationsListAPI(API), viewModel.activity).subscribe(
        [this](NotificationRowsReply const& reply) {
            auto const& [success, message, rows] = reply;
            if (!success) {
                showFailure(message);
                return;
            }
            if (!rows)
                return; // no list: the screen stays as it was
            // Set even when the list is empty, so that old rows go before the no-record view is
            // added.
            dataSource.setValue(*rows);
            if (!rows->empty())
                return;
            auto noRecord = std::make_shared<NoRecordView>(mainScreenFrame());
            noRecord->descriptionLbl->setText("No Records Found");
            noRecord->titleLbl->setText("");
            view()->addSubview(noRecord);
        },
        [this](std::exception_ptr error) {
            // An error from the stream ends the same way as a failed reply, with its description
            // as the message.
            showFailure(rx::localizedDescription(error));
        }));
}

void NotificationsViewController::showFailure(std::string const& message)
{
    // The error view's action is retryActionTapped, which removes that view and asks again.
    addErrorView(*this, message, weakCall(&NotificationsViewController::retryActionTapped));
    showToastMessage(message);
}

void NotificationsViewController::retryActionTapped()
{
    // Done before asking, so that another failure leaves one error view, not two.
    removeErrorViews(*this);
    notificationsListAPI();
}

void NotificationsViewController::backButtonTapped()
{
    // Outside a navigation stack there is nothing to pop, and the tap does nothing.
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
