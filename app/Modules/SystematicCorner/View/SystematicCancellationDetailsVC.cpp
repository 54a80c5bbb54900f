/*
 * Loads one plan's summary into a table and cancels the plan on Confirm. The opener calls
 * updateTransactionData before the push, and the view model makes both requests from what it was
 * given. They share viewModel.activity, watched by the one overlay bound in viewDidLoad, and both
 * show a refused reply or a failed request as a toast. Their subscriptions are kept in disposeBag,
 * which ends them with the screen, as the callbacks hold a bare this.
 */
#include "app/Modules/SystematicCorner/View/SystematicCancellationDetailsVC.h"

#include "app/CustomViews/NavTitleLabel.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/SystematicCorner/DataController/SCDataController.h"
#include "app/Modules/SystematicCorner/View/Cell/SystematicSummaryTableViewCell.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

SystematicCancellationDetailsVC::SystematicCancellationDetailsVC()
    : API(std::make_shared<SCDataController>())
{
}

SystematicCancellationDetailsVC::~SystematicCancellationDetailsVC() = default;

void SystematicCancellationDetailsVC::updateTransactionData(std::string const& transactionType, std::string const& transactonId)
{
    viewModel.transactionType = transactionType;
    viewModel.transactionId = transactonId;
}

void SystematicCancellationDetailsVC::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Bound before viewWillAppear sends the first request, so the overlay covers that one too.
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    tableView->estimatedRowHeight = 60;
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->setTableHeaderView(noticeView);
    tableView->dataSource = selfAs<ui::TableViewDataSource>();
    // Built once from the type: "SIP" gives "SIP Cancellation Details" where the words are left
    // untranslated. A later updateTransactionData would not change the title.
    navTitleLabel->setText(viewModel.transactionType + " " + store::localizedString("Cancellation Details"));
}

void SystematicCancellationDetailsVC::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    systematicCornersList();
}

void SystematicCancellationDetailsVC::systematicCornersList()
{
    trackRequest(viewModel.transactionSummary(*API), viewModel.activity)
        .subscribe(
            [this](SystematicSummaryReply const& reply) {
                // A refused reply leaves the earlier summary and its rows as they were; on the
                // first load that means an empty table.
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                viewModel.transactionSummaryModel = reply.payload;
                tableView->reloadData();
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void SystematicCancellationDetailsVC::confirmAction()
{
    cancelTransaction();
}

void SystematicCancellationDetailsVC::cancelTransaction()
{
    trackRequest(viewModel.cancelActiveTransactionAPI(*API), viewModel.activity)
        .subscribe(
            [this](CancelTransactionReply const& reply) {
                // A refusal returns here and an error goes to the other callback, so neither
                // reaches the list's reload or the pop.
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                // Called while this screen is still on the stack. An unset callback is skipped,
                // and the pop follows either way.
                if (cancelled)
                    cancelled();
                if (auto* navigation = navigationController())
                    navigation->popViewController(true);
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void SystematicCancellationDetailsVC::cancelAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

int SystematicCancellationDetailsVC::numberOfRowsInSection(ui::TableView&, int)
{
    // Zero until a summary is held, so cellForRowAt asks cellContent for a row only once there is
    // data; from then on the count is fixed, whatever the summary contains.
    return viewModel.transactionSummaryModel ? SystematicCancellationViewModel::numberOfRows : 0;
}

std::shared_ptr<ui::TableViewCell> SystematicCancellationDetailsVC::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeueReusableCell("SystematicSummaryTableViewCell", indexPath);
    if (auto* summary = dynamic_cast<SystematicSummaryTableViewCell*>(cell.get())) {
        auto [title, detail] = viewModel.cellContent(indexPath.row);
        summary->configureCell(title, detail);
    }
    return cell;
}

}
