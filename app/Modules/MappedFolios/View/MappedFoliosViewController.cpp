/*
 * Runs the mapped-folios page. Each appearance is pushed into a subject that drives the view
 * model, whose replies come back as a toast, new rows or an empty-state view. viewDidLoad must
 * bind before the first appearance is sent, because the subject does not replay. The first list to
 * arrive also activates Next, even when it is empty.
 */
#include "app/Modules/MappedFolios/View/MappedFoliosViewController.h"

#include "app/CustomViews/ListEmptyStates.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Modules/MappedFolios/DataController/MappedFoliosDataController.h"
#include "app/Modules/MappedFolios/View/FolioTableViewCell.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFoliosViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

MappedFoliosViewController::MappedFoliosViewController() = default;
MappedFoliosViewController::~MappedFoliosViewController() = default;

void MappedFoliosViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    investorNameLabel->setText(investorName ? "Hi " + *investorName + "!" : "Hi!");
    bindViewModel();
}

void MappedFoliosViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    appearances_.onNext({});
}

void MappedFoliosViewController::bindViewModel()
{
    // The view model is a local; the subscriptions held in disposeBag keep its streams running
    // after this method returns.
    MappedFoliosViewModel viewModel({ appearances_ }, { std::make_shared<MappedFoliosDataController>() });
    viewModel.requesting.map([](bool busy) { return !busy; }).bind(logoutButton->rx().isEnabled()).disposed(disposeBag);
    viewModel.folios
        .subscribe([this](MappedFolioRowsReply const& reply) {
            auto const& [success, message, rows] = reply;
            // A failed request leaves the rows, the empty-state view and Next as they were.
            if (!success) {
                showToastMessage(message);
                return;
            }
            // Removed before the rows are judged again, so an earlier empty state neither covers a
            // new list nor stacks up with another.
            removeNoRecordView();
            if (rows)
                setDataSource(rx::Variable<std::vector<MappedFolioCellViewModel>>(*rows));
            // The investor is told the server maps no folio yet (a reply without the map keeps
            // the rows shown); Next still leads on.
            if (!dataSource_ || dataSource_->value().empty())
                addNoRecordsFoundView(*this, "No Folios found");
        })
        .disposed(disposeBag);
}

void MappedFoliosViewController::setDataSource(rx::Variable<std::vector<MappedFolioCellViewModel>> rows)
{
    dataSource_ = std::move(rows);
    nextButton->setTitleColor(nextActiveColor, ui::ControlState::Normal);
    nextButton->setUserInteractionEnabled(true);
    // Replacing the bag ends the previous rows' binding before the table is bound again; otherwise
    // two bindings would feed the same table.
    rowsBag_ = rx::DisposeBag();
    tableView->rx()
        .items<FolioTableViewCell>(dataSource_->asObservable(), "FolioCell",
            [](int, MappedFolioCellViewModel const& row, FolioTableViewCell& cell) {
                cell.folioLabel->setText(row.folioNumber);
            })
        .disposed(rowsBag_);
}

void MappedFoliosViewController::logoutAction()
{
    logout();
}

void MappedFoliosViewController::nextAction()
{
    tabView();
}

}
